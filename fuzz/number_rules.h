#pragma once

#include <cstddef>
#include <string_view>

namespace brisklet::fuzz {

// The rules for numbers in text, read on their own so the fuzz targets do not check the
// conversions against themselves.

// A blank around a number: the space or the tab.
bool IsBlank(char c);

// Length of the longest start of `text` that reads as a decimal number: a sign, digits with at
// most one point and at least one digit, then an exponent only when it has digits.
std::size_t NumberPrefix(std::string_view text);

// The value of a text NumberPrefix accepts whole, correctly rounded (strtod); infinite beyond a
// double.
double DecimalValue(std::string_view number);

// The number a text starts with after its leading blanks; 0 when it starts with none.
double LeadingValue(std::string_view text);

}  // namespace brisklet::fuzz
