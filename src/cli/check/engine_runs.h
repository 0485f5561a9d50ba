#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/check/engine_check.h"

namespace brisklet::cli {

// The engines --engine names: "qt" (Qt WebEngine, in this process), "chromium", "firefox",
// "webkit" (the browsers of the machine).
const std::vector<std::string>& EngineNames();

// The engines `value` asks for: one name, or "all" for Qt WebEngine and every browser installed.
// Empty when the value names none.
std::vector<std::string> EnginesAsked(const std::string& value);

// One engine's part of the check: its report, or why it could not run ("chromium: not
// installed (no chromium on PATH)").
struct EngineRun {
  std::string Name;
  std::optional<EngineCheck> Check;
  std::string Failure;

  bool Failed() const { return !Check || Check->Failed(); }
};

// Runs the check in every engine named, the browsers each on a thread of its own and all at
// once, Qt WebEngine through `runQt` on the calling thread meanwhile; answers in the order named.
std::vector<EngineRun> RunEngines(const std::vector<std::string>& engines,
                                  const generator::GenSettings& settings,
                                  const std::vector<generator::LaunchMode>& forms,
                                  const std::string& policy,
                                  const std::function<EngineCheck()>& runQt);

// Where the engines' reports differ, one line each ("link: qt popup window 300 x 400; chromium
// tab 1050 x 861"): the outcome and the size of each form, and the features' judgements.
std::vector<std::string> Disagreements(const std::vector<EngineRun>& runs);

// What the settings' features string meets in these engines, each line from this run's
// launches (no table of expectations): the features an engine ignored (the check's run again
// without each), the forms an engine blocked or never opened, and a form an engine opened as a
// tab, with every bar ticked ("location, menubar, ... ticked: chromium, firefox open a tab"),
// and for In Back the engines whose popup has the focus once the launch settled, as the popup's
// and the page's document.hasFocus() say (an engine that gives both the focus cannot tell).
std::vector<std::string> FeaturesLint(const std::vector<EngineRun>& runs,
                                      const generator::GenSettings& settings);

}  // namespace brisklet::cli
