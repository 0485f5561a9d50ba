/*
 * Checks how texts and doubles become 16-bit and 32-bit whole numbers, which texts count as
 * numeric, what number a text starts with and which blanks get trimmed. Tables of cases drive the
 * ToInt16 suites, while the other tests loop over literals or list them. Expected failures pass
 * through failureOf, which turns a thrown PlatformError into its number for comparison with
 * kErrTypeMismatch or kErrOverflow.
 */
#include "platform/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/platform_error.h"

namespace brisklet::platform {
namespace {

// The error number a conversion fails with, or 0 when it succeeds.
template <class Conversion>
int failureOf(Conversion conversion) {
  // Only PlatformError is turned into a number; another exception type escapes and fails the test.
  // A conversion that wrongly succeeds shows up as 0 against the expected error.
  try {
    conversion();
  } catch (const PlatformError& error) {
    return error.Number();
  }
  return 0;
}

struct Int16Case {
  std::string text;
  std::int16_t expected;
};

class ToInt16Reads : public ::testing::TestWithParam<Int16Case> {};

TEST_P(ToInt16Reads, TheNearestWholeNumberAHalfToEven) {
  EXPECT_EQ(ToInt16(GetParam().text), GetParam().expected) << "text \"" << GetParam().text << '"';
}

// A tie goes to the even neighbour: 250.5 gives 250 and 251.5 gives 252. For the same reason
// -32768.5 still fits, as it rounds to -32768. Hexadecimal texts are read as bit patterns, so
// &HFFFF is -1 and &HFFFF8000, a 32-bit pattern, is -32768.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToInt16Reads,
    ::testing::Values(
        Int16Case{"250.5", 250}, Int16Case{"251.5", 252}, Int16Case{"-0.5", 0}, Int16Case{"0.5", 0},
        Int16Case{"1.5", 2}, Int16Case{"-1.5", -2}, Int16Case{"-2.5", -2}, Int16Case{"2.4999", 2},
        Int16Case{"2.5001", 3}, Int16Case{"1e3", 1000}, Int16Case{"1.5E2", 150},
        Int16Case{"25e-1", 2}, Int16Case{" 12 ", 12}, Int16Case{"\t12\t", 12}, Int16Case{"+7", 7},
        Int16Case{"007", 7}, Int16Case{".5", 0}, Int16Case{"3.", 3}, Int16Case{"32767", 32767},
        Int16Case{"32767.4", 32767}, Int16Case{"-32768", -32768}, Int16Case{"-32768.5", -32768},
        Int16Case{"1e-400", 0}, Int16Case{"&H10", 16}, Int16Case{"&h1f", 31},
        Int16Case{" &H7FFF ", 32767}, Int16Case{"&HFFFF", -1}, Int16Case{"&H8000", -32768},
        Int16Case{"&HFFFF8000", -32768}, Int16Case{"&O17", 15}, Int16Case{"&o777", 511}));

struct FailureCase {
  std::string text;
  int error;
};

class ToInt16Refuses : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ToInt16Refuses, ANonNumberOrAValueOutOfRange) {
  EXPECT_EQ(failureOf([&] { ToInt16(GetParam().text); }), GetParam().error)
      << "text \"" << GetParam().text << '"';
}

// A malformed text is a type mismatch, and a well-formed number that does not fit is an overflow,
// even 1e400, which no double can hold. The limits apply after rounding: 32767.5 is a tie that
// goes to 32768, and -32768.51 goes to -32769.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToInt16Refuses,
    ::testing::Values(FailureCase{"", kErrTypeMismatch}, FailureCase{"   ", kErrTypeMismatch},
                      FailureCase{"abc", kErrTypeMismatch}, FailureCase{"12px", kErrTypeMismatch},
                      FailureCase{"1 2", kErrTypeMismatch}, FailureCase{"1e", kErrTypeMismatch},
                      FailureCase{".", kErrTypeMismatch}, FailureCase{"-", kErrTypeMismatch},
                      FailureCase{"1,000", kErrTypeMismatch}, FailureCase{"$5", kErrTypeMismatch},
                      FailureCase{"inf", kErrTypeMismatch}, FailureCase{"nan", kErrTypeMismatch},
                      FailureCase{"0x10", kErrTypeMismatch}, FailureCase{"&H", kErrTypeMismatch},
                      FailureCase{"&HG", kErrTypeMismatch}, FailureCase{"&O8", kErrTypeMismatch},
                      FailureCase{"-&H10", kErrTypeMismatch}, FailureCase{"32767.5", kErrOverflow},
                      FailureCase{"32768", kErrOverflow}, FailureCase{"-32768.51", kErrOverflow},
                      FailureCase{"-32769", kErrOverflow}, FailureCase{"1e5", kErrOverflow},
                      FailureCase{"1e400", kErrOverflow}, FailureCase{"&H10000", kErrOverflow},
                      FailureCase{"&H7FFFFFFF", kErrOverflow},
                      FailureCase{"&H100000000", kErrOverflow}));

