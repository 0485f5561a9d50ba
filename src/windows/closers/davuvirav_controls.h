#pragma once

#include "platform/control.h"

namespace brisklet::platform {
class Form;
}

namespace brisklet::windows::closers {

// The closers window's controls, resolved once each time the window loads (the form builds
// its controls afresh on every load). The handlers reach every control through this view, so a
// misspelt name fails at once when the window loads, not when a handler first runs.
struct DavuviravControls {
  // Looks every control up by its name in the loaded form; a missing name is a logic_error.
  explicit DavuviravControls(platform::Form& form);

  platform::CheckBox& chkCloseWindow;
  platform::CheckBox& chkClosewindowbtn;
  platform::CheckBox& chkCloseTimer;
  platform::CheckBox& chkWindowImage;
  platform::CheckBox& chkWindowAnywhere;
  platform::CheckBox& chkModernCode;
  platform::Label& lblInstruction;
  platform::CommandButton& cmdCopyCode1;
  platform::CommandButton& cmdCloseWindow;
  platform::TextBox& txtHTML1;
};

}  // namespace brisklet::windows::closers
