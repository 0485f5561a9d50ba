/*
 * Looks up a form's menu item by name and opens its submenu as a pop-up, without waiting for a
 * choice.
 */
#include "platform/qt/desktop/qt_popup_menu_service.h"

#include <QMenu>

#include "platform/form.h"
#include "platform/platform_error.h"
#include "platform/qt/controls/popup_placement.h"
#include "platform/qt/controls/qt_menu_item.h"

namespace brisklet::platform::qt {

void QtPopupMenuService::PopupMenu(Form& form, const std::string& menuName) {
  auto* item = dynamic_cast<QtMenuItem*>(&form.menuItem(menuName));
  // An item that exists but has no submenu is refused here as well.
  if (item == nullptr || item->menu() == nullptr) {
    throw PlatformError(kErrInvalidProcedureCall, "The menu has no items to show");
  }
  item->menu()->popup(PopupPlacement::point());
}

}  // namespace brisklet::platform::qt
