#pragma once

#include <cstdint>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/tooltip_windows.h"

namespace brisklet::windows::hints {

// The generator window's mouse-over hints: a balloon tooltip window of its own for every
// control that has a window handle, its handle kept in the control's Tag.
class Hints {
 public:
  Hints(platform::Form& window, platform::TooltipWindows& tooltips, platform::AppServices& app);

  // The Click handler of the "Hints" box.
  void chkHints_Click();
  // Creates (on) or destroys (off) the tooltips of every control with a window handle. Off
  // leaves the old numbers in Tag, so switching off twice destroys each number twice.
  void SetHints(bool on);
  bool HasWindowHandle(platform::Control& control);
  std::int32_t CreateHintTip(platform::Control& control);
  void DestroyHintTip(std::int32_t handle);

 private:
  platform::Form& window_;
  platform::TooltipWindows& tooltips_;
  platform::AppServices& app_;
};

}  // namespace brisklet::windows::hints
