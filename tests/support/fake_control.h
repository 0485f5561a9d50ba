#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/control.h"
#include "platform/form_design.h"
#include "platform/platform_error.h"

namespace brisklet::fakes {

enum class Property { Name, Left, Top, Width, Height };

// A fresh positive window handle for each fake control.
std::int32_t NextFakeHandle();

// An in-memory control with a name, a geometry, a Tag and a window handle. Properties can be
// made missing (reads and writes throw kErrPropertyNotFound, like a control kind without them)
// or made to refuse values (writes throw kErrInvalidProperty and change nothing). Geometry is
// kept exactly as written. The handle can be set, or taken away so that reading it fails as a
// label's does.
template <class Interface>
class FakeControlOf : public Interface {
 public:
  FakeControlOf(std::string name, platform::Rect rect)
      : name_(std::move(name)), rect_(rect), handle_(NextFakeHandle()) {}

  void makeMissing(Property property) { missing_.insert(property); }
  void refuseWrites(Property property) { refused_.insert(property); }
  void rename(std::string name) { name_ = std::move(name); }
  void setHandle(std::optional<std::int32_t> handle) { handle_ = handle; }
  platform::Rect rect() const { return rect_; }
  // Geometry writes that reached the control, refused ones included.
  int geometryWrites() const { return geometryWrites_; }

  std::string Name() const override {
    checkPresent(Property::Name);
    return name_;
  }
  double Left() const override { return read(Property::Left, rect_.left); }
  void setLeft(double twips) override { write(Property::Left, rect_.left, twips); }
  double Top() const override { return read(Property::Top, rect_.top); }
  void setTop(double twips) override { write(Property::Top, rect_.top, twips); }
  double Width() const override { return read(Property::Width, rect_.width); }
  void setWidth(double twips) override { write(Property::Width, rect_.width, twips); }
  double Height() const override { return read(Property::Height, rect_.height); }
  void setHeight(double twips) override { write(Property::Height, rect_.height, twips); }
  std::string Tag() const override { return tag_; }
  void setTag(const std::string& tag) override { tag_ = tag; }
  using platform::Control::setTag;
  bool Enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  std::int32_t hWnd() const override {
    if (!handle_) {
      throw platform::PlatformError(platform::kErrPropertyNotFound,
                                    "Object doesn't support this property");
    }
    return *handle_;
  }

 private:
  void checkPresent(Property property) const {
    if (missing_.contains(property)) {
      throw platform::PlatformError(platform::kErrPropertyNotFound,
                                    "Object doesn't support this property");
    }
  }
  double read(Property property, double field) const {
    checkPresent(property);
    return field;
  }
  void write(Property property, double& field, double value) {
    ++geometryWrites_;
    checkPresent(property);
    if (refused_.contains(property)) {
      throw platform::PlatformError(platform::kErrInvalidProperty, "Invalid property value");
    }
    field = value;
  }

  std::string name_;
  platform::Rect rect_;
  std::string tag_;
  bool enabled_ = true;
  std::optional<std::int32_t> handle_;
  std::set<Property> missing_;
  std::set<Property> refused_;
  int geometryWrites_ = 0;
};

using FakeControl = FakeControlOf<platform::Control>;

// A check box whose Value is kept in memory; a write that changes it runs onClick before it
// returns, as on a real window.
class FakeCheckBox : public FakeControlOf<platform::CheckBox> {
 public:
  FakeCheckBox(std::string name, platform::Rect rect, std::string caption)
      : FakeControlOf(std::move(name), rect), caption_(std::move(caption)) {}

  std::string Caption() const override { return caption_; }
  int Value() const override { return value_; }
  void setValue(int value) override {
    if (value == value_) return;
    value_ = value;
    if (onClick) onClick();
  }

 private:
  std::string caption_;
  int value_ = 0;
};

}  // namespace brisklet::fakes
