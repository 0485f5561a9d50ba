#include "support/fake_control.h"

#include <utility>

#include "platform/platform_error.h"

namespace brisklet::fakes {
namespace {

std::int32_t nextHandle() {
  static std::int32_t last = 0;
  return ++last;
}

}  // namespace

FakeControl::FakeControl(std::string name, platform::Rect rect)
    : name_(std::move(name)), rect_(rect), handle_(nextHandle()) {}

void FakeControl::makeMissing(Property property) { missing_.insert(property); }
void FakeControl::refuseWrites(Property property) { refused_.insert(property); }
void FakeControl::rename(std::string name) { name_ = std::move(name); }

void FakeControl::checkPresent(Property property) const {
  if (missing_.contains(property)) {
    throw platform::PlatformError(platform::kErrPropertyNotFound,
                                  "Object doesn't support this property");
  }
}

void FakeControl::write(Property property, double& field, double value) {
  ++geometryWrites_;
  checkPresent(property);
  if (refused_.contains(property)) {
    throw platform::PlatformError(platform::kErrInvalidProperty, "Invalid property value");
  }
  field = value;
}

std::string FakeControl::Name() const {
  checkPresent(Property::Name);
  return name_;
}

double FakeControl::Left() const {
  checkPresent(Property::Left);
  return rect_.left;
}
void FakeControl::setLeft(double twips) { write(Property::Left, rect_.left, twips); }

double FakeControl::Top() const {
  checkPresent(Property::Top);
  return rect_.top;
}
void FakeControl::setTop(double twips) { write(Property::Top, rect_.top, twips); }

double FakeControl::Width() const {
  checkPresent(Property::Width);
  return rect_.width;
}
void FakeControl::setWidth(double twips) { write(Property::Width, rect_.width, twips); }

double FakeControl::Height() const {
  checkPresent(Property::Height);
  return rect_.height;
}
void FakeControl::setHeight(double twips) { write(Property::Height, rect_.height, twips); }

}  // namespace brisklet::fakes
