#include "platform/platform_error.h"

namespace brisklet::platform {

PlatformError::PlatformError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

void passOver(const std::function<void()>& step) {
  try {
    step();
  } catch (const PlatformError&) {
    // The step is skipped; the command goes on with the next one.
  }
}

}  // namespace brisklet::platform
