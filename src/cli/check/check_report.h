#pragma once

#include <string>

#include "cli/check/engine_check.h"
#include "cli/check/engine_runs.h"

namespace brisklet::cli {

// The report of --check, every line from what the engine did in this run. The JSON adds the
// lint of the settings in this one engine ("lint": FeaturesLint of the run alone), so a caller
// that runs one engine learns what the settings meet there.
std::string CheckReportText(const EngineCheck& check);
std::string CheckReportJson(const EngineRun& run, const generator::GenSettings& settings);

// The report of --check --engine all, also where Qt WebEngine is the only engine installed: each
// engine's report in turn (or why it could not run),
// then where they disagree and what the features meet. The JSON holds {"engines": [{"name",
// "report", "failure"}, ...], "disagreements": [...], "lint": [...]}.
// `settings` are the ones checked, for the lint of their features (FeaturesLint).
std::string EnginesReportText(const std::vector<EngineRun>& runs,
                              const generator::GenSettings& settings);
std::string EnginesReportJson(const std::vector<EngineRun>& runs,
                              const generator::GenSettings& settings);

}  // namespace brisklet::cli
