/*
 * Passes size changes and close requests of a form's window to callbacks, with FrameWatch telling
 * when the window is on the screen; once retired, it reports no size and refuses closes unless the
 * program is ending.
 */
#include "platform/qt/forms/detail/form_window.h"

#include <QCloseEvent>
#include <utility>

#include "platform/qt/base/frame_watch.h"
#include "platform/qt/desktop/qt_app_services.h"

namespace brisklet::platform::qt {

FormWindow::FormWindow(std::function<void()> onResized, std::function<bool()> onCloseRequested,
                       std::function<void()> onArrived)
    : onResized_(std::move(onResized)), onCloseRequested_(std::move(onCloseRequested)) {
  frame_ = new FrameWatch(
      this,
      [this, onArrived = std::move(onArrived)] {
        if (retired_) return;
        reportSize(true);
        if (onArrived) onArrived();
      },
      [this] {
        if (frame_->isOnScreen()) reportSize(false);
      });
}

void FormWindow::reportSize(bool always) {
  const QSize outer = frameGeometry().size();
  if (retired_ || (!always && outer == reported_)) return;
  // Stored before the callback, so a nested report from within onResized_ is compared with this
  // size, not the older one.
  reported_ = outer;
  onResized_();
}

void FormWindow::retire() { retired_ = true; }

bool FormWindow::isOnScreen() const { return frame_->isOnScreen(); }

QSize FormWindow::frameExtra() const { return frame_->frameExtra(); }

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (frame_->isOnScreen()) reportSize(false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The order matters: an ending program closes without asking, and a retired window does not call
  // onCloseRequested_.
  if (QtAppServices::IsEnding() || (!retired_ && onCloseRequested_())) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace brisklet::platform::qt
