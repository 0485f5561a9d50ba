/*
 * Logs the menu name, then plays one scripted choice through the form's own menu item.
 */
#include "support/fake_popup_menu.h"

#include "platform/form.h"

namespace brisklet::fakes {

void FakePopupMenu::PopupMenu(platform::Form& form, const std::string& menuName) {
  menusShown.push_back(menuName);
  if (picks.empty()) {
    return;
  }
  // Copied and removed before the handler runs, so a handler that opens another menu takes the
  // next pick.
  const std::string pick = picks.front();
  picks.pop_front();
  if (pick.empty()) {
    return;
  }
  platform::MenuItem& item = form.menuItem(pick);
  if (item.onClick) {
    item.onClick();
  }
}

}  // namespace brisklet::fakes
