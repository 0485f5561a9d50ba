/*
 * Makes geometry and handle access fail alike through one throwing helper; geometry writes go
 * through a second one that counts first.
 */
#include "support/fake_menu_item.h"

#include <utility>

#include "platform/platform_error.h"

namespace brisklet::fakes {

FakeMenuItem::FakeMenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

void FakeMenuItem::noSuchProperty() {
  throw platform::PlatformError(platform::kErrPropertyNotFound,
                                "Object doesn't support this property");
}

void FakeMenuItem::refuseWrite() {
  // Counted before the throw, so a caller that swallows the error still leaves a trace in
  // geometryWrites.
  ++geometryWrites_;
  noSuchProperty();
}

// The helper is declared noreturn, which is why these getters need no return value.
double FakeMenuItem::Left() const { noSuchProperty(); }
void FakeMenuItem::setLeft(double) { refuseWrite(); }
double FakeMenuItem::Top() const { noSuchProperty(); }
void FakeMenuItem::setTop(double) { refuseWrite(); }
double FakeMenuItem::Width() const { noSuchProperty(); }
void FakeMenuItem::setWidth(double) { refuseWrite(); }
double FakeMenuItem::Height() const { noSuchProperty(); }
void FakeMenuItem::setHeight(double) { refuseWrite(); }
std::int32_t FakeMenuItem::hWnd() const { noSuchProperty(); }

}  // namespace brisklet::fakes
