/*
 * Runs the program in one pass: the arguments become a request, and the request leads to one of
 * three results, namely the settings as text, a check in a web engine, or the code. The branches
 * are tried in that order, and each returns its own exit code. Messages go to `err` and results to
 * `out` or a file, so that piped output holds nothing but the result. Texts are built with CRLF
 * line ends and turned into line feeds, if asked, just before they are written.
 */
#include "cli/brisklet_gen.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "cli/check_helper.h"
#include "cli/command_line.h"
#include "cli/modern_output.h"
#include "cli/output_file.h"
#include "generator/closer_texts.h"
#include "generator/generation.h"
#include "generator/settings_file.h"

namespace brisklet::cli {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Drops a carriage return only when a line feed follows it, so a lone one stays. "a\r\nb" becomes
// "a\nb", and "\r\r\n" becomes "\r\n", since its first carriage return has no line feed after it.
std::string withLineFeeds(const std::string& text) {
  std::string converted;
  converted.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    converted += text[i];
  }
  return converted;
}

// Each text as the window writes it, followed by one line end.
std::string codeText(const GenRequest& request, const generator::Generation& generation) {
  std::string text;
  // With Both, the script comes before the launch code. Closer matches neither test;
  // RunBriskletGen builds that text itself.
  if (request.Emit == EmitChoice::Script || request.Emit == EmitChoice::Both) {
    text += generation.Script;
    text += kCrLf;
  }
  if (request.Emit == EmitChoice::Launch || request.Emit == EmitChoice::Both) {
    text += generation.LaunchCode;
    text += kCrLf;
  }
  return text;
}

// The name a page's <script src> gives a file written by --external: its last path part.
std::string fileName(const std::string& path) {
  // "out/js/popup.js" gives "popup.js"; a path without a slash is returned whole.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void report(std::ostream& err, const std::vector<std::string>& messages) {
  for (const std::string& message : messages) err << message << '\n';
}

int deliverToStandardOutput(const std::string& bytes, std::ostream& out, std::ostream& err) {
  out << bytes;
  // The flush comes before the test because a full disk or a closed pipe may show only once the
  // buffered bytes are really written.
  out.flush();
  if (!out) {
    err << "brisklet-gen: standard output could not be written\n";
    return kExitOutput;
  }
  return kExitOk;
}

int deliver(const GenRequest& request, const std::string& bytes, std::ostream& out,
            std::ostream& err) {
  // No path and the path "-" both mean standard output.
  if (request.OutputPath && *request.OutputPath != "-") {
    try {
      WriteWholeFile(*request.OutputPath, bytes);
    } catch (const OutputError& error) {
      err << "brisklet-gen: " << error.what() << '\n';
      return kExitOutput;
    }
    return kExitOk;
  }
  return deliverToStandardOutput(bytes, out, err);
}

// Qt WebEngine will not start its sandbox as root and says so in Chromium's own words; the
// user is told here, before the helper starts, what to do instead, as brisklet tells it.
bool sandboxAllowsCheck(std::ostream& err) {
  // Only the variable's presence counts: getenv returns null when it is unset, so even an empty
  // value lets the check go on.
  if (::geteuid() != 0 || std::getenv("QTWEBENGINE_DISABLE_SANDBOX") != nullptr) return true;
  err << "brisklet-gen: --check: the web engine's sandbox cannot run as root; run brisklet-gen "
         "as an ordinary user, or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the "
         "sandbox.\n";
  return false;
}

}  // namespace

int RunBriskletGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(args);
  // Printed before the request is looked at, so the parser's messages also appear when the run
  // goes on.
  err << parsed.Err;
  if (!parsed.Request) {
    // --help and --version: their text is this program's output, and can be lost as any other.
    if (parsed.Out.empty()) return parsed.ExitCode;
    const int delivered = deliverToStandardOutput(parsed.Out, out, err);
    // A failed write takes the place of the parser's exit code, so a caller never sees success for
    // text that was lost.
    return delivered == kExitOk ? parsed.ExitCode : delivered;
  }
  // A copy, because the check below may change the launch form in it.
  GenRequest request = *parsed.Request;
  const bool modern = request.Settings.Profile == generator::OutputProfile::Modern;

  if (request.PrintSettings) {
    std::string settings;
    try {
      settings = generator::WriteSettingsText(request.Settings);
    } catch (const generator::SettingsFileError& error) {
      err << "brisklet-gen: " << error.what() << '\n';
      return kExitUsage;
    }
    return deliver(request, settings, out, err);
  }

  if (request.CheckForms) {
    // A form the profile writes no code for is left out, and said once.
    std::vector<generator::LaunchMode> forms;
    std::optional<std::string> refusal;
    for (const generator::LaunchMode mode : *request.CheckForms) {
      if (auto refused = generator::LaunchFormRefusal(request.Settings.Profile, mode)) {
        // A later refusal replaces an earlier one, so one message is printed however many forms
        // were left out.
        refusal = std::move(refused);
      } else {
        forms.push_back(mode);
      }
    }
    if (refusal) {
      err << *refusal << '\n';
      if (forms.empty()) return kExitRefused;
      // The form in the settings may be one just left out, and Generate below would then be given
      // a form the profile writes no code for.
      request.Settings.Launch = forms.front();
    }
    // Only the messages and the verdict are used here; the helper is handed the settings, not this
    // code.
    const generator::Generation generation = generator::Generate(request.Settings);
    report(err, generation.Messages);
    if (generation.Refused) return kExitRefused;
    // The sandbox is Qt WebEngine's: a check in the machine's browsers alone does not meet it.
    const bool inQt = request.CheckEngine == "qt" || request.CheckEngine == "all";
    if (inQt && !sandboxAllowsCheck(err)) return kExitEngineUnavailable;
    const int checked = RunCheckHelper(request.Settings, forms, request.CheckFormat, out, err,
                                       request.CheckPolicy, request.CheckEngine);
    // Writes no bytes: it flushes what the helper left in `out` and turns a failed stream into an
    // exit code that outranks the check's result.
    const int delivered = deliverToStandardOutput({}, out, err);
    return delivered == kExitOk ? checked : delivered;
  }

  // --external: the modern script goes to its file, whole or not at all, before the output.
  const auto writeExternal = [&](const std::string& script) {
    std::string text = script + std::string(kCrLf);
    try {
      WriteWholeFile(*request.ExternalPath, request.LineFeeds ? withLineFeeds(text) : text);
    } catch (const OutputError& error) {
      err << "brisklet-gen: " << error.what() << '\n';
      return false;
    }
    return true;
  };
  const std::string externalSource =
      request.ExternalPath ? fileName(*request.ExternalPath) : std::string();

  std::string text;
  if (request.Emit == EmitChoice::Closer) {
    // Judged before any file is written, so bad seconds leave no external script behind. Text that
    // is no number is a usage error; a number out of range is a refusal.
    switch (generator::JudgeSeconds(request.Seconds)) {
      case generator::SecondsVerdict::NotANumber:
        err << "brisklet-gen: --seconds: \"" << request.Seconds << "\" is not a number\n"
            << "Run 'brisklet-gen --help' for the options.\n";
        return kExitUsage;
      case generator::SecondsVerdict::NotPositive:
        err << generator::NotPositiveMessage() << '\n';
        return kExitRefused;
      case generator::SecondsVerdict::TooLong:
        err << generator::TooLongMessage() << '\n';
        return kExitRefused;
      case generator::SecondsVerdict::Accepted:
        break;
    }
    if (!modern) {
      text = CloserSnippet(request.Closer, request.Seconds) + std::string(kCrLf);
    } else {
      if (!request.Settings.Nonce.empty() && !generator::IsNonceText(request.Settings.Nonce)) {
        err << generator::NonceMessage() << '\n';
        return kExitRefused;
      }
      if (request.ExternalPath && !writeExternal(generator::BuildModernCloserSource())) {
        return kExitOutput;
      }
      text =
          generator::ModernCloserText(ModernCloserFor(request.Closer), request.Seconds,
                                      generator::PlacementFor(request.Settings, externalSource)) +
          std::string(kCrLf);
    }
  } else {
    generator::Generation generation = generator::Generate(request.Settings);
    report(err, generation.Messages);
    if (generation.Refused) return kExitRefused;
    if (request.ExternalPath) {
      if (!writeExternal(generation.ScriptSource)) return kExitOutput;
      // The page's script becomes an element built for the external file, and codeText then picks
      // it up. The file is written even when Emit asks for the launch code alone.
      generation.Script = generator::BuildModernScriptElement(
          generation.ScriptSource, generator::PlacementFor(request.Settings, externalSource));
    }
    text = codeText(request, generation);
  }
  return deliver(request, request.LineFeeds ? withLineFeeds(text) : text, out, err);
}

}  // namespace brisklet::cli
