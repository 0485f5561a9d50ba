#pragma once

#include <string>
#include <string_view>

namespace brisklet::generator {

// Controls of the generator window that the checks and ReadPopupSettings name. The feature
// check boxes and the launch-mode menu items are named in their tables (WindowFeatureRows,
// LaunchModeItems).
inline constexpr std::string_view kTxtFunctionname = "txtFunctionname";
inline constexpr std::string_view kTxtPopupname = "txtPopupname";
inline constexpr std::string_view kTxtPopupURL = "txtPopupURL";
inline constexpr std::string_view kTxtWidth = "txtWidth";
inline constexpr std::string_view kTxtHeight = "txtHeight";
inline constexpr std::string_view kTxtTop = "txtTop";
inline constexpr std::string_view kTxtLeft = "txtLeft";
inline constexpr std::string_view kChkFullscreen = "chkFullscreen";
inline constexpr std::string_view kChkAutocenter = "chkAutocenter";
inline constexpr std::string_view kChkRandom = "chkRandom";
inline constexpr std::string_view kOptFront = "optFront";

// The generator window as the checks and the reading of the settings see it: controls are
// named by their control names, so the rules, their messages and their order stay in this
// module and the window only maps names to its controls.
//
// Exceptions: ValidatePopupSettings and ReadPopupSettings catch nothing. requestFocus must not
// throw for a platform failure (Generate has already disabled the box, so the request always
// fails there): the window's implementation passes over its own failure. Any other exception
// leaves the check or the read where it happened.
class PopupForm {
 public:
  virtual ~PopupForm() = default;

  // Text of a text box, exactly as it stands.
  virtual std::string text(std::string_view textBox) const = 0;
  virtual void setText(std::string_view textBox, const std::string& text) = 0;

  // A check box whose Value is 1.
  virtual bool isTicked(std::string_view checkBox) const = 0;

  // An option button whose Value is True.
  virtual bool isSelected(std::string_view optionButton) const = 0;

  // A menu item that carries a check mark.
  virtual bool isChecked(std::string_view menuItem) const = 0;

  // A modal message box with only an OK button, titled with the application's title; returns
  // when the user has pressed OK.
  virtual void showMessage(const std::string& text) = 0;

  virtual void requestFocus(std::string_view control) = 0;
};

}  // namespace brisklet::generator
