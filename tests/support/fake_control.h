#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/control.h"
#include "platform/form_design.h"

namespace brisklet::fakes {

enum class Property { Name, Left, Top, Width, Height };

// An in-memory control with a name and a geometry. Properties can be made missing (reads and
// writes throw kErrPropertyNotFound, like a control kind without them) or made to refuse values
// (writes throw kErrInvalidProperty and change nothing). Geometry is kept exactly as written.
class FakeControl : public platform::Control {
 public:
  FakeControl(std::string name, platform::Rect rect);

  void makeMissing(Property property);
  void refuseWrites(Property property);
  void rename(std::string name);
  platform::Rect rect() const { return rect_; }
  // Geometry writes that reached the control, refused ones included.
  int geometryWrites() const { return geometryWrites_; }

  std::string Name() const override;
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
  std::int32_t hWnd() const override { return handle_; }

 private:
  void checkPresent(Property property) const;
  void write(Property property, double& field, double value);

  std::string name_;
  platform::Rect rect_;
  std::string tag_;
  bool enabled_ = true;
  std::int32_t handle_;
  std::set<Property> missing_;
  std::set<Property> refused_;
  int geometryWrites_ = 0;
};

}  // namespace brisklet::fakes
