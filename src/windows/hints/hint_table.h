#pragma once

#include <string>
#include <string_view>

namespace brisklet::windows::hints {

// The hint shown over the generator window's control of that name; the name is compared
// exactly, case included, and a name without a hint gives the empty text.
std::string HintText(std::string_view name);

}  // namespace brisklet::windows::hints
