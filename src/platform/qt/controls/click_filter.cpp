/*
 * Reports left-button releases on one object to a callback, before the object handles them itself.
 */
#include "platform/qt/controls/click_filter.h"

#include <QMouseEvent>
#include <utility>

namespace brisklet::platform::qt {

ClickFilter::ClickFilter(QObject* watched, std::function<void()> onClick)
    : QObject(watched), onClick_(std::move(onClick)) {
  // The watched object is also the parent, so the filter is destroyed with it.
  watched->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    onClick_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brisklet::platform::qt
