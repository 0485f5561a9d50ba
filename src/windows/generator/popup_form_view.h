#pragma once

#include <string>

#include "generator/launch_mode.h"
#include "generator/popup_form.h"
#include "windows/generator/popup_generator_controls.h"

namespace brisklet::platform {
class MessageBox;
}  // namespace brisklet::platform

namespace brisklet::windows::generator {

// Which control of the generator window holds each field, option and launch mode the core
// speaks of. This file is the only place that maps them.
platform::TextBox& TextBoxFor(const PopupGeneratorControls& controls,
                              brisklet::generator::Field field);
platform::CheckBox& CheckBoxFor(const PopupGeneratorControls& controls,
                                brisklet::generator::Option option);
platform::MenuItem& MenuItemFor(const PopupGeneratorControls& controls,
                                brisklet::generator::LaunchMode mode);

// The generator window as the name checks and the reading of the settings see it.
class PopupFormView : public brisklet::generator::PopupForm {
 public:
  PopupFormView(const PopupGeneratorControls& controls, platform::MessageBox& messageBox);

  std::string text(brisklet::generator::Field field) const override;
  void setText(brisklet::generator::Field field, const std::string& text) override;
  bool isTicked(brisklet::generator::Option option) const override;
  bool inFront() const override;
  bool isChecked(brisklet::generator::LaunchMode mode) const override;
  void showMessage(const std::string& text) override;
  // Generate has disabled the box by then, so the request is passed over.
  void requestFocus(brisklet::generator::Field field) override;

 private:
  const PopupGeneratorControls& controls_;
  platform::MessageBox& messageBox_;
};

}  // namespace brisklet::windows::generator
