#pragma once

#include <string>
#include <string_view>

#include "generator/popup_form.h"

namespace brisklet::generator {

// Characters that would break the generated JavaScript identifier or the window.open() name.
inline constexpr std::string_view InvalidNameChars = "@#$%^&\\/;,'";

// True when no character of `set` occurs in `text`; an empty text or an empty set gives true.
bool IsValidString(std::string_view text, std::string_view set);

enum class CheckAnswer { GoOn, Stop };

// The name checks of "Generate", in order, each failure after its message box:
//   1. empty function name: message, focus request on txtFunctionname, Stop;
//   2. function name with an InvalidNameChars character: message, Stop;
//   3. empty window name: warning only, go on;
//   4. window name trimmed of spaces and written back (always); a space inside: message, Stop;
//   5. trimmed window name with an InvalidNameChars character: message, Stop.
CheckAnswer ValidatePopupSettings(PopupForm& form);

}  // namespace brisklet::generator
