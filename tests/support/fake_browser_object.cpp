/*
 * Writes pass through record(), which logs the call, then throws if the object is closed, then
 * throws if a failure is scripted for that member. State changes only after that, so a failed
 * write leaves the old value in place. Boolean properties share setFlag() and the four lengths
 * share lengthValue(). Reads only check that the object is alive, so they are neither logged nor
 * affected by scripted failures.
 */
#include "fake_browser_object.h"

#include <charconv>
#include <variant>

#include "platform/browser_length.h"

namespace brisklet::fakes {
namespace {

std::string lengthText(const platform::Length& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  if (const auto* number = std::get_if<std::int16_t>(&value)) {
    return std::to_string(*number);
  }
  // The shortest form of a double needs at most 24 characters, so 32 are enough and the error code
  // is not checked. std::to_chars writes no terminator, hence the explicit end pointer below.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
  return std::string(buffer, result.ptr);
}

const char* flagText(bool on) { return on ? "true" : "false"; }

}  // namespace

void FakeBrowserObject::failCall(const std::string& member, int errorNumber) {
  // A second script for the same member replaces the first. The key must equal the name the setter
  // passes to record(), including case.
  failures_[member] = errorNumber;
}

void FakeBrowserObject::clearFailures() { failures_.clear(); }

void FakeBrowserObject::close() { closed_ = true; }

void FakeBrowserObject::record(const std::string& member, const std::string& argument) {
  // An empty argument adds no trailing space, so Navigate("") is logged as just "Navigate".
  calls.push_back(argument.empty() ? member : member + " " + argument);
  // Runs before the lookup, so a closed object reports kErrObjectGone even for a member with
  // another scripted error.
  checkAlive();
  if (auto it = failures_.find(member); it != failures_.end()) {
    throw platform::PlatformError(it->second, "Scripted failure of " + member);
  }
}

void FakeBrowserObject::checkAlive() const {
  if (closed_) {
    throw platform::PlatformError(platform::kErrObjectGone,
                                  "The object invoked has disconnected from its clients");
  }
}

// The flag is passed by reference and assigned only once record() has returned, so a throw keeps
// its old value.
void FakeBrowserObject::setFlag(const std::string& member, bool on, bool& flag) {
  record(member, flagText(on));
  flag = on;
}

int FakeBrowserObject::lengthValue(const std::string& member, const platform::Length& value,
                                   bool isSize) {
  // Stored before anything can throw, so lengthWrites also holds refused values and stays in step
  // with the length entries in calls.
  lengthWrites.push_back({member, value});
  record(member, lengthText(value));
  const int pixels = platform::LengthToPixels(value);
  // Only sizes reject negatives: Width -1 throws, while Left -1 is returned as -1. Zero is
  // accepted for both.
  if (isSize && pixels < 0) {
    throw platform::PlatformError(platform::kErrInvalidProperty, "Invalid property value");
  }
  return pixels;
}

std::shared_ptr<platform::BrowserObject> FakeBrowserObject::Application() {
  record("Application", "");
  // Needs a std::shared_ptr that already owns this object; without one, shared_from_this() throws
  // std::bad_weak_ptr.
  return shared_from_this();
}

bool FakeBrowserObject::Visible() const {
  checkAlive();
  return visible_;
}

void FakeBrowserObject::setVisible(bool visible) { setFlag("Visible", visible, visible_); }

void FakeBrowserObject::Navigate(const std::string& url) {
  record("Navigate", url);
  location_ = url;
}

std::string FakeBrowserObject::LocationURL() const {
  checkAlive();
  return location_;
}

int FakeBrowserObject::Width() const {
  checkAlive();
  return width_;
}

void FakeBrowserObject::setWidth(const platform::Length& pixels) {
  // If lengthValue() throws, the assignment never happens and the previous width remains.
  width_ = lengthValue("Width", pixels, true);
}

int FakeBrowserObject::Height() const {
  checkAlive();
  return height_;
}

void FakeBrowserObject::setHeight(const platform::Length& pixels) {
  height_ = lengthValue("Height", pixels, true);
}

int FakeBrowserObject::Top() const {
  checkAlive();
  return top_;
}

void FakeBrowserObject::setTop(const platform::Length& pixels) {
  // Passing false lets a position be negative.
  top_ = lengthValue("Top", pixels, false);
}

int FakeBrowserObject::Left() const {
  checkAlive();
  return left_;
}

void FakeBrowserObject::setLeft(const platform::Length& pixels) {
  left_ = lengthValue("Left", pixels, false);
}

bool FakeBrowserObject::FullScreen() const {
  checkAlive();
  return fullScreen_;
}

void FakeBrowserObject::setFullScreen(bool on) { setFlag("FullScreen", on, fullScreen_); }

bool FakeBrowserObject::MenuBar() const {
  checkAlive();
  return menuBar_;
}

void FakeBrowserObject::setMenuBar(bool on) { setFlag("MenuBar", on, menuBar_); }

bool FakeBrowserObject::ToolBar() const {
  checkAlive();
  return toolBar_;
}

void FakeBrowserObject::setToolBar(bool on) { setFlag("ToolBar", on, toolBar_); }

bool FakeBrowserObject::StatusBar() const {
  checkAlive();
  return statusBar_;
}

void FakeBrowserObject::setStatusBar(bool on) { setFlag("StatusBar", on, statusBar_); }

bool FakeBrowserObject::Resizable() const {
  checkAlive();
  return resizable_;
}

void FakeBrowserObject::setResizable(bool on) { setFlag("Resizable", on, resizable_); }

}  // namespace brisklet::fakes
