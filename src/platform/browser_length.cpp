#include "platform/browser_length.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/platform_error.h"

namespace brisklet::platform {
namespace {

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// "&H1F" and "&O17": the toolkit's hexadecimal and octal notations.
std::optional<double> radixNumber(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') {
    return std::nullopt;
  }
  const char marker = text[1];
  const int base = (marker == 'H' || marker == 'h') ? 16 : (marker == 'O' || marker == 'o') ? 8 : 0;
  if (base == 0) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  const char* begin = text.data() + 2;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value, base);
  if (ec == std::errc::result_out_of_range) {
    throw PlatformError(kErrOverflow, "Overflow");
  }
  if (ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  // As the toolkit does, a four-digit hexadecimal value is a signed 16-bit pattern.
  if (base == 16 && text.size() <= 6 && value > 0x7FFF && value <= 0xFFFF) {
    return static_cast<double>(static_cast<std::int16_t>(value));
  }
  return static_cast<double>(static_cast<std::int32_t>(value));
}

// An optional sign, digits with an optional decimal point, an optional exponent; nothing else.
std::optional<double> decimalNumber(std::string_view text) {
  const bool signless = !text.empty() && text.front() == '+';
  if (signless) {
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || (signless && text.front() == '-')) {
    return std::nullopt;
  }
  const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() ||
      !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) {
    return std::nullopt;
  }
  double value = 0;
  const auto [ptr, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    throw PlatformError(kErrOverflow, "Overflow");
  }
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

double numberFromText(std::string_view text) {
  const std::string_view trimmed = trimBlanks(text);
  std::optional<double> value = radixNumber(trimmed);
  if (!value) {
    value = decimalNumber(trimmed);
  }
  if (!value) {
    throw PlatformError(kErrTypeMismatch, "Type mismatch");
  }
  return *value;
}

std::int32_t roundHalfEven(double value) {
  if (!std::isfinite(value)) {
    throw PlatformError(kErrOverflow, "Overflow");
  }
  const double rounded =
      value - std::floor(value) == 0.5 ? 2.0 * std::round(value / 2.0) : std::round(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    throw PlatformError(kErrOverflow, "Overflow");
  }
  return static_cast<std::int32_t>(rounded);
}

struct ToPixels {
  std::int32_t operator()(const std::string& text) const {
    return roundHalfEven(numberFromText(text));
  }
  std::int32_t operator()(std::int16_t number) const { return number; }
  std::int32_t operator()(double number) const { return roundHalfEven(number); }
};

}  // namespace

std::int32_t LengthToPixels(const Length& length) { return std::visit(ToPixels{}, length); }

}  // namespace brisklet::platform
