/*
 * Converts text to numbers, and decodes, folds and trims characters. The whole-number conversions
 * trim blanks, try the "&H" and "&O" notation, then require a decimal number that fills the text,
 * round it and check its range; LeadingNumber instead takes the longest numeric start.
 * decimalLength must accept a text before decimalValue reads it, since the latter does not check
 * the form. Bad form is thrown as a type mismatch, a value out of range as an overflow.
 */
#include "platform/conversions.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <limits>
#include <optional>

#include "platform/platform_error.h"

namespace brisklet::platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentLetter(char c) { return c == 'e' || c == 'E'; }

[[noreturn]] void throwTypeMismatch() { throw PlatformError(kErrTypeMismatch, "Type mismatch"); }
[[noreturn]] void throwOverflow() { throw PlatformError(kErrOverflow, "Overflow"); }

std::string_view skipLeadingBlanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  return text.substr(start);
}

std::string_view trimBlanks(std::string_view text) {
  text = skipLeadingBlanks(text);
  std::size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

// Length of the decimal number the text starts with, 0 when it starts with none. An exponent
// without digits ("1e") is not part of the number.
std::size_t decimalLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && isSign(text[i])) ++i;
  // Counts digits on both sides of the point, so "5." and ".5" are numbers while "." and "+" are
  // not.
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && isExponentLetter(text[i])) {
    std::size_t j = i + 1;
    if (j < text.size() && isSign(text[j])) ++j;
    const std::size_t exponentDigits = j;
    while (j < text.size() && isDigit(text[j])) ++j;
    // The exponent joins the number only when digits follow: "2e+" has length 1, "2e+3" length 4.
    if (j > exponentDigits) i = j;
  }
  return i;
}

// from_chars leaves its result alone when the value is out of range; the place of the first
// significant digit, moved by the exponent, tells an overflow from an underflow.
bool overflowsRatherThanUnderflows(std::string_view unsignedNumber) {
  long integerDigits = 0;
  long zerosAfterPoint = 0;
  bool afterPoint = false;
  bool significant = false;
  std::size_t i = 0;
  for (; i < unsignedNumber.size() && !isExponentLetter(unsignedNumber[i]); ++i) {
    const char c = unsignedNumber[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!significant && c == '0') {
      if (afterPoint) ++zerosAfterPoint;
    } else {
      significant = true;
      if (!afterPoint) ++integerDigits;
    }
  }
  // Power of ten of the first significant digit: "1e400" gives 0 and, with its exponent, 400, an
  // overflow; "0.01e-400" gives -2 and then -402, an underflow.
  const long firstDigitPower = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
  long exponent = 0;
  bool negativeExponent = false;
  if (i < unsignedNumber.size()) {
    ++i;
    if (i < unsignedNumber.size() && isSign(unsignedNumber[i])) {
      negativeExponent = unsignedNumber[i] == '-';
      ++i;
    }
    constexpr long kFarBeyondAnyDouble = 100000;
    // Stops adding digits once the exponent is large enough to decide, so a long row of them
    // cannot overflow the long.
    for (; i < unsignedNumber.size() && exponent < kFarBeyondAnyDouble; ++i) {
      exponent = exponent * 10 + (unsignedNumber[i] - '0');
    }
  }
  return firstDigitPower + (negativeExponent ? -exponent : exponent) > 0;
}

// The value of a text that decimalLength accepted whole. Infinite when beyond a double.
double decimalValue(std::string_view number) {
  const bool negative = number.front() == '-';
  // from_chars takes no leading plus, and the overflow test expects an unsigned number, so the
  // sign is removed here and applied at the end.
  if (isSign(number.front())) number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    value = overflowsRatherThanUnderflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

double roundHalfToEven(double value) {
  // Halving first makes the tie fall on an even result: 2.5 becomes 1.25, rounds to 1 and gives 2;
  // 3.5 becomes 1.75, rounds to 2 and gives 4.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

// "&H1F" or "&O17" (either letter case). Up to &HFFFF the digits are a 16-bit pattern, beyond
// that a 32-bit one, as the old toolkit read such literals.
std::optional<std::int32_t> radixValue(std::string_view text) {
  // An empty result means the text is not in this notation and the caller should try decimal; bad
  // digits after the prefix throw instead.
  if (text.size() < 2 || text[0] != '&') return std::nullopt;
  int radix = 0;
  if (text[1] == 'H' || text[1] == 'h') radix = 16;
  if (text[1] == 'O' || text[1] == 'o') radix = 8;
  if (radix == 0) return std::nullopt;
  const std::string_view digits = text.substr(2);
  if (digits.empty()) throwTypeMismatch();
  std::uint32_t pattern = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), pattern, radix);
  if (result.ec == std::errc::result_out_of_range) throwOverflow();
  // The end pointer must reach the end of the text, or "&H1G" would pass as 1.
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) throwTypeMismatch();
  // The 16-bit pattern keeps its sign: "&HFFFF" is -1, while "&H10000" is 65536.
  if (pattern <= 0xFFFF) return static_cast<std::int16_t>(pattern);
  return static_cast<std::int32_t>(pattern);
}

