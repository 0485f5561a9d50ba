/*
 * Turns calls on a browser object into calls on one BrowserWindow. They go through liveWindow(),
 * which relies on window() to build the window once and to tell a closed or deleted one from a
 * usable one, and throws for the latter. Setters that take a length fetch the window before
 * converting it, so a gone window is reported ahead of a bad value. Sizes and positions are read
 * from the outer frame, not the client area.
 */
#include "platform/qt/qt_browser_object.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "platform/browser_length.h"
#include "platform/platform_error.h"
#include "platform/qt/browser_window.h"

namespace brisklet::platform::qt {
namespace {

// Widths and heights come through here and may be 0 but not negative. setTop and setLeft call
// LengthToPixels directly, so negative coordinates pass.
int sizeInPixels(const Length& length) {
  const int pixels = LengthToPixels(length);
  if (pixels < 0) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  return pixels;
}

}  // namespace

QtBrowserObject::QtBrowserObject() = default;

QtBrowserObject::~QtBrowserObject() {
  // The QPointer reads null once something else has deleted the window, so it is not deleted
  // twice. Widgets need a living application object; without one nothing is deleted.
  if (window_ != nullptr && !window_->isClosed() && !window_->isVisible() &&
      QCoreApplication::instance() != nullptr) {
    delete window_.data();
  }
}

BrowserWindow* QtBrowserObject::window() const {
  if (!built_) {
    // Never reset, so a deleted window is not replaced by a fresh one on the next call.
    built_ = true;
    window_ = new BrowserWindow;
  }
  return window_ != nullptr && !window_->isClosed() ? window_.data() : nullptr;
}

BrowserWindow& QtBrowserObject::liveWindow() const {
  BrowserWindow* w = window();
  if (w == nullptr) {
    throw PlatformError(kErrObjectGone, "The object invoked has disconnected from its clients");
  }
  return *w;
}

std::shared_ptr<BrowserObject> QtBrowserObject::Application() {
  // Called for its check alone: it throws when the window is gone.
  liveWindow();
  return shared_from_this();
}

bool QtBrowserObject::Visible() const { return liveWindow().isVisible(); }

void QtBrowserObject::setVisible(bool visible) {
  BrowserWindow& w = liveWindow();
  if (visible) {
    w.showWindow();
  } else {
    w.hide();
  }
}

void QtBrowserObject::Navigate(const std::string& url) {
  BrowserWindow& w = liveWindow();
  // fromUserInput completes loosely typed text, such as a host name without a scheme. An empty
  // text gives an invalid URL and is refused below.
  const QUrl target = QUrl::fromUserInput(QString::fromStdString(url));
  if (!target.isValid()) {
    throw PlatformError(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  w.navigate(target);
}

std::string QtBrowserObject::LocationURL() const {
  return liveWindow().location().toString().toStdString();
}

int QtBrowserObject::Width() const { return liveWindow().frameGeometry().width(); }

void QtBrowserObject::setWidth(const Length& pixels) {
  BrowserWindow& w = liveWindow();
  w.setOuterWidth(sizeInPixels(pixels));
}

int QtBrowserObject::Height() const { return liveWindow().frameGeometry().height(); }

void QtBrowserObject::setHeight(const Length& pixels) {
  BrowserWindow& w = liveWindow();
  w.setOuterHeight(sizeInPixels(pixels));
}

int QtBrowserObject::Top() const { return liveWindow().frameGeometry().top(); }

void QtBrowserObject::setTop(const Length& pixels) {
  BrowserWindow& w = liveWindow();
  w.setOuterTop(LengthToPixels(pixels));
}

int QtBrowserObject::Left() const { return liveWindow().frameGeometry().left(); }

void QtBrowserObject::setLeft(const Length& pixels) {
  BrowserWindow& w = liveWindow();
  w.setOuterLeft(LengthToPixels(pixels));
}

bool QtBrowserObject::FullScreen() const { return liveWindow().isFullScreen(); }

void QtBrowserObject::setFullScreen(bool on) { liveWindow().setFullScreenState(on); }

bool QtBrowserObject::MenuBar() const { return liveWindow().menuBarShown(); }

void QtBrowserObject::setMenuBar(bool on) { liveWindow().setMenuBarShown(on); }

bool QtBrowserObject::ToolBar() const { return liveWindow().toolBarShown(); }

void QtBrowserObject::setToolBar(bool on) { liveWindow().setToolBarShown(on); }

bool QtBrowserObject::StatusBar() const { return liveWindow().statusBarShown(); }

void QtBrowserObject::setStatusBar(bool on) { liveWindow().setStatusBarShown(on); }

bool QtBrowserObject::Resizable() const { return liveWindow().isResizable(); }

void QtBrowserObject::setResizable(bool on) { liveWindow().setResizable(on); }

}  // namespace brisklet::platform::qt
