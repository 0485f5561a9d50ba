#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "generator/gen_settings.h"

namespace brisklet::cli {

// Where brisklet-gen-check lies: beside this program (the build tree) or in
// ../libexec/brisklet (an installed tree), found from this program's own path and nothing else.
// Empty when neither holds an executable.
std::string CheckHelperPath();

// Runs brisklet-gen-check on the settings for the forms and copies its report to `out`; returns
// its exit code (69 when it cannot be run or does not end normally).
// `policy`, when not empty, is the Content-Security-Policy the check serves the page with;
// `engine` is where it runs (--engine: qt, chromium, firefox, webkit or all).
int RunCheckHelper(const generator::GenSettings& settings,
                   const std::vector<generator::LaunchMode>& forms, const std::string& format,
                   std::ostream& out, std::ostream& err, const std::string& policy = {},
                   const std::string& engine = "qt");

}  // namespace brisklet::cli
