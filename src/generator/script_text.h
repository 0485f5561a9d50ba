#pragma once

#include <string>
#include <string_view>

namespace brisklet::generator {

// The address as the generated code writes it between apostrophes. Characters that would end
// the string, the script element or the snippet's attribute are written as JavaScript escapes
// (\xNN), which the browser turns back into the very characters typed, so window.open and the
// popup's location receive the address exactly as typed. Every other character stands as typed.

// In the script block: the apostrophe, the double quote, < and > (so no "</script>" or "<!--"
// can form), the backslash and the control characters U+0000 to U+001F and U+007F.
std::string ScriptStringText(std::string_view text);

// In the launch snippet, which is an HTML attribute and, in the link form, a javascript:
// address that the browser percent-decodes before it runs it: the characters above, the percent
// sign, and an ampersand that would begin a character reference the attribute decodes ("&#",
// or "&name;").
std::string SnippetStringText(std::string_view text);

}  // namespace brisklet::generator
