/*
 * One anchor widget, shared by all callers, decides where menus open; nested Below objects restore
 * the previous one as they end.
 */
#include "platform/qt/controls/popup_placement.h"

#include <QCursor>

namespace brisklet::platform::qt {
namespace {

QPointer<QWidget>& anchor() {
  static QPointer<QWidget> widget;
  return widget;
}

}  // namespace

PopupPlacement::Below::Below(QWidget* widget) : previous_(anchor()) { anchor() = widget; }

PopupPlacement::Below::~Below() { anchor() = previous_; }

QPoint PopupPlacement::point() {
  // A widget destroyed meanwhile reads as null here.
  if (const QWidget* widget = anchor().data()) {
    return widget->mapToGlobal(QPoint(0, widget->height()));
  }
  return QCursor::pos();
}

}  // namespace brisklet::platform::qt
