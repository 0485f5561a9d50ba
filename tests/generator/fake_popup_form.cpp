#include "fake_popup_form.h"

#include <stdexcept>

namespace brisklet::generator::fakes {

FakePopupForm::FakePopupForm()
    : texts_{{"txtFunctionname", "tovaPopup"},
             {"txtPopupname", "tovaWindow"},
             {"txtPopupURL", "http://"},
             {"txtWidth", "300"},
             {"txtHeight", "400"},
             {"txtTop", "100"},
             {"txtLeft", "100"}},
      selected_{"optFront"},
      checked_{"mnuStandardLink"} {}

std::string FakePopupForm::text(std::string_view textBox) const {
  const auto it = texts_.find(textBox);
  // A name the window does not have is a bug in the module, not an empty box.
  if (it == texts_.end()) throw std::out_of_range("no text box " + std::string(textBox));
  return it->second;
}

void FakePopupForm::setText(std::string_view textBox, const std::string& text) {
  events.push_back("setText:" + std::string(textBox) + "=" + text);
  texts_[std::string(textBox)] = text;
}

bool FakePopupForm::isTicked(std::string_view checkBox) const { return ticked_.contains(checkBox); }

bool FakePopupForm::isSelected(std::string_view optionButton) const {
  return selected_.contains(optionButton);
}

bool FakePopupForm::isChecked(std::string_view menuItem) const {
  return checked_.contains(menuItem);
}

void FakePopupForm::showMessage(const std::string& text) { events.push_back("message:" + text); }

void FakePopupForm::requestFocus(std::string_view control) {
  events.push_back("focus:" + std::string(control));
}

void FakePopupForm::tick(std::string_view checkBox) { ticked_.emplace(checkBox); }

void FakePopupForm::selectBack() {
  selected_.erase("optFront");
  selected_.emplace("optBack");
}

void FakePopupForm::checkOnly(std::vector<std::string_view> menuItems) {
  checked_.clear();
  for (std::string_view item : menuItems) checked_.emplace(item);
}

}  // namespace brisklet::generator::fakes
