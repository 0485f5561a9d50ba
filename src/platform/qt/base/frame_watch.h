#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>

class QWidget;
class QWindow;

namespace brisklet::platform::qt {

// Tells the owner of a top-level widget when the window is on the screen: the first exposure
// after each show. Under an X11 window manager the window is framed after show() returns, so
// its outer size (frame included) is right only from then on; whatever depends on it waits for
// this. Every change of the frame's size is told too: the frame becoming known, on platforms
// that know it at show, or the manager drawing another decoration.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* window, std::function<void()> onArrived,
             std::function<void()> onFrameChanged = {});

  bool isOnScreen() const { return onScreen_; }
  // The frame's size minus the client's, as last seen while the window was shown: zero until
  // the frame is known.
  QSize frameExtra() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize measuredExtra() const;
  void frameMayHaveChanged();

  QWidget* window_;
  QPointer<QWindow> handle_;
  std::function<void()> onArrived_;
  std::function<void()> onFrameChanged_;
  QSize extra_{0, 0};
  bool onScreen_ = false;
};

}  // namespace brisklet::platform::qt
