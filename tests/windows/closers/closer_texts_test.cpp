/*
 * Compares the generated texts whole with the expected constants, then checks line ends, spaces
 * and shared parts on their own, so a slip made in both generator and constants can still show.
 * Texts that take no input run through one parameterised test as function pointers. The timer
 * script, which depends on the typed answer, has its own suite.
 */
#include "generator/closer_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "expected_texts.h"

namespace brisklet::generator {
namespace {

namespace expected = windows::closers::expected;

TEST(CloserTexts, BannerIsSevenLinesEachEndedByCrLfTheFirstWithALeadingSpace) {
  EXPECT_EQ(Banner(), expected::kBanner);
  EXPECT_EQ(Banner().substr(0, 4), " // ");
  EXPECT_EQ(Banner().substr(Banner().size() - 2), "\r\n");
}

struct FixedText {
  const char* box;
  std::string (*text)();
  // Bound by reference and read only when a test runs: the cases are built during static
  // initialisation, when a string defined in another source file may not be constructed yet.
  const std::string& expected;
};

class FixedTexts : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTexts, AreExactToTheCharacter) { EXPECT_EQ(GetParam().text(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    EveryBox, FixedTexts,
    ::testing::Values(
        FixedText{"LinkInstruction", &LinkInstruction, expected::kLinkInstruction},
        FixedText{"LinkSnippet", &LinkSnippet, expected::kLinkSnippet},
        FixedText{"ButtonInstruction", &ButtonInstruction, expected::kButtonInstruction},
        FixedText{"ButtonSnippet", &ButtonSnippet, expected::kButtonSnippet},
        FixedText{"ImageInstruction", &ImageInstruction, expected::kImageInstruction},
        FixedText{"ImageSnippet", &ImageSnippet, expected::kImageSnippet},
        FixedText{"AnywhereInstruction", &AnywhereInstruction, expected::kAnywhereInstruction},
        FixedText{"AnywhereSnippet", &AnywhereSnippet, expected::kAnywhereSnippet},
        FixedText{"ClearedInstruction", &ClearedInstruction, expected::kClearedInstruction},
        FixedText{"TimerInstruction", &TimerInstruction, expected::kTimerInstruction}),
    [](const auto& testInfo) { return std::string(testInfo.param.box); });

TEST(CloserTexts, EveryFixedInstructionEndsInOneSpace) {
  for (const auto text :
       {&LinkInstruction, &ButtonInstruction, &ImageInstruction, &AnywhereInstruction}) {
    const std::string instruction = text();
    // Guards the size() - 2 below, which would wrap round on a shorter string.
    ASSERT_GE(instruction.size(), 2u);
    EXPECT_EQ(instruction.substr(instruction.size() - 2, 1), ".") << instruction;
    EXPECT_EQ(instruction.back(), ' ') << instruction;
  }
}

class TimerScriptOf : public ::testing::TestWithParam<std::string> {};

TEST_P(TimerScriptOf, WritesTheAnswerExactlyAsTyped) {
  EXPECT_EQ(TimerScript(GetParam()), expected::TimerScript(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Answers, TimerScriptOf, ::testing::Values("12", " 5", "0.5", "1e1 "));

TEST(CloserTexts, TimerScriptHasEighteenLinesAndNoFinalLineEnd) {
  const std::string script = TimerScript("12");
  std::size_t lineEnds = 0;
  // Each search starts two characters on, past the pair just counted.
  for (std::size_t at = script.find("\r\n"); at != std::string::npos;
       at = script.find("\r\n", at + 2)) {
    ++lineEnds;
  }
  // Seventeen pairs part eighteen lines, as the last line has none after it.
  EXPECT_EQ(lineEnds, 17u);
  EXPECT_NE(script.substr(script.size() - 2), "\r\n");
  EXPECT_NE(script.find("\r\nvar StayAlive = 12; // Number of seconds to keep window open\r\n"),
            std::string::npos);
}

TEST(CloserTexts, TimerCreditIsTheBannerWithoutItsLeadingSpace) {
  const std::string banner = Banner();
  // Leaves out the leading space and the final CR LF: a banner of 100 characters would give the 97
  // from index 1.
  const std::string block = banner.substr(1, banner.size() - 3);
  const std::string script = TimerScript("12");
  EXPECT_NE(script.find("TYPE='TEXT/JAVASCRIPT'>\r\n" + block + "\r\n\r\nvar StayAlive"),
            std::string::npos);
}

}  // namespace
}  // namespace brisklet::generator
