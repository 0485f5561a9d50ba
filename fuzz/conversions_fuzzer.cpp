// The platform's text-to-number conversions against their rules, with any bytes as the text.
// The expected results come from a reading of the rules written here on its own (strtod for the
// value, the floating-point environment's half-to-even rounding), not from the code under test.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "number_rules.h"
#include "platform/conversions.h"
#include "platform/platform_error.h"

namespace brisklet::fuzz {
namespace {

// Narrows the view from both ends without copying, so the result points into the caller's bytes.
std::string_view trimmedOfBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// When `value` is set, both error numbers stay 0; an `otherError` of 0 means that no second number
// is accepted.
struct Expected {
  std::optional<std::int16_t> value;  // empty: a PlatformError with one of the two numbers
  int error = 0;
  int otherError = 0;  // a second error number the rules allow for this text
};

// Takes a value already rounded. An infinity fails the range test and becomes an overflow, and the
// cast runs only on a value that fits.
Expected fromWhole(double whole) {
  if (whole >= -32768 && whole <= 32767) return {static_cast<std::int16_t>(whole)};
  return {std::nullopt, platform::kErrOverflow};
}

// "&H"/"&O": up to FFFF a 16-bit pattern, beyond it a 32-bit one that must fit 16 bits.
Expected radixExpected(std::string_view digits, int radix) {
  // A bare "&H" or "&O" is a mismatch, not a zero.
  if (digits.empty()) return {std::nullopt, platform::kErrTypeMismatch};
  std::uint64_t pattern = 0;
  bool overflow = false;
  for (char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= radix) {
      // Too many digits before the stray character: either complaint describes the text.
      return {std::nullopt, platform::kErrTypeMismatch,
              overflow ? platform::kErrOverflow : platform::kErrTypeMismatch};
    }
    // Once over 32 bits the pattern is no longer extended, so the 64-bit value cannot wrap. The
    // loop still runs on, because a stray character later changes which errors are allowed.
    if (!overflow) pattern = pattern * static_cast<std::uint64_t>(radix) + digit;
    if (pattern > 0xFFFFFFFFu) overflow = true;
  }
  if (overflow) return {std::nullopt, platform::kErrOverflow};
  // The bits are taken as they stand, sign included: "&HFFFF" gives -1 and "&H8000" gives -32768.
  if (pattern <= 0xFFFF) {
    return {static_cast<std::int16_t>(static_cast<std::uint16_t>(pattern))};
  }
  // "&HFFFF8000" becomes -32768 and fits, while "&H10000" is 65536 and overflows.
  const auto wide = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  return fromWhole(static_cast<double>(wide));
}

Expected toInt16Expected(std::string_view text) {
  const std::string_view number = trimmedOfBlanks(text);
  if (number.size() >= 2 && number[0] == '&') {
    if (number[1] == 'H' || number[1] == 'h') return radixExpected(number.substr(2), 16);
    if (number[1] == 'O' || number[1] == 'o') return radixExpected(number.substr(2), 8);
  }
  // The number must fill the trimmed text: "12abc" has a prefix of 2 out of 5 characters and is a
  // mismatch.
  if (number.empty() || NumberPrefix(number) != number.size()) {
    return {std::nullopt, platform::kErrTypeMismatch};
  }
  // The default rounding mode rounds a half to the even neighbour.
  return fromWhole(std::nearbyint(DecimalValue(number)));
}

// An empty `allowed` demands a normal return; a set one demands a PlatformError with that number
// or `also`. Require aborts rather than throws, so a failure inside the try block is not caught
// below.
template <typename Call>
void requireOnlyPlatformError(Call call, std::optional<int> allowed, std::optional<int> also,
                              std::string_view what) {
  try {
    call();
    Require(!allowed, what);
  } catch (const platform::PlatformError& error) {
    Require(allowed && (error.Number() == *allowed || (also && error.Number() == *also)), what);
  } catch (...) {
    Require(false, "no exception but PlatformError leaves a conversion");
  }
}

// Rounding comes before the range test: "2.5" gives 2, "-32768.5" gives -32768, but "32767.5"
// rounds to 32768 and must overflow.
void checkToInt16(std::string_view text) {
  const Expected expected = toInt16Expected(text);
  std::optional<std::int16_t> got;
  const std::optional<int> error =
      expected.value ? std::nullopt : std::optional<int>(expected.error);
  const std::optional<int> other =
      expected.otherError ? std::optional<int>(expected.otherError) : std::nullopt;
  requireOnlyPlatformError([&] { got = platform::ToInt16(text); }, error, other,
                           "ToInt16 throws exactly for a non-number or a value out of range");
  if (expected.value) Require(got == expected.value, "ToInt16 rounds half to even");
}

// "1e999" has the form of a number but is infinite as a double, so it counts as not numeric. A
// radix text such as "&H10" is not numeric either, though ToInt16 takes it.
void checkIsNumeric(std::string_view text) {
  const std::string_view number = trimmedOfBlanks(text);
  const bool numeric = !number.empty() && NumberPrefix(number) == number.size() &&
                       std::isfinite(DecimalValue(number));
  bool got = false;
  requireOnlyPlatformError([&] { got = platform::IsNumeric(text); }, std::nullopt, std::nullopt,
                           "IsNumeric never throws");
  Require(got == numeric, "IsNumeric accepts exactly a number with blanks around");
}

// A NaN fails both comparisons and so expects the overflow error. The cast to 32 bits happens only
// when `fits` holds, as it would be undefined for other values.
void checkRoundToInt32(double value) {
  const double whole = std::nearbyint(value);
  const bool fits = whole >= -2147483648.0 && whole <= 2147483647.0;
  std::int32_t got = 0;
  requireOnlyPlatformError([&] { got = platform::RoundToInt32(value); },
                           fits ? std::nullopt : std::optional<int>(platform::kErrOverflow),
                           std::nullopt, "RoundToInt32 throws exactly outside 32 bits");
  if (fits) Require(got == static_cast<std::int32_t>(whole), "RoundToInt32 rounds half to even");
}

// A text that starts with no number must give 0 rather than an error; the only error allowed is
// for an infinite value. A finite result is then used as a further sample for RoundToInt32.
void checkLeadingNumber(std::string_view text) {
  const double expected = LeadingValue(text);
  double got = 0;
  const std::optional<int> error =
      std::isfinite(expected) ? std::nullopt : std::optional<int>(platform::kErrOverflow);
  requireOnlyPlatformError([&] { got = platform::LeadingNumber(text); }, error, std::nullopt,
                           "LeadingNumber throws only beyond a double");
  if (error) return;
  Require(got == expected, "LeadingNumber reads the number the text starts with");
  checkRoundToInt32(expected);
}

// Only the space counts here, unlike IsBlank: a tab at either end has to stay in the result.
void checkTrimSpaces(std::string_view text) {
  const std::string trimmed = platform::TrimSpaces(text);
  const std::size_t lead = text.find_first_not_of(' ');
  if (lead == std::string_view::npos) {
    Require(trimmed.empty(), "a text of spaces trims to nothing");
    return;
  }
  Require(text.substr(lead, trimmed.size()) == trimmed, "TrimSpaces keeps the inside unchanged");
  Require(trimmed.front() != ' ' && trimmed.back() != ' ', "TrimSpaces removes every outer space");
  // Whatever follows the kept part may hold nothing but spaces, so text cut off too early is
  // noticed.
  Require(text.find_first_not_of(' ', lead + trimmed.size()) == std::string_view::npos,
          "TrimSpaces removes only spaces");
}

}  // namespace
}  // namespace brisklet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisklet::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkToInt16(text);
  checkIsNumeric(text);
  checkLeadingNumber(text);
  checkTrimSpaces(text);
  // The same bytes also serve as the bit pattern of a double, which reaches NaN, infinities and
  // tiny values. They are copied because `data` need not be aligned for a double.
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    checkRoundToInt32(value);
  }
  return 0;
}
