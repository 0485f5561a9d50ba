#pragma once

#include <string>

#include "cli/check/engine_check.h"
#include "cli/check/engine_runs.h"

namespace brisklet::cli {

// The report of --check, every line from what the engine did in this run.
std::string CheckReportText(const EngineCheck& check);
std::string CheckReportJson(const EngineCheck& check);

// The report of --check --engine all: each engine's report in turn (or why it could not run),
// then where they disagree and what the features meet. The JSON holds {"engines": [{"name",
// "report", "failure"}, ...], "disagreements": [...], "lint": [...]}.
// `settings` are the ones checked, for the lint of their features (FeaturesLint).
std::string EnginesReportText(const std::vector<EngineRun>& runs,
                              const generator::GenSettings& settings);
std::string EnginesReportJson(const std::vector<EngineRun>& runs,
                              const generator::GenSettings& settings);

}  // namespace brisklet::cli
