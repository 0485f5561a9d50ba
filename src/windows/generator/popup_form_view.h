#pragma once

#include <string>
#include <string_view>

#include "generator/popup_form.h"

namespace brisklet::platform {
class Form;
class MessageBox;
}  // namespace brisklet::platform

namespace brisklet::windows::generator {

// The generator window as the name checks and the reading of the settings see it.
class PopupFormView : public brisklet::generator::PopupForm {
 public:
  PopupFormView(platform::Form& form, platform::MessageBox& messageBox);

  std::string text(std::string_view textBox) const override;
  void setText(std::string_view textBox, const std::string& text) override;
  bool isTicked(std::string_view checkBox) const override;
  bool isSelected(std::string_view optionButton) const override;
  bool isChecked(std::string_view menuItem) const override;
  void showMessage(const std::string& text) override;
  // Generate has disabled the box by then, so the request is passed over.
  void requestFocus(std::string_view control) override;

 private:
  platform::Form& form_;
  platform::MessageBox& messageBox_;
};

}  // namespace brisklet::windows::generator
