// brisklet-gen-check: the engine side of `brisklet-gen --check`, in a process of its own so that
// brisklet-gen itself loads no toolkit and no engine.
//
//   brisklet-gen-check --format text|json --forms link[,button,...] [--csp POLICY] < settings.json
//
// Reads the settings (as --print-settings writes them) on standard input, runs the code for each
// form in Qt WebEngine (offscreen, off the record, real mouse input through views) and prints
// the report. Exit codes as brisklet-gen's: 0 every form opened a popup window, 3 one did not,
// 64 bad input, 69 the engine could not be run.
#include <QApplication>
#include <QLoggingCategory>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "cli/check/check_report.h"
#include "cli/check/engine_check.h"
#include "cli/settings_file.h"
#include "engine/view/view_input_driver.h"

namespace {

namespace cli = brisklet::cli;

constexpr int kNotAPopup = 3;
constexpr int kUsage = 64;
constexpr int kUnavailable = 69;

// Qt's own notes (the offscreen platform's, the engine's start-up summary) are not part of the
// report, which must read the same on every machine.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << "brisklet-gen: --check: " << message.toStdString() << '\n';
    std::abort();
  }
}

std::optional<std::vector<brisklet::generator::LaunchMode>> formsNamed(const std::string& list) {
  std::vector<brisklet::generator::LaunchMode> forms;
  std::stringstream names(list);
  std::string name;
  while (std::getline(names, name, ',')) {
    const auto mode = cli::LaunchModeNamed(name);
    if (!mode) return std::nullopt;
    forms.push_back(*mode);
  }
  if (forms.empty()) return std::nullopt;
  return forms;
}

}  // namespace

int main(int argc, char** argv) {
  std::string format = "text";
  std::string formList;
  std::string policy;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--format") format = argv[i + 1];
    if (option == "--forms") formList = argv[i + 1];
    if (option == "--csp") policy = argv[i + 1];
  }
  const auto forms = formsNamed(formList);
  if (!forms || (format != "text" && format != "json") || argc % 2 != 1) {
    std::cerr << "usage: brisklet-gen-check --format text|json --forms FORM[,FORM...] "
                 "< settings.json\n";
    return kUsage;
  }

  std::ostringstream input;
  input << std::cin.rdbuf();
  cli::GenSettings settings;
  try {
    settings = cli::ReadSettingsText(input.str(), "standard input", {});
  } catch (const cli::SettingsFileError& error) {
    std::cerr << "brisklet-gen-check: " << error.what() << '\n';
    return kUsage;
  }

  // Headless: the check never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  qInstallMessageHandler(quiet);
  QApplication app(argc, argv);

  brisklet::engine::ViewInputDriver driver;
  brisklet::engine::EngineHarness harness(&driver);
  const cli::EngineCheck check = cli::RunEngineCheck(settings, *forms, harness, policy);
  std::cout << (format == "json" ? cli::CheckReportJson(check) : cli::CheckReportText(check));
  std::cout.flush();
  if (check.Failed()) return kUnavailable;
  return check.AllPopups() ? 0 : kNotAPopup;
}
