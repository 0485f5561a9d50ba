#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/browser.h"

namespace brisklet::platform::qt {

// Browser automation on Qt WebEngine. Needs a QApplication. Class names are compared without
// regard to case. "InternetExplorer.Application" makes a browser object of the web engine (a
// QtBrowserObject, which loads the engine at its first use); any other class fails, and so does
// every class when the engine library is missing.
class QtAutomation final : public Automation {
 public:
  std::shared_ptr<Object> GetObject(const std::string& className) override;
  std::shared_ptr<BrowserObject> CreateObject(const std::string& className) override;

  // Lets GetObject find the object under the class name for as long as it lives. The browser
  // objects this layer makes are not registered, so "IE.Application" is never found.
  void registerRunningObject(const std::string& className, std::weak_ptr<Object> object);

 private:
  std::vector<std::pair<std::string, std::weak_ptr<Object>>> running_;
};

}  // namespace brisklet::platform::qt
