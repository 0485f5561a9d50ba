/*
 * Turns a form's lookup by name into typed access: each accessor fetches the control through the
 * virtual control(), then checks its dynamic type before handing out a reference.
 */
#include "platform/form.h"

#include <stdexcept>

namespace brisklet::platform {
namespace {

template <class T>
T& as(Control& control, std::string_view name) {
  // Casting the address gives null on a mismatch; casting the reference would throw std::bad_cast,
  // which does not carry the control's name.
  auto* typed = dynamic_cast<T*>(&control);
  if (typed == nullptr) {
    throw std::logic_error("control " + std::string(name) + " is of another kind");
  }
  return *typed;
}

}  // namespace

TextBox& Form::textBox(std::string_view name) { return as<TextBox>(control(name), name); }
CheckBox& Form::checkBox(std::string_view name) { return as<CheckBox>(control(name), name); }
OptionButton& Form::optionButton(std::string_view name) {
  return as<OptionButton>(control(name), name);
}
CommandButton& Form::commandButton(std::string_view name) {
  return as<CommandButton>(control(name), name);
}
ScrollBar& Form::scrollBar(std::string_view name) { return as<ScrollBar>(control(name), name); }
Label& Form::label(std::string_view name) { return as<Label>(control(name), name); }
WebBrowserPane& Form::webBrowser(std::string_view name) {
  return as<WebBrowserPane>(control(name), name);
}
MenuItem& Form::menuItem(std::string_view name) { return as<MenuItem>(control(name), name); }

// A null pointer gives false, since dynamic_cast of null is null.
bool IsForm(const Object* object) { return dynamic_cast<const Form*>(object) != nullptr; }

}  // namespace brisklet::platform
