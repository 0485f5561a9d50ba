#include "platform/qt/controls/detail/click_filter.h"

#include <QMouseEvent>
#include <QWidget>
#include <utility>

namespace brisklet::platform::qt {

ClickFilter::ClickFilter(QObject* watched, std::function<void()> onClick)
    : QObject(watched), onClick_(std::move(onClick)) {
  watched->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the event before the widget drops it for being disabled; a disabled
  // control takes no click, by itself or through a disabled frame or window around it.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isEnabled()) {
    onClick_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brisklet::platform::qt
