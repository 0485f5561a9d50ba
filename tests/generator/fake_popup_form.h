#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generator/popup_form.h"

namespace brisklet::generator::fakes {

// A generator window reduced to its values; records what the module shows and writes.
// Starts with the designer defaults.
class FakePopupForm : public PopupForm {
 public:
  FakePopupForm();

  std::string text(Field field) const override;
  void setText(Field field, const std::string& text) override;
  bool isTicked(Option option) const override;
  bool inFront() const override { return inFront_; }
  bool isChecked(LaunchMode mode) const override;
  void showMessage(const std::string& text) override;
  void requestFocus(Field field) override;

  void tick(Option option);
  void selectBack() { inFront_ = false; }
  void checkOnly(std::vector<LaunchMode> modes);

  // Every call that reaches the user or changes the window, in order: "message:<text>",
  // "focus:<field>", "setText:<field>=<text>", fields named as in FieldName.
  std::vector<std::string> events;

  // "FunctionName", "WindowName", "PopupUrl", "Width", "Height", "Top", "Left".
  static std::string_view FieldName(Field field);

 private:
  std::map<Field, std::string> texts_;
  std::set<Option> ticked_;
  bool inFront_ = true;
  std::set<LaunchMode> checked_;
};

}  // namespace brisklet::generator::fakes
