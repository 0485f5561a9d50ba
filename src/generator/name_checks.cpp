#include "generator/name_checks.h"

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
constexpr std::string_view kSpaceInWindowName = "Window names cannot contain spaces.";
constexpr std::string_view kRefusedCharsInWindowName =
    "Window names cannot contain special characters.";

}  // namespace

bool IsValidString(std::string_view text, std::string_view set) {
  for (char c : set) {
    if (text.find(c) != std::string_view::npos) return false;
  }
  return true;
}

CheckAnswer ValidatePopupSettings(PopupForm& form) {
  const std::string functionName = form.text(kTxtFunctionname);
  if (functionName.empty()) {
    form.showMessage(std::string(kNoFunctionName));
    form.requestFocus(kTxtFunctionname);
    return CheckAnswer::Stop;
  }
  if (!IsValidString(functionName, InvalidNameChars)) {
    form.showMessage(std::string(kRefusedCharsInFunctionName));
    return CheckAnswer::Stop;
  }

  const std::string typedWindowName = form.text(kTxtPopupname);
  if (typedWindowName.empty()) form.showMessage(std::string(kNoWindowName));

  const std::string windowName = platform::TrimSpaces(typedWindowName);
  form.setText(kTxtPopupname, windowName);
  if (windowName.find(' ') != std::string::npos) {
    form.showMessage(std::string(kSpaceInWindowName));
    return CheckAnswer::Stop;
  }
  if (!IsValidString(windowName, InvalidNameChars)) {
    form.showMessage(std::string(kRefusedCharsInWindowName));
    return CheckAnswer::Stop;
  }
  return CheckAnswer::GoOn;
}

}  // namespace brisklet::generator
