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
};

}  // namespace brisklet::platform::qt
