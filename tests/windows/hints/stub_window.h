#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/platform_error.h"

namespace brisklet::windows::hints {

// A control that only keeps its name, Tag and handle; no handle makes hWnd fail as a label's does.
template <class Base>
class StubControl : public Base {
 public:
  // An absent handle and a handle of 0 are different: the first makes hWnd() throw, the second is
  // returned as 0.
  StubControl(std::string name, std::optional<std::int32_t> hwnd, std::string tag = "")
      : name_(std::move(name)), hwnd_(hwnd), tag_(std::move(tag)) {}

  std::string Name() const override { return name_; }
  double Left() const override { return 0; }
  void setLeft(double) override {}
  double Top() const override { return 0; }
  void setTop(double) override {}
  double Width() const override { return 0; }
  void setWidth(double) override {}
  double Height() const override { return 0; }
  void setHeight(double) override {}
  std::string Tag() const override { return tag_; }
  void setTag(const std::string& tag) override { tag_ = tag; }
  using platform::Control::setTag;
  bool Enabled() const override { return true; }
  void setEnabled(bool) override {}
  std::int32_t hWnd() const override {
    if (!hwnd_) {
      throw platform::PlatformError(platform::kErrPropertyNotFound,
                                    "Object doesn't support this property");
    }
    return *hwnd_;
  }

 private:
  std::string name_;
  std::optional<std::int32_t> hwnd_;
  std::string tag_;
};

// Inherits the constructors, so it is created with the same name, handle and Tag as a plain
// control.
class StubCheckBox : public StubControl<platform::CheckBox> {
 public:
  using StubControl::StubControl;
  std::string Caption() const override { return "Hints"; }
  int Value() const override { return value_; }
  void setValue(int value) override { value_ = value; }

 private:
  // Starts as checked until a test sets another value.
  int value_ = 1;
};

class StubMenuItem : public StubControl<platform::MenuItem> {
 public:
  using StubControl::StubControl;
  std::string Caption() const override { return "Menu"; }
  bool Checked() const override { return false; }
  void setChecked(bool) override {}
  bool Visible() const override { return true; }
};

class StubForm : public platform::Form {
 public:
  const platform::FormDesign& Design() const override { return design_; }
  bool IsLoaded() const override { return true; }
  void Load() override {}
  void Show() override {}
  void Unload() override {}
  bool IsVisible() const override { return true; }
  std::string Caption() const override { return "PopupGenerator"; }
  double Height() const override { return 0; }
  void setHeight(double) override {}
  double Width() const override { return 0; }
  void setWidth(double) override {}
  std::int32_t hWnd() const override { return handle_; }
  void setHandle(std::int32_t handle) { handle_ = handle; }
  void SetFocus() override {}
  std::vector<platform::Control*> Controls() override;
  platform::Control& control(std::string_view name) override;

  // Builds the control in place and returns it as its own type, so a test can use members that
  // platform::Control lacks. T must derive from platform::Control.
  template <class T, class... Args>
  T& add(Args&&... args) {
    controls_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T&>(*controls_.back());
  }

  static constexpr std::int32_t kWindowHandle = 0x100;

 private:
  platform::FormDesign design_;
  std::int32_t handle_ = kWindowHandle;
  // Each control has its own allocation, so references from add() stay valid when the vector
  // grows. They end with the form.
  std::vector<std::unique_ptr<platform::Control>> controls_;
};

class StubApp : public platform::AppServices {
 public:
  // Does nothing, so code that ends the application leaves the test running.
  void End() override {}
  std::int32_t InstanceHandle() const override { return kInstance; }
  static constexpr std::int32_t kInstance = 0x400000;
};

}  // namespace brisklet::windows::hints
