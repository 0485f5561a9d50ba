/*
 * Lists the form's controls as pointers it still owns, in the order they were added, and finds one
 * by exact name, throwing std::logic_error if none matches.
 */
#include "windows/hints/stub_window.h"

#include <stdexcept>

namespace brisklet::windows::hints {

std::vector<platform::Control*> StubForm::Controls() {
  std::vector<platform::Control*> all;
  for (const auto& control : controls_) {
    all.push_back(control.get());
  }
  return all;
}

platform::Control& StubForm::control(std::string_view name) {
  for (const auto& control : controls_) {
    if (control->Name() == name) {
      return *control;
    }
  }
  throw std::logic_error("no control " + std::string(name));
}

}  // namespace brisklet::windows::hints
