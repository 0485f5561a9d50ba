#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brisklet::windows::generator {

// One launch form as one engine ran it, in brisklet-gen --check's words.
struct FormFinding {
  std::string launch;   // "link", "button", "onload", "onunload"
  std::string trigger;  // "a mouse click on the link"
  std::string outcome;  // "popup window", "tab", "blocked", "not opened", ...
  std::string asked;    // "300 x 400"; "" when the code asks no size
  std::string got;      // the inner size its page saw, "300 x 399"; "" when not measured
  // As --check says them: "script error: ...", then "script error in the popup: ...".
  std::vector<std::string> scriptErrors;
};

struct EngineFindings {
  std::string name;     // as --engine names it: "qt", "chromium", "firefox", "webkit"
  std::string failure;  // why it could not run; "" when it ran
  std::vector<FormFinding> forms;
};

// What a check found, read from `brisklet-gen --check --format json`: one engine's report or
// the report of several ({engines, disagreements, lint}).
struct CheckFindings {
  std::vector<EngineFindings> engines;
  std::vector<std::string> disagreements;
  std::vector<std::string> lint;
};

// Empty when the text is not such a report (brisklet-gen wrote none, or was cut short).
std::optional<CheckFindings> ReadCheckFindings(const std::string& json);

// The browsers that --engine all checks when they are installed and that this report lacks.
std::vector<std::string> MissingBrowsers(const CheckFindings& findings);

// How to install them: "sudo apt install firefox-esr webkit2gtk-driver".
std::string InstallCommand(const std::vector<std::string>& browsers);

// "Qt WebEngine", "Chromium", "Firefox", "WebKit" for an --engine name.
std::string EngineTitle(const std::string& name);

// "Qt WebEngine, Chromium and Firefox".
std::string EngineTitles(const std::vector<std::string>& names);

// The report the check window shows and copies: a row per launch form and engine, the engines
// that could not run, where the engines disagree, the lint, and the browsers not installed.
std::string CheckFindingsText(const CheckFindings& findings);

}  // namespace brisklet::windows::generator
