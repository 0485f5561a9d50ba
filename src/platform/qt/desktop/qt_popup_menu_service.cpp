#include "platform/qt/desktop/qt_popup_menu_service.h"

#include <QMenu>

#include "platform/form.h"
#include "platform/platform_error.h"
#include "platform/qt/controls/popup_placement.h"
#include "platform/qt/controls/qt_menu_item.h"

namespace brisklet::platform::qt {

void QtPopupMenuService::PopupMenu(Form& form, const std::string& menuName) {
  auto* item = dynamic_cast<QtMenuItem*>(&form.menuItem(menuName));
  if (item == nullptr || item->menu() == nullptr) {
    throw PlatformError(kErrInvalidProcedureCall, "The menu has no items to show");
  }
  QMenu* menu = item->menu();
  // Qt 6.4 hands a widget's X11 window type to its window only once that window exists, and
  // a menu's comes into being at its first pop-up, after QMenu has said its type: the menu
  // would be a normal window to the window manager or compositor (XWayland's too). Made now
  // and said again, it is a pop-up menu; elsewhere the attribute does nothing.
  menu->winId();
  menu->setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu, false);
  menu->setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu, true);
  menu->popup(PopupPlacement::point());
}

}  // namespace brisklet::platform::qt
