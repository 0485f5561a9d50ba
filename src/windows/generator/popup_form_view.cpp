#include "windows/generator/popup_form_view.h"

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/platform_error.h"

namespace brisklet::windows::generator {

PopupFormView::PopupFormView(platform::Form& form, platform::MessageBox& messageBox)
    : form_(form), messageBox_(messageBox) {}

std::string PopupFormView::text(std::string_view textBox) const {
  return form_.textBox(textBox).Text();
}

void PopupFormView::setText(std::string_view textBox, const std::string& text) {
  form_.textBox(textBox).setText(text);
}

bool PopupFormView::isTicked(std::string_view checkBox) const {
  return form_.checkBox(checkBox).Value() == 1;
}

bool PopupFormView::isSelected(std::string_view optionButton) const {
  return form_.optionButton(optionButton).Value();
}

bool PopupFormView::isChecked(std::string_view menuItem) const {
  return form_.menuItem(menuItem).Checked();
}

void PopupFormView::showMessage(const std::string& text) { messageBox_.Show(text); }

void PopupFormView::requestFocus(std::string_view control) {
  platform::passOver([&] { form_.textBox(control).SetFocus(); });
}

}  // namespace brisklet::windows::generator
