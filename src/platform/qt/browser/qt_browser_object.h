#pragma once

#include <QPointer>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser.h"

namespace brisklet::platform::qt {

class BrowserWindow;

// An "InternetExplorer.Application" object on Qt WebEngine: a hidden top-level browser window
// until made visible. When the window is closed the object is gone and every call throws
// PlatformError(kErrObjectGone). Make it with std::make_shared; Application() hands out the same
// object.
//
// Nothing a caller does to the window can reach the screen before the event loop runs again, and
// building the window, showing it and laying it out again for every size and bar costs several
// milliseconds. So the object keeps what callers set and hands it all to the window, in the order
// it was set (except that it is shown or hidden last), when the event loop next runs, building the
// window then if need be; reads answer
// with what was set, so every caller sees its own values at once. A value that is refused is
// still refused at the call.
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

  // The window behind the object, built now if need be, for tests and screenshots; nullptr once
  // it is gone. It shows what was set once the event loop has run.
  BrowserWindow* window() const;

 private:
  enum class Member {
    Visible,
    Address,
    Width,
    Height,
    Top,
    Left,
    FullScreen,
    MenuBar,
    ToolBar,
    StatusBar,
    Resizable
  };
  // One setting a caller made that the window has not seen yet.
  struct Change {
    Member member;
    int value = 0;
    QUrl address;
  };

  bool gone() const;
  void checkLive() const;
  // The last value set of member that the window has not seen yet.
  const Change* unseen(Member member) const;
  void change(Change change);
  void realise();
  void apply(BrowserWindow& window, const Change& change);

  mutable QPointer<BrowserWindow> window_;
  mutable bool built_ = false;
  // In the order they were made: the window goes through them as if each had reached it at once.
  std::vector<Change> changes_;
};

}  // namespace brisklet::platform::qt
