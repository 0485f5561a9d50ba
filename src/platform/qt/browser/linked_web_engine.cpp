#include "platform/qt/browser/linked_web_engine.h"

#include <QUrl>
#include <QWebEngineView>
#include <QWidget>
#include <memory>

#include "platform/qt/browser/off_the_record_profile.h"
#include "platform/qt/browser/qt_browser_object.h"
#include "platform/qt/browser/site_pages.h"
#include "platform/qt/browser/web_engine.h"

namespace brisklet::platform::qt {
namespace {

class QtWebEngine final : public WebEngine {
 public:
  void start(const WebEngineStart& start) override {
    setDrawingDecided(start.softwareDrawing);
    if (!start.siteAddress.empty()) {
      // Before the first profile, so before the engine has locked its list of schemes.
      ServeSitePagesAt(start.siteAddress);
    }
  }

  QWidget* newView(QWidget& pane) override {
    // The profile first: it decides how the engine's views draw before the first one is made.
    offTheRecordProfile();
    auto* view = new QWebEngineView(&pane);
    view->setPage(newOffTheRecordPage(view));
    ReloadSitePagesOnPaletteChange(*view);
    return view;
  }

  void load(QWidget& view, const QUrl& url) override {
    if (auto* webView = qobject_cast<QWebEngineView*>(&view)) {
      webView->load(url);
    }
  }

  std::shared_ptr<BrowserObject> newBrowserObject() override {
    return std::make_shared<QtBrowserObject>();
  }
};

}  // namespace

WebEngine& linkedWebEngine() {
  static QtWebEngine engine;
  return engine;
}

}  // namespace brisklet::platform::qt
