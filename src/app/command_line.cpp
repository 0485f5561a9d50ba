/*
 * Answers the command line before Qt starts and decides whether the web engine may run. The
 * arguments are read in order until one settles the matter: a help or version request, or a
 * mistake, gives an exit code, and otherwise the start goes on. Arguments meant for Qt are
 * recognised and stepped over but left in argv, where Qt reads them later. The two functions after
 * that test the sandbox rule for root and set the log filters; main calls them before it creates
 * the QApplication.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <QLoggingCategory>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "generator/builtin_texts.h"
#include "windows/generator/about_text.h"

namespace brisklet::app {
namespace {

constexpr int kUsageError = 64;  // EX_USAGE

// Qt's own options: the ones that take a value, and the ones that stand alone. Qt takes each
// with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowicon",
                                                    "qwindowtitle",
                                                    "display",
                                                    "geometry",
                                                    "style",
                                                    "stylesheet",
                                                    "session",
                                                    "title",
                                                    "name",
                                                    "visual",
                                                    "ncols",
                                                    "cmap"};
// Names in both lists stand without dashes, as bareName returns them.
constexpr std::string_view kQtOptionsAlone[] = {"reverse", "widgetcount", "sync", "nograb",
                                                "dograb"};
// Compared whole, dashes included, since it ends the program's own reading of the arguments.
constexpr std::string_view kEngineArgs = "--webEngineArgs";

std::string usage() {
  const std::string site(generator::kSiteAddress);
  return "Usage: brisklet [options]\n"
         "\n"
         "Writes the JavaScript and HTML that open a popup browser window, and shows a\n"
         "demonstration of it. See brisklet(1).\n"
         "\n"
         "Options:\n"
         "  -h, --help     Show this help and exit.\n"
         "  -v, --version  Show the version and exit.\n"
         "\n"
         "Qt's own options (-platform, -display, -style and the others Qt documents) are\n"
         "passed on to Qt, and so is --webEngineArgs with the web engine's switches after it.\n"
         "\n"
         "As root the web engine needs QTWEBENGINE_DISABLE_SANDBOX=1 in the environment.\n"
         "Project: " +
         site + "\n";
}

// The option's name without its dashes and without any "=value".
std::string_view bareName(std::string_view argument) {
  // Needs an argument that starts with a dash, which the caller has tested. "--style=fusion" and
  // "-style" both give "style"; a lone "--" gives an empty name, which is in neither list.
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  return argument.substr(0, argument.find('='));
}

template <std::size_t N>
bool listed(const std::string_view (&names)[N], std::string_view name) {
  for (std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

// Returns the exit code so that a caller can report and leave in one statement.
int usageError(const std::string& message) {
  std::fprintf(stderr, "brisklet: %s (try 'brisklet --help')\n", message.c_str());
  return kUsageError;
}

}  // namespace

// The first deciding argument wins: "foo --help" is a usage error, while "-sync --help" shows the
// help.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Tested first, so the engine's switches after it are never taken for unknown options.
    if (argument == kEngineArgs) break;  // the rest is the web engine's
    if (argument == "-h" || argument == "--help") {
      std::fputs(usage().c_str(), stdout);
      return 0;
    }
    if (argument == "-v" || argument == "--version") {
      std::printf("brisklet %s\n", std::string(windows::generator::ProgramVersion()).c_str());
      return 0;
    }
    // Refuses an empty argument and a lone "-" too, so bareName has a dash to remove.
    if (argument.size() < 2 || argument[0] != '-') {
      return usageError("unexpected argument '" + std::string(argument) + "'");
    }
    const std::string_view name = bareName(argument);
    if (listed(kQtOptionsAlone, name)) continue;
    if (listed(kQtOptionsWithValue, name)) {
      // "-platform=offscreen" holds its value. "-platform offscreen" does not, so the next
      // argument is skipped, whatever it looks like; unskipped, it would be refused as unexpected.
      if (argument.find('=') == std::string_view::npos) {
        // The option is the last argument, so no value can follow it.
        if (i + 1 == argc)
          return usageError("option '" + std::string(argument) + "' needs a value");
        ++i;
      }
      continue;
    }
    return usageError("unknown option '" + std::string(argument) + "'");
  }
  return std::nullopt;
}

bool SandboxAllowsStart() {
  // The effective user counts, so a program started with root's rights through setuid is held to
  // the same rule.
  if (geteuid() != 0) return true;
  // What Qt itself looks at; the user sets it, the program only reads it.
  if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return true;
  std::fputs(
      "brisklet: the web engine's sandbox cannot run as root; run brisklet as an ordinary user, "
      "or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the sandbox.\n",
      stderr);
  return false;
}

// Each rule stands on its own line of the string. The rules ending in ".info" silence that level
// alone, so warnings still come through, while "js=false" turns off the whole category.
void QuietenEngineLogs() {
  // "Sandboxing disabled by user." comes as a plain info message.
  QLoggingCategory::setFilterRules(
      QStringLiteral("qt.webenginecontext.info=false\n"
                     "js=false\n"
                     "default.info=false"));
}

}  // namespace brisklet::app
