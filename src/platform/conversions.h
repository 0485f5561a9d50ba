#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brisklet::platform {

// The number texts below are read the same way everywhere, independent of the locale: blanks
// are spaces and tabs, the decimal point is ".", the exponent letter is "e" or "E".

// Text to a signed 16-bit whole number: blanks around allowed, decimal notation (sign, digits,
// optional point and fraction, optional exponent: "1e3" is 1000) or "&H"/"&O" notation
// (hexadecimal, octal; up to &HFFFF the digits are a 16-bit pattern, so "&HFFFF" is -1). A
// fraction is rounded to the nearest, a half to the even neighbour. Throws PlatformError
// (kErrTypeMismatch for a non-number, kErrOverflow outside -32768..32767).
std::int16_t ToInt16(std::string_view text);

// The same reading of a text for a 32-bit whole number; kErrOverflow outside its range.
std::int32_t ToInt32(std::string_view text);

// Half-to-even rounding of a value to a 32-bit integer; throws PlatformError(kErrOverflow)
// outside the range or for a value that is not a number.
std::int32_t RoundToInt32(double value);

// True when the text reads as a decimal number: blanks around, an optional sign, digits with an
// optional decimal point, an optional exponent, and a value a double can hold. Deliberately
// refused: "&H"/"&O" notation, thousands separators and currency signs. The windows write an
// accepted answer as typed into JavaScript, where none of those forms would be a number.
bool IsNumeric(std::string_view text);

// The decimal number a text starts with, after leading blanks ("12px" is 12, " -3.5e1x" is
// -35); a text that does not start with a number gives 0, and so does "&H" notation. A number
// too large for a double throws PlatformError(kErrOverflow).
double LeadingNumber(std::string_view text);

// The characters of a UTF-8 text, one code point each. A byte that does not belong to a valid
// UTF-8 sequence stands for itself as 0xDC00 + byte (a value no decoded character takes), so
// texts with broken bytes still compare character by character and never equal a real letter.
std::u32string CodePoints(std::string_view utf8);

// The case-folded form of a character, so that two characters that differ only in letter case
// fold alike: the lower-case form of its upper-case form, by the Unicode simple case mappings
// ("Ä" and "ä" give "ä", "Σ", "σ" and "ς" give "σ"). Not locale-dependent.
char32_t FoldCase(char32_t c);

// Removes leading and trailing space characters (only the space, not tabs).
std::string TrimSpaces(std::string_view text);

}  // namespace brisklet::platform
