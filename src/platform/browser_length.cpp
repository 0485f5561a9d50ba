/*
 * Turns the three forms of a browser length into whole pixels by visiting the variant with one
 * overload for each form.
 */
#include "platform/browser_length.h"

#include <string>
#include <variant>

#include "platform/conversions.h"

namespace brisklet::platform {
namespace {

// The text "12.5" gives 12 and the number 13.5 gives 14; the 16-bit form just widens.
struct ToPixels {
  std::int32_t operator()(const std::string& text) const { return ToInt32(text); }
  std::int32_t operator()(std::int16_t number) const { return number; }
  std::int32_t operator()(double number) const { return RoundToInt32(number); }
};

}  // namespace

std::int32_t LengthToPixels(const Length& length) { return std::visit(ToPixels{}, length); }

}  // namespace brisklet::platform