template <class Whole>
Whole checkedWhole(double value) {
  // Written as a negated range test so that NaN fails too, as does the infinity from decimalValue.
  // It must precede the cast, which is undefined for a value that does not fit.
  if (!(value >= std::numeric_limits<Whole>::min() && value <= std::numeric_limits<Whole>::max())) {
    throwOverflow();
  }
  return static_cast<Whole>(value);
}

// A text read as a whole number of the given width: radix notation, or a decimal number rounded
// half to even.
template <class Whole>
Whole toWhole(std::string_view text) {
  const std::string_view number = trimBlanks(text);
  // The range is checked here as well, because "&H10000" fits 32 bits but not 16.
  if (const auto radix = radixValue(number)) return checkedWhole<Whole>(*radix);
  if (number.empty() || decimalLength(number) != number.size()) throwTypeMismatch();
  // Rounding comes before the range check: for 16 bits "32767.4" gives 32767, but "32767.5" rounds
  // to 32768 and overflows.
  return checkedWhole<Whole>(roundHalfToEven(decimalValue(number)));
}

}  // namespace

std::int16_t ToInt16(std::string_view text) { return toWhole<std::int16_t>(text); }

std::int32_t ToInt32(std::string_view text) { return toWhole<std::int32_t>(text); }

std::int32_t RoundToInt32(double value) {
  return checkedWhole<std::int32_t>(roundHalfToEven(value));
}

// Covers decimal numbers only: "&H1F" gives false although ToInt32 accepts it, and so does
// "1e999", which is beyond a double.
bool IsNumeric(std::string_view text) {
  const std::string_view number = trimBlanks(text);
  return !number.empty() && decimalLength(number) == number.size() &&
         std::isfinite(decimalValue(number));
}

// Ignores whatever follows the number: " 12px" gives 12, and "px" or an empty text gives 0.
double LeadingNumber(std::string_view text) {
  const std::string_view rest = skipLeadingBlanks(text);
  const std::size_t length = decimalLength(rest);
  if (length == 0) return 0;
  const double value = decimalValue(rest.substr(0, length));
  if (!std::isfinite(value)) throwOverflow();
  return value;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string points;
  points.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start
    // one.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    char32_t point = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
    // Settles that the whole sequence lies inside the text before the loop reads its further
    // bytes.
    bool valid = length != 0 && i + length <= utf8.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next >> 6) == 0x2;
      point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && point >= kSmallest[length] && point <= 0x10FFFF &&
            (point < 0xD800 || point > 0xDFFF);
    if (!valid) {
      // An undecodable byte becomes a lone surrogate, 0xFF for instance U+DCFF. Decoded text
      // cannot contain surrogates, so it matches no real character. Just one byte is passed over,
      // and decoding resumes at the next.
      points += static_cast<char32_t>(0xDC00 + lead);
      ++i;
      continue;
    }
    points += point;
    i += length;
  }
  return points;
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  // The C.UTF-8 locale carries the Unicode case mappings and is built into the C library.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  // Without the locale, characters beyond ASCII stay as they are and so compare by exact case.
  if (kUnicode == locale_t{} || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return c;
  const auto wide = static_cast<wint_t>(c);
  // Going through upper case first brings together letters that share a capital: both "ς" and "σ"
  // become "Σ" and then "σ".
  return static_cast<char32_t>(towlower_l(towupper_l(wide, kUnicode), kUnicode));
}

// Removes the space character alone, unlike trimBlanks, which also takes tabs; a text of nothing
// but spaces becomes empty.
std::string TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace brisklet::platform
