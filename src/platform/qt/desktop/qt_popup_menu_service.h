#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

// Shows the items of a form's menu as a QMenu at the mouse pointer (below the control when it
// was worked from the keyboard) and returns while the menu stays open: choosing an item later
// runs its onClick from the event loop; dismissing the menu runs nothing.
//
// The menu has no event loop of its own. One inside the handler that opened it would run every
// other event, a close of the window among them, while that handler and the control it belongs
// to are still on the stack; an unloaded form closes its menus instead.
class QtPopupMenuService : public PopupMenuService {
 public:
  void PopupMenu(Form& form, const std::string& menuName) override;
};

}  // namespace brisklet::platform::qt
