#pragma once

#include <cstdint>

#include "platform/browser.h"

namespace brisklet::platform {

// A browser length in whole pixels, converted as the old toolkit converts a value for a
// whole-number property: a text must read as a number (blanks around allowed, decimal with an
// optional exponent, or "&H"/"&O" notation) and throws PlatformError(kErrTypeMismatch)
// otherwise; a fraction is rounded to the nearest, a half to the even neighbour; a value outside
// the 32-bit range throws PlatformError(kErrOverflow).
std::int32_t LengthToPixels(const Length& length);

}  // namespace brisklet::platform
