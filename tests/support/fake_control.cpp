/*
 * Numbers the fake controls from 1 upwards with one counter for the whole process.
 */
#include "support/fake_control.h"

namespace brisklet::fakes {

std::int32_t NextFakeHandle() {
  static std::int32_t last = 0;
  return ++last;
}

}  // namespace brisklet::fakes
