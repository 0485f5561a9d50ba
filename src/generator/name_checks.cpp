#include "generator/name_checks.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "generator/popup_form.h"
#include "platform/conversions.h"

namespace brisklet::generator {

namespace {

constexpr std::string_view kNoFunctionName =
    "You must provide a function name of atleast one character";
constexpr std::string_view kRefusedCharsInFunctionName =
    "Function names cannot contain special characters.";
constexpr std::string_view kNoWindowName =
    "A window name is optional, but windows without names will open multiple instances when a "
    "link is re-clicked.";
constexpr std::string_view kNotAScriptName =
    "Function names must begin with a letter (A-Z) or an underscore, go on with letters, digits "
    "or underscores, and cannot be a word JavaScript reserves.";
constexpr std::string_view kSpaceInWindowName = "Window names cannot contain spaces.";
constexpr std::string_view kRefusedCharsInWindowName =
    "Window names cannot contain special characters.";
constexpr std::string_view kTargetWindowName =
    "Window names cannot be _self, _parent or _top: the link would open no popup and replace "
    "your page or its frame.";

// The names window.open() takes as targets, in any case: the launch then opens no popup and
// the address replaces the author's own page or the frame it is in.
constexpr std::string_view kTargetNames[] = {"_self", "_parent", "_top"};

bool isTargetName(std::string_view name) {
  return std::any_of(std::begin(kTargetNames), std::end(kTargetNames), [name](auto target) {
    return name.size() == target.size() &&
           std::equal(name.begin(), name.end(), target.begin(), [](char a, char b) {
             return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
  });
}

// Starts with a space because the box's caption is put in front: "Width must be a number, ...".
constexpr std::string_view kNotANumber = " must be a number, such as 300, -20 or 12.5.";

// Words a function cannot be named: the language's reserved words and literals, and the
// globals a page cannot redeclare ("undefined", "window", "document", "location", "top") or that
// the generated script itself uses: a function named "open" replaces window.open and calls
// itself, "Math" breaks the random position, "screen" the centring, and "settings",
// "LeftPosition" and "TopPosition" are overwritten by the first call, so a second click fails.
constexpr std::string_view kReservedNames[] = {
    "await",    "break",        "case",       "catch",     "class",     "const",  "continue",
    "debugger", "default",      "delete",     "do",        "else",      "enum",   "export",
    "extends",  "false",        "finally",    "for",       "function",  "if",     "implements",
    "import",   "in",           "instanceof", "interface", "let",       "new",    "null",
    "package",  "private",      "protected",  "public",    "return",    "static", "super",
    "switch",   "this",         "throw",      "true",      "try",       "typeof", "var",
    "void",     "while",        "with",       "yield",     "undefined", "NaN",    "Infinity",
    "window",   "document",     "location",   "top",       "open",      "screen", "Math",
    "settings", "LeftPosition", "TopPosition"};

// Plain ranges keep the test independent of the locale and refuse non-ASCII bytes.
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The size and position boxes with the caption their message names.
struct NumberBox {
  Field Box;
  std::string_view Caption;
};
constexpr std::array<NumberBox, 4> kNumberBoxes{{{Field::Width, "Width"},
                                                 {Field::Height, "Height"},
                                                 {Field::Top, "Top"},
                                                 {Field::Left, "Left"}}};

}  // namespace

// The empty test comes first because name[0] is read right after it. "pop_1" passes and "1pop"
// fails on its first character. The reserved words are compared with case, so "open" is refused
// and "Open" is accepted.
bool IsScriptName(std::string_view name) {
  if (name.empty() || !(isAsciiLetter(name[0]) || name[0] == '_')) return false;
  for (char c : name) {
    if (!(isAsciiLetter(c) || isDigit(c) || c == '_')) return false;
  }
  return std::find(std::begin(kReservedNames), std::end(kReservedNames), name) ==
         std::end(kReservedNames);
}

// Takes an optional sign, at least one digit, then optionally a point with at least one digit.
// "-20" and "12.5" pass; "5.", ".5", "1e3" and text with a space around the number fail.
bool IsNumberText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  // An index that has not moved means no digit was read, which refuses the empty text and a lone
  // sign.
  if (i == digits) return false;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == fraction) return false;
  }
  return i == text.size();
}

// A double quote would end the attribute that holds the classic call, and a line break would split
// the one-line snippet. The unsigned byte lets UTF-8 characters through; an empty name passes.
bool IsSnippetName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || byte < 0x20 || byte == 0x7F;
  });
}

// Compares whole code points, not bytes: "é" and "è" share their first UTF-8 byte, so a byte
// search for one would also refuse the other. An empty text or an empty set gives true.
bool IsValidString(std::string_view text, std::string_view set) {
  const std::u32string characters = platform::CodePoints(text);
  for (char32_t c : platform::CodePoints(set)) {
    if (characters.find(c) != std::u32string::npos) return false;
  }
  return true;
}

CheckAnswer ValidatePopupSettings(PopupForm& form) {
  const std::string functionName = form.text(Field::FunctionName);
  if (functionName.empty()) {
    form.showMessage(std::string(kNoFunctionName));
    form.requestFocus(Field::FunctionName);
    return CheckAnswer::Stop;
  }
  if (!IsValidString(functionName, kInvalidNameChars)) {
    form.showMessage(std::string(kRefusedCharsInFunctionName));
    return CheckAnswer::Stop;
  }
  if (!IsScriptName(functionName)) {
    form.showMessage(std::string(kNotAScriptName));
    return CheckAnswer::Stop;
  }

  const std::string typedWindowName = form.text(Field::WindowName);
  if (typedWindowName.empty()) form.showMessage(std::string(kNoWindowName));

  const std::string windowName = platform::TrimSpaces(typedWindowName);
  form.setText(Field::WindowName, windowName);
  if (windowName.find(' ') != std::string::npos) {
    form.showMessage(std::string(kSpaceInWindowName));
    return CheckAnswer::Stop;
  }
  if (!IsValidString(windowName, kInvalidNameChars) || !IsSnippetName(windowName)) {
    form.showMessage(std::string(kRefusedCharsInWindowName));
    return CheckAnswer::Stop;
  }
  if (isTargetName(windowName)) {
    form.showMessage(std::string(kTargetWindowName));
    return CheckAnswer::Stop;
  }
  for (const NumberBox& box : kNumberBoxes) {
    if (!IsNumberText(form.text(box.Box))) {
      form.showMessage(std::string(box.Caption) + std::string(kNotANumber));
      return CheckAnswer::Stop;
    }
  }
  return CheckAnswer::GoOn;
}

}  // namespace brisklet::generator
