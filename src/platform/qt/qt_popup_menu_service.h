#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

// Shows the items of a form's menu as a QMenu at the mouse pointer and waits in exec(): a chosen
// item runs its onClick before PopupMenu returns; dismissing the menu runs nothing.
class QtPopupMenuService : public PopupMenuService {
 public:
  void PopupMenu(Form& form, const std::string& menuName) override;
};

}  // namespace brisklet::platform::qt
