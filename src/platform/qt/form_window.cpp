/*
 * Passes a form window's resizes and close requests to the two callbacks given at construction,
 * which are called untested and so must both be set.
 */
#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <utility>

#include "platform/qt/qt_app_services.h"

namespace brisklet::platform::qt {

FormWindow::FormWindow(std::function<void()> onResized, std::function<bool()> onCloseRequested)
    : onResized_(std::move(onResized)), onCloseRequested_(std::move(onCloseRequested)) {}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  onResized_();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // While the program ends, the callback is not even asked.
  if (QtAppServices::IsEnding() || onCloseRequested_()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace brisklet::platform::qt
