#include "windows/generator/code_note.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "generator/settings_file.h"
#include "platform/control.h"

namespace brisklet::windows::generator {
namespace {

constexpr char kChecking[] = "Checking the code in Qt WebEngine\xE2\x80\xA6";

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A lint line of one engine's check names that engine; the note names it once, in front. Lines
// of another shape come through as they are.
std::string withoutEngine(std::string line) {
  for (const char* tail : {" by qt", " in qt"}) {
    if (endsWith(line, tail)) return line.substr(0, line.size() - std::string(tail).size());
  }
  const std::string tab = ": qt open a tab, not a popup window";
  if (endsWith(line, tab)) {
    line = line.substr(0, line.size() - tab.size());
    // The list of bars after "every bar ticked" says nothing more.
    const std::string every = "every bar ticked";
    const std::size_t at = line.find(every + " (");
    if (at != std::string::npos) line = line.substr(0, at + every.size());
    return line + " opens a tab, not a popup window";
  }
  return line;
}

// "opens a popup window" for a form that opened a window or a tab; "" for one that did not.
std::string openedWhat(const std::string& outcome) {
  for (const char* opened : {"popup window", "normal window", "tab", "background tab"}) {
    if (outcome == opened) return "opens a " + outcome;
  }
  return {};
}

bool isBlank(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "_blank";
}

// Where the classic code stopped when window.open answered null: "focus()" or "blur()".
std::optional<std::string> nullWindowCall(const FormFinding& form) {
  if (form.outcome != "blocked" && form.outcome != "not opened") return std::nullopt;
  for (const std::string& error : form.scriptErrors) {
    if (error.find("TypeError") == std::string::npos) continue;
    if (error.find("focus") != std::string::npos) return "focus()";
    if (error.find("blur") != std::string::npos) return "blur()";
  }
  return std::nullopt;
}

}  // namespace

std::string CodeNoteText(const CheckFindings& findings,
                         const brisklet::generator::GenSettings& settings,
                         const std::vector<std::string>& browsers) {
  const std::string launch(brisklet::generator::LaunchNameFor(settings.Launch));
  std::vector<std::string> parts;
  const EngineFindings* qt = nullptr;
  for (const EngineFindings& engine : findings.engines) {
    if (engine.name == "qt" && engine.failure.empty()) qt = &engine;
  }
  const FormFinding* chosen = nullptr;
  if (qt) {
    for (const FormFinding& form : qt->forms) {
      if (form.launch == launch) chosen = &form;
    }
  }
  // A form the lint speaks of, or that opened nothing, is in the lint already.
  const bool linted =
      std::any_of(findings.lint.begin(), findings.lint.end(), [&](const auto& line) {
        return line.rfind(launch + " ", 0) == 0 || line.rfind(launch + ":", 0) == 0;
      });
  if (chosen && !linted && !openedWhat(chosen->outcome).empty()) {
    parts.push_back(launch + " " + openedWhat(chosen->outcome));
  }
  for (const std::string& line : findings.lint) parts.push_back(withoutEngine(line));
  if (chosen && settings.Profile == brisklet::generator::OutputProfile::Classic) {
    if (const auto call = nullWindowCall(*chosen)) {
      std::string remark = "the classic code stops with a TypeError at " + *call;
      if (settings.Launch == brisklet::generator::LaunchMode::StandardLink) {
        remark += " (the modern code follows the link)";
      }
      parts.push_back(remark);
    }
  }
  std::vector<std::string> sentences;
  if (!parts.empty()) {
    std::string first = "In Qt WebEngine: ";
    for (std::size_t i = 0; i < parts.size(); ++i) first += (i ? "; " : "") + parts[i];
    sentences.push_back(first);
  }
  if (isBlank(settings.Name)) sentences.push_back("_blank opens a new window at every click");
  if (!browsers.empty()) sentences.push_back("F5 checks " + EngineTitles(browsers));
  std::string note;
  for (const std::string& sentence : sentences) note += (note.empty() ? "" : ". ") + sentence;
  return note.empty() ? note : note + ".";
}

CodeNote::CodeNote(std::unique_ptr<platform::CheckRunner> runner, platform::Form& form)
    : runner_(std::move(runner)), form_(form) {}

CodeNote::~CodeNote() { runner_->Cancel(); }

void CodeNote::Check(const brisklet::generator::GenSettings& settings) {
  runner_->Cancel();
  settings_ = settings;
  json_.clear();
  std::string settingsJson;
  try {
    settingsJson = brisklet::generator::WriteSettingsText(settings);
  } catch (const brisklet::generator::SettingsFileError&) {
    // The code was written; a note about it is not worth a message.
    show("");
    return;
  }
  show(kChecking);
  runner_->Start({.settingsJson = settingsJson,
                  .engine = "qt",
                  .forms = std::string(brisklet::generator::LaunchNameFor(settings.Launch))},
                 {.output = [this](const std::string& text) { json_ += text; },
                  .finished = [this](const platform::CheckEnd& end) { finished(end); }});
}

void CodeNote::Clear() {
  runner_->Cancel();
  show("");
}

void CodeNote::finished(const platform::CheckEnd& end) {
  const std::optional<CheckFindings> findings = ReadCheckFindings(json_);
  // Without brisklet-gen or its engine there is nothing measured to say; the Check window says
  // what to install.
  if (end.how != platform::CheckEnd::How::Exited || end.exitCode == 69 || !findings) {
    show("");
    return;
  }
  show(CodeNoteText(*findings, settings_, runner_->InstalledBrowsers()));
}

void CodeNote::show(const std::string& text) {
  if (form_.IsLoaded()) form_.label("lblCodeNote").setCaption(text);
}

}  // namespace brisklet::windows::generator
