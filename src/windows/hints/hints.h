#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/form_design.h"
#include "platform/tooltip_windows.h"

namespace brisklet::windows::hints {

// The hint of the design's control of that name (its row's hint); the name is compared exactly,
// case included, and a name without a hint gives the empty text.
std::string HintText(const platform::FormDesign& design, std::string_view name);

// The generator window's mouse-over hints: a balloon tooltip window of its own for every control
// that has a window handle, its handle kept in the control's Tag, saying the hint of the
// control's row in the window's design.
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
