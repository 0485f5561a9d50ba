/*
 * Checks LengthToPixels, which turns a length given as text, as a 16-bit integer or as a double
 * into whole pixels. A table holds the values that convert, and two loops hold those that must
 * throw a PlatformError: one number for texts that are no number, another for values out of range.
 */
#include "platform/browser_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/platform_error.h"

namespace brisklet::platform {
namespace {

struct Converted {
  Length length;
  std::int32_t pixels;
};

class LengthToPixelsTest : public ::testing::TestWithParam<Converted> {};

TEST_P(LengthToPixelsTest, ConvertsLikeAWholeNumberProperty) {
  EXPECT_EQ(LengthToPixels(GetParam().length), GetParam().pixels);
}

// Halves go to the even neighbour: 250.5 gives 250 but 251.5 gives 252, and -1.5 gives -2. Four
// hexadecimal digits are read as a signed 16-bit number, so &hFFFF is 65535 - 65536 = -1.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LengthToPixelsTest,
    ::testing::Values(Converted{std::string("300"), 300}, Converted{std::string("  300 "), 300},
                      Converted{std::string("\t42\t"), 42}, Converted{std::string("-12"), -12},
                      Converted{std::string("+7"), 7}, Converted{std::string("250.5"), 250},
                      Converted{std::string("251.5"), 252}, Converted{std::string("1e3"), 1000},
                      Converted{std::string(".5"), 0}, Converted{std::string("&H10"), 16},
                      Converted{std::string("&hFFFF"), -1}, Converted{std::string("&O17"), 15},
                      Converted{std::int16_t{300}, 300}, Converted{std::int16_t{-32768}, -32768},
                      Converted{183.5, 184}, Converted{361.5, 362}, Converted{184.5, 184},
                      Converted{-0.5, 0}, Converted{-1.5, -2}, Converted{0.49, 0}));

TEST(LengthToPixels, RefusesTextsThatAreNoNumber) {
  for (const char* text : {"", "   ", "abc", "12px", "1e", "0x10", "inf", "nan", "--1", "+-1",
                           "1 2", "&H", "&HG", "&X10"}) {
    try {
      LengthToPixels(std::string(text));
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.Number(), kErrTypeMismatch) << text;
    }
  }
}

// The text "1e400" is a well-formed number too big for a double, so it counts as overflow. NaN
// overflows as a double, while the text "nan" is a type mismatch.
TEST(LengthToPixels, RefusesValuesBeyondTheWholeNumberRange) {
  for (const Length& length :
       {Length{std::string("3000000000")}, Length{std::string("1e400")}, Length{5e9}, Length{-5e9},
        Length{std::numeric_limits<double>::infinity()},
        Length{std::numeric_limits<double>::quiet_NaN()}}) {
    try {
      LengthToPixels(length);
      ADD_FAILURE() << "accepted an out-of-range length";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.Number(), kErrOverflow);
    }
  }
}

}  // namespace
}  // namespace brisklet::platform
