#include "platform/qt/browser/linked_web_engine.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>
#include <QWidget>
#include <memory>

#include "platform/qt/browser/browser_window.h"
#include "platform/qt/browser/off_the_record_profile.h"
#include "platform/qt/browser/site_pages.h"
#include "platform/qt/browser/web_engine.h"

namespace brisklet::platform::qt {
namespace {

// A browser object's window on the engine's side. The window is followed, not owned: it deletes
// itself when it is closed and at the program's end.
class EngineBrowserWindow final : public BrowserObjectWindow {
 public:
  EngineBrowserWindow() : window_(new BrowserWindow) {}

  bool gone() const override { return window_ == nullptr || window_->isClosed(); }

  void set(BrowserSetting setting, const QVariant& value) override {
    const bool on = value.toBool();
    switch (setting) {
      case BrowserSetting::Visible:
        if (on) {
          window_->showWindow();
        } else {
          window_->hide();
        }
        break;
      case BrowserSetting::Address:
        window_->navigate(value.toUrl());
        break;
      case BrowserSetting::Width:
        window_->setOuterWidth(value.toInt());
        break;
      case BrowserSetting::Height:
        window_->setOuterHeight(value.toInt());
        break;
      case BrowserSetting::Top:
        window_->setOuterTop(value.toInt());
        break;
      case BrowserSetting::Left:
        window_->setOuterLeft(value.toInt());
        break;
      case BrowserSetting::FullScreen:
        window_->setFullScreenState(on);
        break;
      case BrowserSetting::MenuBar:
        window_->setMenuBarShown(on);
        break;
      case BrowserSetting::ToolBar:
        window_->setToolBarShown(on);
        break;
      case BrowserSetting::StatusBar:
        window_->setStatusBarShown(on);
        break;
      case BrowserSetting::Resizable:
        window_->setResizable(on);
        break;
    }
  }

  QVariant get(BrowserSetting setting) const override {
    switch (setting) {
      case BrowserSetting::Visible:
        return window_->isVisible();
      case BrowserSetting::Address:
        return window_->location();
      case BrowserSetting::Width:
        return window_->outerGeometry().width();
      case BrowserSetting::Height:
        return window_->outerGeometry().height();
      case BrowserSetting::Top:
        return window_->outerGeometry().top();
      case BrowserSetting::Left:
        return window_->outerGeometry().left();
      case BrowserSetting::FullScreen:
        return window_->isFullScreen();
      case BrowserSetting::MenuBar:
        return window_->menuBarShown();
      case BrowserSetting::ToolBar:
        return window_->toolBarShown();
      case BrowserSetting::StatusBar:
        return window_->statusBarShown();
      case BrowserSetting::Resizable:
        return window_->isResizable();
    }
    return {};
  }

  void discard() override {
    if (window_ == nullptr) return;
    // Tearing down a window of bars and menus takes milliseconds; Generate drops the previous
    // demonstration browser and should not wait for it. Hidden, the window is gone for the user.
    window_->hide();
    if (QCoreApplication::closingDown()) {
      delete window_.data();
    } else {
      window_->deleteLater();
    }
  }

  BrowserWindow* window() const override { return gone() ? nullptr : window_.data(); }

 private:
  QPointer<BrowserWindow> window_;
};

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

  std::unique_ptr<BrowserObjectWindow> newBrowserWindow() override {
    return std::make_unique<EngineBrowserWindow>();
  }
};

}  // namespace

WebEngine& linkedWebEngine() {
  static QtWebEngine engine;
  return engine;
}

}  // namespace brisklet::platform::qt
