#pragma once

#include <string>

#include "cli/check/engine_check.h"

namespace brisklet::cli {

// The report of --check, every line from what the engine did in this run.
std::string CheckReportText(const EngineCheck& check);
std::string CheckReportJson(const EngineCheck& check);

}  // namespace brisklet::cli
