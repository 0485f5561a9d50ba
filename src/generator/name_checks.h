#pragma once

#include <string>
#include <string_view>

#include "generator/popup_form.h"

namespace brisklet::generator {

// Characters that would break the generated JavaScript identifier or the window.open() name.
inline constexpr std::string_view kInvalidNameChars = "@#$%^&\\/;,'";

// True when no character of `set` occurs in `text`; an empty text or an empty set gives true.
// Texts are UTF-8 and compared character by character ("è" does not match "é").
bool IsValidString(std::string_view text, std::string_view set);

// A function name the generated script can declare and call: an ASCII letter or "_", then
// letters, digits or "_", and not a reserved word of JavaScript nor a global the script needs
// ("open", "screen", "Math", ...). Names with other letters are refused: without the Unicode
// identifier tables the check cannot tell a letter from a look-alike space.
bool IsScriptName(std::string_view name);

// A window name that can stand in the snippet's attribute: no double quote, no control
// character (U+0000 to U+001F, U+007F).
bool IsSnippetName(std::string_view name);

// A size or position text the script can take as a number: an optional sign, digits, and
// optionally a point and more digits ("300", "-20", "+5", "12.5"; not " 300", ".5", "1e3").
bool IsNumberText(std::string_view text);

enum class CheckAnswer { GoOn, Stop };

// The name checks of "Generate", in order, each failure after its message box:
//   1. empty function name: message, focus request on its box, Stop;
//   2. function name with an kInvalidNameChars character: message, Stop; then a function name
//      that is not IsScriptName: message, Stop;
//   3. empty window name: warning only, go on;
//   4. window name trimmed of spaces and written back (always); a space inside: message, Stop;
//   5. trimmed window name with an kInvalidNameChars character, a double quote or a control
//      character: message, Stop; then "_self", "_parent" or "_top" in any case, which
//      window.open() takes as the page itself or its frames: message, Stop ("_blank", a new
//      window at every click, goes on);
//   6. Width, Height, Top, Left in turn (after the empty-box refill): not IsNumberText:
//      message naming the box, Stop.
CheckAnswer ValidatePopupSettings(PopupForm& form);

}  // namespace brisklet::generator
