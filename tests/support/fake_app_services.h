#pragma once

#include <cstdint>

#include "platform/dialogs.h"

namespace brisklet::fakes {

// Counts End() calls instead of ending the test; hands out a settable instance handle.
class FakeAppServices : public platform::AppServices {
 public:
  void End() override;
  std::int32_t InstanceHandle() const override;

  int endCalls = 0;
  std::int32_t instanceHandle = 0x400000;
};

}  // namespace brisklet::fakes