TEST(RoundToInt32, RoundsAHalfToTheEvenNeighbour) {
  EXPECT_EQ(RoundToInt32(250.5), 250);
  EXPECT_EQ(RoundToInt32(251.5), 252);
  EXPECT_EQ(RoundToInt32(-0.5), 0);
  EXPECT_EQ(RoundToInt32(-1.5), -2);
  EXPECT_EQ(RoundToInt32(1234.4999), 1234);
  EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
  // A tie between -2147483649 and -2147483648; the even one is the lowest 32-bit value, so this
  // still fits.
  EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483648);
}

TEST(RoundToInt32, FailsWithOverflowOutsideTheRange) {
  // 2147483647.5 ties towards the even 2147483648, one past the range. NaN has no nearest whole
  // number and must fail with the same error.
  for (const double value :
       {2147483647.5, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(failureOf([&] { RoundToInt32(value); }), kErrOverflow) << value;
  }
}

TEST(ToInt32, ReadsTextsAsToInt16DoesOverTheWiderRange) {
  EXPECT_EQ(ToInt32(" 40000 "), 40000);
  EXPECT_EQ(ToInt32("2147483646.5"), 2147483646);
  EXPECT_EQ(ToInt32("-2147483648"), -2147483648);
  EXPECT_EQ(ToInt32("&H10000"), 65536);
  // Four hexadecimal digits keep their 16-bit sign even here, where 65535 would fit; &H10000 needs
  // a 17th bit and so reads as the positive 65536.
  EXPECT_EQ(ToInt32("&HFFFF"), -1);
  EXPECT_EQ(failureOf([] { ToInt32("2147483647.5"); }), kErrOverflow);
  EXPECT_EQ(failureOf([] { ToInt32("&H100000000"); }), kErrOverflow);
  EXPECT_EQ(failureOf([] { ToInt32("12px"); }), kErrTypeMismatch);
}

TEST(IsNumeric, AcceptsDecimalNotationWithBlanksAround) {
  for (const char* text : {"0", "12", " 12 ", "\t5", "+3", "-3", "0.5", ".5", "5.", "1e3", "1E+3",
                           "2.5e-3", "1e-400", "00012"}) {
    EXPECT_TRUE(IsNumeric(text)) << '"' << text << '"';
  }
}

// A false result does not mean that ToInt16 reports a type mismatch: it reads &H10 as 16 and fails
// with an overflow for 1e400.
TEST(IsNumeric, RefusesEverythingElse) {
  for (const char* text :
       {"",    " ",    "abc",  "12px",  "1 2", ".",  "+",    "1e",  "e3",  "1e+",
        "--1", "&H10", "&O17", "1,000", "$5",  "5$", "0x10", "inf", "nan", "1e400"}) {
    EXPECT_FALSE(IsNumeric(text)) << '"' << text << '"';
  }
}

// Reading stops at the first character that cannot continue the number, and an exponent without
// digits is dropped, so "1e" gives 1. A text with no number at the start gives 0 instead of
// failing.
TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"12px", 12},   {"  -3.5e1x", -35}, {"7 8", 7},     {"1e", 1},
               {"2.5.1", 2.5}, {"abc", 0},         {"", 0},        {"&H10", 0},
               {"+.25", .25},  {"\t42", 42},       {"1e-400x", 0}, {"0012", 12}};
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, FailsForANumberBeyondADouble) {
  EXPECT_EQ(failureOf([] { LeadingNumber("1e400"); }), kErrOverflow);
}

// Tabs stay and also stop the trimming, unlike in the number conversions, which accept them around
// a number.
TEST(TrimSpaces, RemovesOnlyLeadingAndTrailingSpaces) {
  EXPECT_EQ(TrimSpaces("  my win  "), "my win");
  EXPECT_EQ(TrimSpaces("\tname\t"), "\tname\t");
  EXPECT_EQ(TrimSpaces(" \tname "), "\tname");
  EXPECT_EQ(TrimSpaces("    "), "");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimSpaces("a"), "a");
}

}  // namespace
}  // namespace brisklet::platform
