/*
 * Stands in for the generator window with a map of texts and sets of marks, so a test can set its
 * state and see what was done to it. The constructor fills a text for each field, and the reading
 * calls look values up without logging. Calls that write a text, show a message or move the focus
 * append to one shared list, which therefore keeps their order.
 */
#include "fake_popup_form.h"

#include <stdexcept>

namespace brisklet::generator::fakes {

FakePopupForm::FakePopupForm()
    : texts_{{Field::FunctionName, "tovaPopup"},
             {Field::WindowName, "tovaWindow"},
             {Field::PopupUrl, "http://"},
             {Field::Width, "300"},
             {Field::Height, "400"},
             {Field::Top, "100"},
             {Field::Left, "100"}},
      checked_{LaunchMode::StandardLink} {}

std::string_view FakePopupForm::FieldName(Field field) {
  switch (field) {
    case Field::FunctionName:
      return "FunctionName";
    case Field::WindowName:
      return "WindowName";
    case Field::PopupUrl:
      return "PopupUrl";
    case Field::Width:
      return "Width";
    case Field::Height:
      return "Height";
    case Field::Top:
      return "Top";
    case Field::Left:
      return "Left";
  }
  throw std::out_of_range("not a Field value");
}

std::string FakePopupForm::text(Field field) const {
  const auto it = texts_.find(field);
  // A field the window does not have is a bug in the module, not an empty box.
  if (it == texts_.end()) throw std::out_of_range("no field " + std::string(FieldName(field)));
  return it->second;
}

void FakePopupForm::setText(Field field, const std::string& text) {
  // Logged even when the new text equals the old one, so a needless write still shows up.
  events.push_back("setText:" + std::string(FieldName(field)) + "=" + text);
  texts_[field] = text;
}

bool FakePopupForm::isTicked(Option option) const { return ticked_.contains(option); }

bool FakePopupForm::isChecked(LaunchMode mode) const { return checked_.contains(mode); }

void FakePopupForm::showMessage(const std::string& text) { events.push_back("message:" + text); }

void FakePopupForm::requestFocus(Field field) {
  events.push_back("focus:" + std::string(FieldName(field)));
}

void FakePopupForm::tick(Option option) { ticked_.emplace(option); }

// Replaces the whole set: an empty list leaves no mode marked, and several can be marked at once.
void FakePopupForm::checkOnly(std::vector<LaunchMode> modes) {
  checked_.clear();
  for (LaunchMode mode : modes) checked_.emplace(mode);
}

}  // namespace brisklet::generator::fakes
