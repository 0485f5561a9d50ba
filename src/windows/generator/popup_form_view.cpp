/*
 * Lets the generator's core read and change the window without knowing its controls. Three lookups
 * turn a field, an option or a launch mode into its control, and the view's methods go through
 * them for each read, write or focus request. Nothing is cached, so a read gives what the control
 * holds at that moment.
 */
#include "windows/generator/popup_form_view.h"

#include <stdexcept>

#include "platform/dialogs.h"
#include "platform/platform_error.h"

namespace brisklet::windows::generator {

namespace gen = brisklet::generator;

// The switch has no default, which lets a compiler warn when a new field lacks a case. The throw
// after it is reached only by a value that matches no case.
platform::TextBox& TextBoxFor(const PopupGeneratorControls& controls, gen::Field field) {
  switch (field) {
    case gen::Field::FunctionName:
      return controls.txtFunctionname;
    case gen::Field::WindowName:
      return controls.txtPopupname;
    case gen::Field::PopupUrl:
      return controls.txtPopupURL;
    case gen::Field::Width:
      return controls.txtWidth;
    case gen::Field::Height:
      return controls.txtHeight;
    case gen::Field::Top:
      return controls.txtTop;
    case gen::Field::Left:
      return controls.txtLeft;
  }
  throw std::invalid_argument("TextBoxFor: not a Field value");
}

// PopupGenerator also uses this lookup, to lock or unlock the boxes of the core's feature table.
platform::CheckBox& CheckBoxFor(const PopupGeneratorControls& controls, gen::Option option) {
  switch (option) {
    case gen::Option::FullScreen:
      return controls.chkFullscreen;
    case gen::Option::AutoCenter:
      return controls.chkAutocenter;
    case gen::Option::Random:
      return controls.chkRandom;
    case gen::Option::Location:
      return controls.chkLocation;
    case gen::Option::Directories:
      return controls.chkDirectories;
    case gen::Option::Menubar:
      return controls.chkMenubar;
    case gen::Option::Toolbar:
      return controls.chkToolbar;
    case gen::Option::Status:
      return controls.chkStatusbar;
    case gen::Option::Scrollbars:
      return controls.chkScrollbar;
    case gen::Option::Resizable:
      return controls.chkResizable;
    case gen::Option::Dependent:
      return controls.chkDependent;
  }
  throw std::invalid_argument("CheckBoxFor: not an Option value");
}

// A new launch mode needs a case here before chooseLaunchMode can mark its item.
platform::MenuItem& MenuItemFor(const PopupGeneratorControls& controls, gen::LaunchMode mode) {
  switch (mode) {
    case gen::LaunchMode::StandardLink:
      return controls.mnuStandardLink;
    case gen::LaunchMode::ButtonClick:
      return controls.mnuButtonclick;
    case gen::LaunchMode::OnLoad:
      return controls.mnuOnLoad;
    case gen::LaunchMode::OnUnload:
      return controls.mnuUnload;
  }
  throw std::invalid_argument("MenuItemFor: not a LaunchMode value");
}

// Both arguments are kept by reference and must outlive the view. PopupGenerator makes a new view
// on each load, after it has looked the controls up again.
PopupFormView::PopupFormView(const PopupGeneratorControls& controls,
                             platform::MessageBox& messageBox)
    : controls_(controls), messageBox_(messageBox) {}

std::string PopupFormView::text(gen::Field field) const {
  return TextBoxFor(controls_, field).Text();
}

void PopupFormView::setText(gen::Field field, const std::string& text) {
  TextBoxFor(controls_, field).setText(text);
}

bool PopupFormView::isTicked(gen::Option option) const {
  // Only the value 1 counts as ticked; any other value reads as not ticked.
  return CheckBoxFor(controls_, option).Value() == 1;
}

bool PopupFormView::inFront() const { return controls_.optFront.Value(); }

bool PopupFormView::isChecked(gen::LaunchMode mode) const {
  return MenuItemFor(controls_, mode).Checked();
}

void PopupFormView::showMessage(const std::string& text) { messageBox_.Show(text); }

void PopupFormView::requestFocus(gen::Field field) {
  platform::passOver([&] { TextBoxFor(controls_, field).SetFocus(); });
}

}  // namespace brisklet::windows::generator
