#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "platform/browser.h"

namespace brisklet::platform::qt {

class BrowserWindow;

// An "InternetExplorer.Application" object on Qt WebEngine: a hidden top-level browser window
// until made visible. The window is built on the first call that needs it, so an object made at
// start-up and not used yet costs nothing. When the window is closed the object is gone and every
// call throws PlatformError(kErrObjectGone). Make it with std::make_shared; Application() hands out
// the same object.
class QtBrowserObject final : public BrowserObject,
                              public std::enable_shared_from_this<QtBrowserObject> {
 public:
  QtBrowserObject();
  // A window that was never shown goes with its last reference; a shown one is left to the user.
  ~QtBrowserObject() override;
  QtBrowserObject(const QtBrowserObject&) = delete;
  QtBrowserObject& operator=(const QtBrowserObject&) = delete;

  std::shared_ptr<BrowserObject> Application() override;

  bool Visible() const override;
  void setVisible(bool visible) override;
  void Navigate(const std::string& url) override;
  std::string LocationURL() const override;

  int Width() const override;
  void setWidth(const Length& pixels) override;
  int Height() const override;
  void setHeight(const Length& pixels) override;
  int Top() const override;
  void setTop(const Length& pixels) override;
  int Left() const override;
  void setLeft(const Length& pixels) override;

  bool FullScreen() const override;
  void setFullScreen(bool on) override;
  bool MenuBar() const override;
  void setMenuBar(bool on) override;
  bool ToolBar() const override;
  void setToolBar(bool on) override;
  bool StatusBar() const override;
  void setStatusBar(bool on) override;
  bool Resizable() const override;
  void setResizable(bool on) override;

  // The window behind the object, for tests and screenshots; nullptr once it is gone.
  BrowserWindow* window() const;

 private:
  BrowserWindow& liveWindow() const;

  mutable QPointer<BrowserWindow> window_;
  mutable bool built_ = false;
};

}  // namespace brisklet::platform::qt
