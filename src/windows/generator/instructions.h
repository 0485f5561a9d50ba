#pragma once

#include <string>

namespace brisklet::windows::generator {

// The fourteen lines shown in the script box at start-up and after Reset, each ending in CR LF.
std::string BuildInstructions();

}  // namespace brisklet::windows::generator
