#include "generator/name_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_popup_form.h"
#include "platform/conversions.h"

namespace brisklet::generator {
namespace {

using ::testing::ElementsAreArray;

struct ValidStringCase {
  std::string text;
  std::string set;
  bool valid;
};

class IsValidStringCases : public ::testing::TestWithParam<ValidStringCase> {};

TEST_P(IsValidStringCases, AnswersWhetherTheTextAvoidsTheSet) {
  EXPECT_EQ(IsValidString(GetParam().text, GetParam().set), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IsValidStringCases,
    ::testing::Values(ValidStringCase{"tovaPopup", std::string(InvalidNameChars), true},
                      ValidStringCase{"", std::string(InvalidNameChars), true},
                      ValidStringCase{"a,b", std::string(InvalidNameChars), false},
                      ValidStringCase{",", std::string(InvalidNameChars), false},
                      ValidStringCase{"endsWith'", std::string(InvalidNameChars), false},
                      ValidStringCase{"my popup-1.x(\"y\")", std::string(InvalidNameChars), true},
                      ValidStringCase{"\tname\t", std::string(InvalidNameChars), true},
                      ValidStringCase{"a,b@c", "", true}, ValidStringCase{"", "", true},
                      ValidStringCase{"abc", "A", true}, ValidStringCase{"abc", "xyc", false}));

TEST(InvalidNameChars, AreExactlyTheElevenRefusedCharacters) {
  const std::string expected = "@#$%^&\\/;,'";
  EXPECT_EQ(InvalidNameChars.size(), 11u);
  for (char c : expected) {
    EXPECT_FALSE(IsValidString(std::string("a") + c + "b", InvalidNameChars)) << c;
  }
  for (char c : std::string(" \"-.()[]{}<>!?*+=:|~`0123456789_")) {
    EXPECT_TRUE(IsValidString(std::string(1, c), InvalidNameChars)) << c;
  }
}

TEST(TrimSpaces, RemovesOnlyLeadingAndTrailingSpaces) {
  EXPECT_EQ(platform::TrimSpaces("  tovaWindow  "), "tovaWindow");
  EXPECT_EQ(platform::TrimSpaces("   "), "");
  EXPECT_EQ(platform::TrimSpaces(""), "");
  EXPECT_EQ(platform::TrimSpaces(" a b "), "a b");
  EXPECT_EQ(platform::TrimSpaces("\t a\t "), "\t a\t");
  EXPECT_EQ(platform::TrimSpaces("\r\nname\n"), "\r\nname\n");
}

constexpr const char* kNoFunctionName =
    "message:You must provide a function name of atleast one character";
constexpr const char* kBadFunctionName =
    "message:Function names cannot contain special characters.";
constexpr const char* kNoWindowName =
    "message:A window name is optional, but windows without names will open multiple instances "
    "when a link is re-clicked.";
constexpr const char* kSpaceInWindowName = "message:Window names cannot contain spaces.";
constexpr const char* kBadWindowName = "message:Window names cannot contain special characters.";

struct CheckCase {
  std::string label;
  std::string functionName;
  std::string windowName;
  CheckAnswer answer;
  std::vector<std::string> events;
  std::string windowNameAfter;
};

class NameChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(NameChecks, ShowTheirMessagesInOrderAndAnswer) {
  const CheckCase& c = GetParam();
  fakes::FakePopupForm form;
  form.setText("txtFunctionname", c.functionName);
  form.setText("txtPopupname", c.windowName);
  form.events.clear();

  EXPECT_EQ(ValidatePopupSettings(form), c.answer);
  EXPECT_THAT(form.events, ElementsAreArray(c.events));
  EXPECT_EQ(form.text("txtPopupname"), c.windowNameAfter);
  EXPECT_EQ(form.text("txtFunctionname"), c.functionName);
}

std::string trimmedTo(const std::string& name) { return "setText:txtPopupname=" + name; }

INSTANTIATE_TEST_SUITE_P(
    Table, NameChecks,
    ::testing::Values(CheckCase{"Defaults",
                                "tovaPopup",
                                "tovaWindow",
                                CheckAnswer::GoOn,
                                {trimmedTo("tovaWindow")},
                                "tovaWindow"},
                      CheckCase{"EmptyFunctionName",
                                "",
                                "tovaWindow",
                                CheckAnswer::Stop,
                                {kNoFunctionName, "focus:txtFunctionname"},
                                "tovaWindow"},
                      CheckCase{"EmptyFunctionNameStopsBeforeWindowChecks",
                                "",
                                "",
                                CheckAnswer::Stop,
                                {kNoFunctionName, "focus:txtFunctionname"},
                                ""},
                      CheckCase{"CommaInFunctionName",
                                "tova,Popup",
                                "tovaWindow",
                                CheckAnswer::Stop,
                                {kBadFunctionName},
                                "tovaWindow"},
                      CheckCase{"ApostropheInFunctionNameStopsBeforeTrim",
                                "tova'Popup",
                                "  a b  ",
                                CheckAnswer::Stop,
                                {kBadFunctionName},
                                "  a b  "},
                      CheckCase{"SpaceHyphenDigitInFunctionNamePass",
                                "1 tova-Popup.x",
                                "tovaWindow",
                                CheckAnswer::GoOn,
                                {trimmedTo("tovaWindow")},
                                "tovaWindow"},
                      CheckCase{"EmptyWindowNameWarnsOnceAndGoesOn",
                                "tovaPopup",
                                "",
                                CheckAnswer::GoOn,
                                {kNoWindowName, trimmedTo("")},
                                ""},
                      CheckCase{"SpacesOnlyWindowNameBecomesEmptyWithoutWarning",
                                "tovaPopup",
                                "    ",
                                CheckAnswer::GoOn,
                                {trimmedTo("")},
                                ""},
                      CheckCase{"SpacesAroundWindowNameAreTrimmedSilently",
                                "tovaPopup",
                                "  tovaWindow   ",
                                CheckAnswer::GoOn,
                                {trimmedTo("tovaWindow")},
                                "tovaWindow"},
                      CheckCase{"TabsAroundWindowNameStay",
                                "tovaPopup",
                                "\ttovaWindow\t",
                                CheckAnswer::GoOn,
                                {trimmedTo("\ttovaWindow\t")},
                                "\ttovaWindow\t"},
                      CheckCase{"SpaceInsideWindowNameStopsAfterTrim",
                                "tovaPopup",
                                " tova Window ",
                                CheckAnswer::Stop,
                                {trimmedTo("tova Window"), kSpaceInWindowName},
                                "tova Window"},
                      CheckCase{"RefusedCharInWindowNameStopsAfterTrim",
                                "tovaPopup",
                                " tova;Window ",
                                CheckAnswer::Stop,
                                {trimmedTo("tova;Window"), kBadWindowName},
                                "tova;Window"},
                      CheckCase{"SpaceCheckComesBeforeRefusedCharCheck",
                                "tovaPopup",
                                "a ,b",
                                CheckAnswer::Stop,
                                {trimmedTo("a ,b"), kSpaceInWindowName},
                                "a ,b"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.label; });

}  // namespace
}  // namespace brisklet::generator
