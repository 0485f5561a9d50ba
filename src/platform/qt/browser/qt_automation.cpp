/*
 * Answers scripts' requests for automation objects by class name. Lookup walks a list of weak
 * references filled by registration, so being listed keeps no object alive, while creation makes a
 * new browser object each time and does not list it. Both end in the same exception when they have
 * nothing to return, so a caller never gets a null pointer.
 */
#include "platform/qt/browser/qt_automation.h"

#include <QApplication>
#include <algorithm>
#include <cctype>

#include "platform/platform_error.h"
#include "platform/qt/browser/qt_browser_object.h"
#include "platform/qt/browser/web_engine_loader.h"

namespace brisklet::platform::qt {
namespace {

constexpr std::string_view kBrowserClass = "InternetExplorer.Application";

// Bytes are taken as unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 may be.
bool sameClassName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

[[noreturn]] void cannotCreate() {
  throw PlatformError(kErrCannotCreateObject, "ActiveX component can't create object");
}

}  // namespace

std::shared_ptr<Object> QtAutomation::GetObject(const std::string& className) {
  // Dead entries are swept only here, before the search; registering does not sweep.
  std::erase_if(running_, [](const auto& entry) { return entry.second.expired(); });
  // With two live objects under one name, the one registered first is returned.
  for (const auto& [name, object] : running_) {
    if (sameClassName(name, className)) {
      if (auto alive = object.lock()) {
        return alive;
      }
    }
  }
  cannotCreate();
}

std::shared_ptr<BrowserObject> QtAutomation::CreateObject(const std::string& className) {
  // The cast also yields null when there is no application object or it is not a QApplication, so
  // both cases fail like an unknown class.
  if (!sameClassName(className, kBrowserClass) || qobject_cast<QApplication*>(qApp) == nullptr) {
    cannotCreate();
  }
  // Without the engine library there is no browser to make, as on a desktop that has none. The
  // engine itself is loaded at the object's first use.
  if (!webEngineAvailable()) {
    cannotCreate();
  }
  return std::make_shared<QtBrowserObject>();
}

void QtAutomation::registerRunningObject(const std::string& className,
                                         std::weak_ptr<Object> object) {
  running_.emplace_back(className, std::move(object));
}

}  // namespace brisklet::platform::qt
