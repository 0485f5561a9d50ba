#pragma once

#include <string>
#include <vector>

namespace brisklet::windows::generator {

// The fourteen lines of the window's instructions, written out here once so that no test takes
// its expected text from the code it tests.
const std::vector<std::string>& ExpectedInstructionLines();

// Those lines, each followed by CR LF.
std::string ExpectedInstructions();

}  // namespace brisklet::windows::generator
