#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generator/popup_form.h"

namespace brisklet::generator::fakes {

// A generator window reduced to its control values; records what the module shows and writes.
// Starts with the designer defaults.
class FakePopupForm : public PopupForm {
 public:
  FakePopupForm();

  std::string text(std::string_view textBox) const override;
  void setText(std::string_view textBox, const std::string& text) override;
  bool isTicked(std::string_view checkBox) const override;
  bool isSelected(std::string_view optionButton) const override;
  bool isChecked(std::string_view menuItem) const override;
  void showMessage(const std::string& text) override;
  void requestFocus(std::string_view control) override;

  void tick(std::string_view checkBox);
  void selectBack();
  void checkOnly(std::vector<std::string_view> menuItems);

  // Every call that reaches the user or changes the window, in order: "message:<text>",
  // "focus:<control>", "setText:<box>=<text>".
  std::vector<std::string> events;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::set<std::string, std::less<>> ticked_;
  std::set<std::string, std::less<>> selected_;
  std::set<std::string, std::less<>> checked_;
};

}  // namespace brisklet::generator::fakes
