#pragma once

#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/made_on_first_use.h"
#include "platform/qt/browser/web_engine.h"

namespace brisklet::platform::qt {

// An "InternetExplorer.Application" object on Qt WebEngine: a hidden top-level browser window
// until made visible. When the window is closed the object is gone and every call throws
// PlatformError(kErrObjectGone). Make it with std::make_shared; Application() hands out the same
// object.
//
// The generator window makes its demonstration browser while it loads, before it is on the
// screen; loading the web engine then would hold the window back by as long as the engine takes
// to load. So making the object loads nothing: its first call loads the engine (web_engine.h),
// and when the engine cannot be loaded, that call and every later one throw
// PlatformError(kErrCannotCreateObject).
//
// Nothing a caller does to the window can reach the screen before the event loop runs again, and
// building the window, showing it and laying it out again for every size and bar costs several
// milliseconds. So the object keeps what callers set and hands it all to the window, in the order
// it was set (except that it is shown or hidden last), when the event loop next runs, building the
// window then if need be; reads answer with what was set, so every caller sees its own values at
// once. A value that is refused is still refused at the call.
class QtBrowserObject final : public BrowserObject,
                              public std::enable_shared_from_this<QtBrowserObject> {
 public:
  QtBrowserObject();
  // A window that is not to be shown goes with its last reference, hidden at once and deleted
  // when the event loop next runs; one that is shown, or was asked to show, is left to the user.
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

  // Whether the window behind the object has been built.
  bool made() const { return window_.made(); }
  // The window behind the object, built now if need be, for tests and screenshots of programs
  // that link the engine; nullptr once it is gone. It shows what was set once the event loop has
  // run.
  BrowserWindow* window() const;

 private:
  // One setting a caller made that the window has not seen yet.
  struct Change {
    BrowserSetting setting;
    QVariant value;
  };

  bool gone() const;
  // Loads the engine if need be, and checks that the window is still there.
  void checkLive() const;
  // The last value set that the window has not seen yet, else nullptr.
  const Change* unseen(BrowserSetting setting) const;
  // What was last set, else what the window shows.
  QVariant read(BrowserSetting setting) const;
  void change(BrowserSetting setting, QVariant value);
  void realise();

  MadeOnFirstUse<BrowserObjectWindow> window_;
  // In the order they were made: the window goes through them as if each had reached it at once.
  std::vector<Change> changes_;
};

}  // namespace brisklet::platform::qt
