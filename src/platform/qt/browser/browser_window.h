#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <optional>

class QAction;
class QCloseEvent;
class QEvent;
class QLineEdit;
class QProgressBar;
class QToolBar;
class QWebEngineView;

namespace brisklet::platform::qt {

class FrameWatch;

// The top-level window behind a browser automation object: a menu bar, a tool bar with the
// address, a status bar, and a web view on the program's off-the-record profile, which keeps
// nothing on disk. The web engine is heavy, so the view is made on first need: a window that was
// never shown or navigated costs a few plain widgets. A navigation starts when the event loop
// next runs, so a command that sets up the window does not wait for the engine. Closing the
// window deletes it.
class BrowserWindow : public QMainWindow {
 public:
  BrowserWindow();
  ~BrowserWindow() override;

  // True once the user (or code) closed the window; it is then about to be deleted.
  bool isClosed() const { return closed_; }

  void showWindow();
  void navigate(const QUrl& url);
  QUrl location() const;

  // The outer window, frame included, in pixels: its size and the place of its top left corner,
  // with or without a window manager, before or after the window is shown. Until the manager has
  // framed the window, what was asked for; in full screen, the screen.
  void setOuterWidth(int pixels);
  void setOuterHeight(int pixels);
  void setOuterLeft(int pixels);
  void setOuterTop(int pixels);
  QRect outerGeometry() const;

  void setMenuBarShown(bool on);
  bool menuBarShown() const;
  void setToolBarShown(bool on);
  bool toolBarShown() const;
  void setStatusBarShown(bool on);
  bool statusBarShown() const;
  void setResizable(bool on);
  bool isResizable() const { return resizable_; }
  // Full screen is the window manager's full-screen state; a window that is not resizable takes
  // it all the same.
  void setFullScreenState(bool on);

  QToolBar* navigationBar() const { return toolBar_; }
  QLineEdit* addressField() const { return address_; }
  QProgressBar* progressBar() const { return progress_; }
  // The web view, made now if it does not exist yet.
  QWebEngineView* view();
  bool hasView() const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  void buildToolBar();
  void buildStatusBar();
  void connectView();
  void showAddress(const QUrl& url);
  void loadRequested();
  void startQueuedLoad();
  // Puts the window where callers asked, as far as its frame is known; what was asked stays
  // until the window is on the screen, and is put right then.
  void applyWantedGeometry();
  void updateSizeConstraints();

  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* reload_ = nullptr;
  QAction* stop_ = nullptr;
  QAction* home_ = nullptr;
  QAction* close_ = nullptr;
  QAction* statusBarToggle_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLineEdit* address_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPointer<QWebEngineView> view_;  // the program's end may delete it first
  QUrl requested_;
  bool loadQueued_ = false;
  // The outer geometry asked for and not yet put right with the window's frame known.
  std::optional<int> wantedWidth_;
  std::optional<int> wantedHeight_;
  std::optional<int> wantedLeft_;
  std::optional<int> wantedTop_;
  FrameWatch* frame_ = nullptr;
  // A window shown without a place of its own goes where the program puts new windows.
  bool placeAsked_ = false;
  bool placed_ = false;
  bool resizable_ = true;
  bool closed_ = false;
};

}  // namespace brisklet::platform::qt
