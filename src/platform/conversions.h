#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brisklet::platform {

// Text to a signed 16-bit whole number: blanks around allowed, decimal or "&H"/"&O" notation,
// a fraction rounded to the nearest, a half to the even neighbour. Throws PlatformError
// (kErrTypeMismatch for a non-number, kErrOverflow outside -32768..32767).
std::int16_t ToInt16(std::string_view text);

// Half-to-even rounding of a value to a 32-bit integer; throws PlatformError(kErrOverflow)
// outside the range.
std::int32_t RoundToInt32(double value);

// True when the text reads as a number: blanks around, an optional sign, digits with an optional
// decimal point, an optional exponent.
bool IsNumeric(std::string_view text);

// The number a text starts with (leading blanks skipped; no number gives 0).
double LeadingNumber(std::string_view text);

// Removes leading and trailing space characters (only the space, not tabs).
std::string TrimSpaces(std::string_view text);

}  // namespace brisklet::platform
