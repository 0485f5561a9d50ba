#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brisklet::cli {

// The whole of brisklet-gen: reads the arguments (after the program name), writes the code or
// the settings to `out` or to the -o file, messages to `err`, and returns the exit code.
int RunBriskletGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brisklet::cli
