/*
 * Logs each request before deciding its outcome, so refused requests appear in the log too.
 * Scripted state picks between an answer and the one shared failure path, which always throws. A
 * created browser is owned jointly by this fake and the caller, so a test can script or inspect
 * the very object the program drives.
 */
#include "fake_automation.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace brisklet::fakes {
namespace {

bool isBrowserClass(std::string_view className) {
  constexpr std::string_view kBrowserClass = "InternetExplorer.Application";
  // The parameters are unsigned char because std::tolower is undefined for negative values other
  // than EOF. Lengths must match too, so a mere prefix is refused.
  return std::ranges::equal(className, kBrowserClass, [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

[[noreturn]] void cannotCreate() {
  throw platform::PlatformError(platform::kErrCannotCreateObject,
                                "ActiveX component can't create object");
}

}  // namespace

void FakeAutomation::answerGetObject(std::shared_ptr<platform::Object> object) {
  getObjectAnswer_ = std::move(object);
}

void FakeAutomation::failCreateObject(bool fail) { createFails_ = fail; }

std::shared_ptr<FakeBrowserObject> FakeAutomation::lastCreated() const {
  return created.empty() ? nullptr : created.back();
}

std::shared_ptr<platform::Object> FakeAutomation::GetObject(const std::string& className) {
  calls.push_back("GetObject " + className);
  if (getObjectAnswer_ == nullptr) {
    cannotCreate();
  }
  return getObjectAnswer_;
}

std::shared_ptr<platform::BrowserObject> FakeAutomation::CreateObject(
    const std::string& className) {
  calls.push_back("CreateObject " + className);
  ++createCount_;
  // The attempt is already logged and counted here, but created grows only on success.
  if (createFails_ || !isBrowserClass(className)) {
    cannotCreate();
  }
  created.push_back(std::make_shared<FakeBrowserObject>());
  return created.back();
}

}  // namespace brisklet::fakes
