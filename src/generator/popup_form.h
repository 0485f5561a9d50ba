#pragma once

#include <string>

#include "generator/launch_mode.h"

namespace brisklet::generator {

// The texts of the generator window that the checks and ReadPopupSettings read.
enum class Field { FunctionName, WindowName, PopupUrl, Width, Height, Top, Left };

// The check boxes of the generator window that ReadPopupSettings reads: the size and position
// choices, then the window features in the order of WindowFeatureRows.
enum class Option {
  FullScreen,
  AutoCenter,
  Random,
  Location,
  Directories,
  Menubar,
  Toolbar,
  Status,
  Scrollbars,
  Resizable,
  Dependent,
};

// The options as the checks and the reading of the settings see them: they speak of fields,
// options and launch modes, so the rules, their messages and their order stay in this module.
// Generate hands them the settings record through it (generation.cpp); no front end implements
// it, each fills the record instead.
//
// Exceptions: ValidatePopupSettings and ReadPopupSettings catch nothing; an exception leaves the
// check or the read where it happened.
class PopupForm {
 public:
  virtual ~PopupForm() = default;

  // Text of the field's box, exactly as it stands.
  virtual std::string text(Field field) const = 0;
  virtual void setText(Field field, const std::string& text) = 0;

  // The option's check box has Value 1.
  virtual bool isTicked(Option option) const = 0;

  // "In Front" is the selected focus choice (else "In Back").
  virtual bool inFront() const = 0;

  // The launch mode's menu item carries a check mark.
  virtual bool isChecked(LaunchMode mode) const = 0;

  // A message for the user, in the order the checks give them: the window shows each in a
  // modal message box with only an OK button.
  virtual void showMessage(const std::string& text) = 0;

  // The check asks for the focus in the field's box, after its message.
  virtual void requestFocus(Field field) = 0;
};

}  // namespace brisklet::generator
