#include "windows/closers/closer_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/builtin_texts.h"

namespace brisklet::closers {
namespace {

const std::string kAuthor(generator::AuthorCredit);
const std::string kSite(generator::SiteAddress);
const std::string kRule = "// " + std::string(47, '*');

TEST(CloserTexts, BannerIsSevenLinesEachEndedByCrLfTheFirstWithALeadingSpace) {
  EXPECT_EQ(Banner(), " " + kRule + "\r\n" + "// AUTHOR: " + kAuthor + "\r\n" + "// URL: " + kSite +
                          "\r\n" + "\r\n" + "// Download your FREE CGI/Perl Scripts today!\r\n" +
                          "// ( " + kSite + "/scripts.htm )\r\n" + kRule + "\r\n");
}

struct FixedText {
  const char* box;
  std::string (*text)();
  std::string expected;
};

class FixedTexts : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTexts, AreExactToTheCharacter) { EXPECT_EQ(GetParam().text(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    EveryBox, FixedTexts,
    ::testing::Values(
        FixedText{"LinkInstruction", &LinkInstruction,
                  "Instructions: Insert the following code between the <BODY> and </BODY> tags "
                  "of the popup window. "},
        FixedText{"LinkSnippet", &LinkSnippet,
                  "<a href=\"javascript:window.close()\">Close Window</a>"},
        FixedText{"ButtonInstruction", &ButtonInstruction,
                  "Instructions: Insert the following code into the popup window where you want "
                  "the link. "},
        FixedText{"ButtonSnippet", &ButtonSnippet,
                  "<form>\r\n<input type=\"button\" value=\"Close Window\" "
                  "onClick=\"window.close();\">\r\n</form>"},
        FixedText{"ImageInstruction", &ImageInstruction,
                  "Instructions: Insert the following code between the <BODY> and </BODY> tag "
                  "of the popup window. "},
        FixedText{"ImageSnippet", &ImageSnippet,
                  "<a href=\"javascript:window.close()\"><img border=\"0\" "
                  "src=\"imagename.gif\"></a>"},
        FixedText{"AnywhereInstruction", &AnywhereInstruction,
                  "Instructions: Insert the following code into the <BODY> tag of the popup "
                  "window. Then all the user has to do is click anywhere on the screen to close "
                  "the window. "},
        FixedText{"AnywhereSnippet", &AnywhereSnippet,
                  "<body onBlur=\"self.close()\" onClick=\"self.close()\">"},
        FixedText{"ClearedInstruction", &ClearedInstruction, "Instructions :"},
        FixedText{"TimerInstruction", &TimerInstruction,
                  "Instructions : Step 1:Insert the following code between the <HEAD> and "
                  "</HEAD> tags of the popup window. The length of time you want the window to "
                  "remain open is set with the variable StayAlive.\r\nAdd the code present below "
                  "Step 2 in the code window below to the <BODY> tag of the popup window."}),
    [](const auto& info) { return std::string(info.param.box); });

std::string timerScriptWith(const std::string& typed) {
  return "<!-- STEP 1 -->\r\n"
         "<SCRIPT LANGUAGE='JAVASCRIPT' TYPE='TEXT/JAVASCRIPT'>\r\n" +
         kRule + "\r\n" + "// AUTHOR: " + kAuthor + "\r\n" + "// URL: " + kSite + "\r\n" + "\r\n" +
         "// Download your FREE CGI/Perl Scripts today!\r\n" + "// ( " + kSite +
         "/scripts.htm )\r\n" + kRule + "\r\n" + "\r\n" + "var StayAlive = " + typed +
         "; // Number of seconds to keep window open\r\n" +
         "function KillMe(){\r\n"
         "setTimeout('self.close()',StayAlive * 1000);\r\n"
         "}\r\n"
         "\r\n"
         "</SCRIPT>\r\n"
         "<!-- STEP 2 -->\r\n"
         "<BODY onLoad=\"KillMe();self.focus()\">";
}

class TimerScriptOf : public ::testing::TestWithParam<std::string> {};

TEST_P(TimerScriptOf, WritesTheAnswerExactlyAsTyped) {
  EXPECT_EQ(TimerScript(GetParam()), timerScriptWith(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Answers, TimerScriptOf, ::testing::Values("12", " 5", "0.5"));

TEST(CloserTexts, TimerScriptHasEighteenLinesAndNoFinalLineEnd) {
  const std::string script = TimerScript("12");
  std::size_t lineEnds = 0;
  for (std::size_t at = script.find("\r\n"); at != std::string::npos;
       at = script.find("\r\n", at + 2)) {
    ++lineEnds;
  }
  EXPECT_EQ(lineEnds, 17u);
  EXPECT_NE(script.substr(script.size() - 2), "\r\n");
  EXPECT_NE(script.find("\r\nvar StayAlive = 12; // Number"), std::string::npos);
}

TEST(CloserTexts, TimerCreditIsTheBannerWithoutItsLeadingSpace) {
  const std::string banner = Banner();
  const std::string block = banner.substr(1, banner.size() - 3);
  const std::string script = TimerScript("12");
  EXPECT_NE(script.find("TYPE='TEXT/JAVASCRIPT'>\r\n" + block + "\r\n\r\nvar StayAlive"),
            std::string::npos);
}

}  // namespace
}  // namespace brisklet::closers
