#pragma once

#include <string>
#include <string_view>

namespace brisklet::windows::generator {

// The program's version, as the package and the project give it ("0.1.0").
std::string_view ProgramVersion();

// What the About box says: the program and its version, what it does, its licence and the
// project's address.
std::string AboutText();

}  // namespace brisklet::windows::generator
