#include "platform/qt/base/frame_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace brisklet::platform::qt {

FrameWatch::FrameWatch(QWidget* window, std::function<void()> onArrived,
                       std::function<void()> onFrameChanged)
    : QObject(window),
      window_(window),
      onArrived_(std::move(onArrived)),
      onFrameChanged_(std::move(onFrameChanged)) {
  window_->installEventFilter(this);
}

QSize FrameWatch::frameExtra() const { return extra_; }

QSize FrameWatch::measuredExtra() const {
  return window_->frameGeometry().size() - window_->size();
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        // The native window exists from here on; it may be a new one after a hide.
        if (window_->windowHandle() != handle_) {
          if (handle_ != nullptr) handle_->removeEventFilter(this);
          handle_ = window_->windowHandle();
          if (handle_ != nullptr) handle_->installEventFilter(this);
        }
        frameMayHaveChanged();
        break;
      case QEvent::Hide:
        onScreen_ = false;
        break;
      case QEvent::Move:
      case QEvent::Resize:
        frameMayHaveChanged();
        break;
      default:
        break;
    }
  } else if (watched == handle_ && event->type() == QEvent::Expose && !onScreen_ &&
             handle_->isExposed() && window_->isVisible()) {
    onScreen_ = true;
    extra_ = measuredExtra();
    onArrived_();
  }
  return false;
}

void FrameWatch::frameMayHaveChanged() {
  // Some platforms know the frame as soon as the window is shown, X11 only once the manager
  // has framed it; a hidden window reports none.
  if (!window_->isVisible() || measuredExtra() == extra_) return;
  extra_ = measuredExtra();
  if (onFrameChanged_) onFrameChanged_();
}

}  // namespace brisklet::platform::qt
