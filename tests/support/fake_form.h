#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/form_design.h"
#include "support/fake_control.h"
#include "support/fake_menu_item.h"

namespace brisklet::fakes {

// An in-memory window for the resizer and other code that only walks a form's controls. It
// starts loaded; Controls() lists the controls and menu items in the order they were added
// (several may share a name). Its outer size is set directly, and its size reads or its
// Controls() can be made to fail with kErrPropertyNotFound / kErrInvalidProcedureCall.
class FakeForm : public platform::Form {
 public:
  FakeForm(std::string name, double width, double height);
  // A form of that design (its name, caption and rows, which the code under test may read); its
  // controls are still only those added.
  FakeForm(platform::FormDesign design, double width, double height);

  FakeControl& addControl(std::string name, platform::Rect rect);
  FakeCheckBox& addCheckBox(std::string name, std::string caption = {});
  FakeMenuItem& addMenuItem(std::string name, std::string caption = {});
  // Sets the outer size and runs onResize once, as a user's drag would.
  void resizeTo(double width, double height);
  void failSizeReads(bool fail) { failSizeReads_ = fail; }
  void failControls(bool fail) { failControls_ = fail; }
  void setHandle(std::int32_t handle) { handle_ = handle; }

  const platform::FormDesign& Design() const override { return design_; }
  bool IsLoaded() const override { return loaded_; }
  void Load() override;
  void Show() override;
  void Unload() override;
  bool IsVisible() const override { return visible_; }
  std::string Caption() const override { return design_.caption; }
  double Height() const override;
  void setHeight(double twips) override { height_ = twips; }
  double Width() const override;
  void setWidth(double twips) override { width_ = twips; }
  std::int32_t hWnd() const override { return handle_; }
  // There is no focus to move in memory.
  void SetFocus() override {}
  std::vector<platform::Control*> Controls() override;
  platform::Control& control(std::string_view name) override;

 private:
  platform::FormDesign design_;
  double width_;
  double height_;
  std::int32_t handle_;
  bool loaded_ = true;
  bool visible_ = false;
  bool failSizeReads_ = false;
  bool failControls_ = false;
  std::vector<std::unique_ptr<platform::Control>> controls_;
};

}  // namespace brisklet::fakes
