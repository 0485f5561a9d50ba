#pragma once

#include <cstdint>
#include <string>

#include "platform/control.h"

namespace brisklet::fakes {

// A menu item: a name, a caption and a check mark, but no geometry and no handle, which throw
// kErrPropertyNotFound as on a real window. Counts the geometry writes tried on it.
class FakeMenuItem : public platform::MenuItem {
 public:
  FakeMenuItem(std::string name, std::string caption);

  int geometryWrites() const { return geometryWrites_; }

  std::string Name() const override { return name_; }
  std::string Caption() const override { return caption_; }
  bool Checked() const override { return checked_; }
  void setChecked(bool checked) override { checked_ = checked; }
  bool Visible() const override { return true; }

  double Left() const override;
  void setLeft(double twips) override;
  double Top() const override;
  void setTop(double twips) override;
  double Width() const override;
  void setWidth(double twips) override;
  double Height() const override;
  void setHeight(double twips) override;
  std::string Tag() const override { return tag_; }
  void setTag(const std::string& tag) override { tag_ = tag; }
  using Control::setTag;
  bool Enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  std::int32_t hWnd() const override;

 private:
  [[noreturn]] static void noSuchProperty();
  [[noreturn]] void refuseWrite();

  std::string name_;
  std::string caption_;
  std::string tag_;
  bool checked_ = false;
  bool enabled_ = true;
  int geometryWrites_ = 0;
};

}  // namespace brisklet::fakes
