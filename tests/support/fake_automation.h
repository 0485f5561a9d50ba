#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fake_browser_object.h"
#include "platform/browser.h"

namespace brisklet::fakes {

// Browser automation that records its calls and hands out FakeBrowserObjects.
//
// `calls` holds, in order: "GetObject IE.Application", "CreateObject InternetExplorer.Application".
// GetObject fails with kErrCannotCreateObject, as on the real platform, unless a test scripted an
// answer. CreateObject makes a new FakeBrowserObject for "InternetExplorer.Application" (any
// case), kept in `created`; it fails with kErrCannotCreateObject for any other class or when
// told to fail.
class FakeAutomation final : public platform::Automation {
 public:
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<FakeBrowserObject>> created;

  // Later GetObject calls return the object (nullptr: fail again, the default).
  void answerGetObject(std::shared_ptr<platform::Object> object);
  // Later CreateObject calls fail (or succeed again with false).
  void failCreateObject(bool fail = true);
  // CreateObject calls made, failed ones included.
  int createCount() const { return createCount_; }
  // The object the last successful CreateObject made, or nullptr.
  std::shared_ptr<FakeBrowserObject> lastCreated() const;

  std::shared_ptr<platform::Object> GetObject(const std::string& className) override;
  std::shared_ptr<platform::BrowserObject> CreateObject(const std::string& className) override;

 private:
  std::shared_ptr<platform::Object> getObjectAnswer_;
  bool createFails_ = false;
  int createCount_ = 0;
};

}  // namespace brisklet::fakes
