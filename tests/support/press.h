#pragma once

#include <string_view>

namespace brisklet::platform {
class Form;
}

namespace brisklet::support {

// Clicks a control of a shown window built by the Qt layer, as the user would: a mouse click on
// its widget (on the box of a check box or option button, in the text area of a text box) or,
// for a menu item, its action triggered as choosing it from the menu does. The control's own
// wiring then runs its handler. Throws std::logic_error when the control is disabled, since no
// click reaches it then, or when it has nothing to click.
void Press(platform::Form& form, std::string_view name);

}  // namespace brisklet::support
