/*
 * Finds how much of a text reads as a decimal number and converts just that part, so a
 * conversion's result can be compared with a separate reading.
 */
#include "number_rules.h"

#include <cstdlib>
#include <string>

namespace brisklet::fuzz {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t NumberPrefix(std::string_view text) {
  const auto digitsFrom = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
  };
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = digitsFrom(at);
  std::size_t end = whole;
  std::size_t digits = whole - at;
  // The point itself adds no digit, so ".5" and "5." both count one.
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction = digitsFrom(end + 1);
    digits += fraction - (end + 1);
    end = fraction;
  }
  // A lone sign or point is no number.
  if (digits == 0) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = digitsFrom(exponent);
    // Without exponent digits the end stays before the "e": "1e+" has length 1.
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return end;
}

double DecimalValue(std::string_view number) {
  // strtod reads up to a NUL, which a view does not guarantee, hence the copy.
  const std::string copy(number);
  return std::strtod(copy.c_str(), nullptr);
}

double LeadingValue(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const std::size_t length = NumberPrefix(text);
  return length == 0 ? 0.0 : DecimalValue(text.substr(0, length));
}

}  // namespace brisklet::fuzz
