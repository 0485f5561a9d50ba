#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace brisklet::fakes {

// Each PopupMenu call takes the next scripted pick: the name of the menu item to choose (its
// onClick runs before the call returns) or "" to dismiss the menu. With no pick left the menu
// is dismissed. Records the menu names asked for.
class FakePopupMenu : public platform::PopupMenuService {
 public:
  void PopupMenu(platform::Form& form, const std::string& menuName) override;

  std::deque<std::string> picks;
  std::vector<std::string> menusShown;
};

}  // namespace brisklet::fakes
