#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

class QtAppServices : public AppServices {
 public:
  // Hides every window and leaves the event loop; from here on closing a window runs no unload.
  void End() override;
  // The process id: a positive number that stays the same for the whole run.
  std::int32_t InstanceHandle() const override;

  static bool IsEnding();
  // True while a window of the program is shown: one the user can see and close.
  static bool AnyWindowLeft();
  // Ends the program when, once the event loop next runs, no window of it is shown any more.
  static void EndIfNoWindowLeft();
};

}  // namespace brisklet::platform::qt
