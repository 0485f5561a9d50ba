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

// One row of the table: valid is true when no character of set occurs in text.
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
    ::testing::Values(ValidStringCase{"tovaPopup", std::string(kInvalidNameChars), true},
                      ValidStringCase{"", std::string(kInvalidNameChars), true},
                      ValidStringCase{"a,b", std::string(kInvalidNameChars), false},
                      ValidStringCase{",", std::string(kInvalidNameChars), false},
                      ValidStringCase{"endsWith'", std::string(kInvalidNameChars), false},
                      ValidStringCase{"my popup-1.x(\"y\")", std::string(kInvalidNameChars), true},
                      ValidStringCase{"\tname\t", std::string(kInvalidNameChars), true},
                      ValidStringCase{"a,b@c", "", true}, ValidStringCase{"", "", true},
                      ValidStringCase{"abc", "A", true}, ValidStringCase{"abc", "xyc", false},
                      // Characters, not bytes: "è" and "é" share their first UTF-8 byte.
                      ValidStringCase{"\xC3\xA8", "\xC3\xA9", true},
                      ValidStringCase{"caf\xC3\xA9", "\xC3\xA9", false},
                      ValidStringCase{"\xE4\xB8\xAD", "\xE4\xB8\xAE\xE4", true}));

TEST(InvalidNameChars, AreExactlyTheElevenRefusedCharacters) {
  const std::string expected = "@#$%^&\\/;,'";
  EXPECT_EQ(kInvalidNameChars.size(), 11u);
  for (char c : expected) {
    EXPECT_FALSE(IsValidString(std::string("a") + c + "b", kInvalidNameChars)) << c;
  }
  for (char c : std::string(" \"-.()[]{}<>!?*+=:|~`0123456789_")) {
    EXPECT_TRUE(IsValidString(std::string(1, c), kInvalidNameChars)) << c;
  }
}

// Only the space character counts; tabs and line breaks are kept and also shield what lies behind
// them. In "\t a\t " the leading tab protects the space after it, so just the final space goes and
// "\t a\t" remains.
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
constexpr const char* kNotAScriptName =
    "message:Function names must begin with a letter (A-Z) or an underscore, go on with letters, "
    "digits or underscores, and cannot be a word JavaScript reserves.";
constexpr const char* kSpaceInWindowName = "message:Window names cannot contain spaces.";
constexpr const char* kBadWindowName = "message:Window names cannot contain special characters.";
constexpr const char* kTargetWindowName =
    "message:Window names cannot be _self, _parent or _top: the link would open no popup and "
    "replace your page or its frame.";

struct CheckCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  std::string label;
  std::string functionName;
  std::string windowName;
  CheckAnswer answer;
  // The complete log in order; an extra, missing or swapped entry fails the test.
  std::vector<std::string> events;
  // Text left in the window name box afterwards. It differs from windowName only in rows where the
  // trimmed text was written back.
  std::string windowNameAfter;
};

class NameChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(NameChecks, ShowTheirMessagesInOrderAndAnswer) {
  const CheckCase& c = GetParam();
  fakes::FakePopupForm form;
  form.setText(Field::FunctionName, c.functionName);
  form.setText(Field::WindowName, c.windowName);
  // Filling the boxes goes through setText, which leaves entries of its own; without this the
  // setup would be compared as if the validator had caused it.
  form.events.clear();

  EXPECT_EQ(ValidatePopupSettings(form), c.answer);
  EXPECT_THAT(form.events, ElementsAreArray(c.events));
  EXPECT_EQ(form.text(Field::WindowName), c.windowNameAfter);
  // Trimming applies to the window name alone, so the function name must come out exactly as it
  // went in.
  EXPECT_EQ(form.text(Field::FunctionName), c.functionName);
}

// Log entry for writing the trimmed window name back. It is expected even when there was nothing
// to trim, as in the Defaults row, so the write happens whenever the function name has passed.
std::string trimmedTo(const std::string& name) { return "setText:WindowName=" + name; }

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
                                {kNoFunctionName, "focus:FunctionName"},
                                "tovaWindow"},
                      CheckCase{"EmptyFunctionNameStopsBeforeWindowChecks",
                                "",
                                "",
                                CheckAnswer::Stop,
                                {kNoFunctionName, "focus:FunctionName"},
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
                      CheckCase{"SpaceHyphenDigitInFunctionNameStop",
                                "1 tova-Popup.x",
                                "  a b  ",
                                CheckAnswer::Stop,
                                {kNotAScriptName},
                                "  a b  "},
                      CheckCase{"UnderscoresAndDigitsInFunctionNamePass",
                                "_tova_Popup2",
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
                      CheckCase{"TabsAroundWindowNameStayAndAreRefused",
                                "tovaPopup",
                                "\ttovaWindow\t",
                                CheckAnswer::Stop,
                                {trimmedTo("\ttovaWindow\t"), kBadWindowName},
                                "\ttovaWindow\t"},
                      CheckCase{"DoubleQuoteInWindowNameStops",
                                "tovaPopup",
                                "tova\"Window",
                                CheckAnswer::Stop,
                                {trimmedTo("tova\"Window"), kBadWindowName},
                                "tova\"Window"},
                      CheckCase{"LineBreakInWindowNameStops",
                                "tovaPopup",
                                "tova\r\nWindow",
                                CheckAnswer::Stop,
                                {trimmedTo("tova\r\nWindow"), kBadWindowName},
                                "tova\r\nWindow"},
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
                                "a ,b"},
                      CheckCase{"SelfAsWindowNameStopsAfterTrim",
                                "tovaPopup",
                                " _self ",
                                CheckAnswer::Stop,
                                {trimmedTo("_self"), kTargetWindowName},
                                "_self"},
                      CheckCase{"ParentAsWindowNameStops",
                                "tovaPopup",
                                "_parent",
                                CheckAnswer::Stop,
                                {trimmedTo("_parent"), kTargetWindowName},
                                "_parent"},
                      CheckCase{"TopInAnyCaseAsWindowNameStops",
                                "tovaPopup",
                                "_ToP",
                                CheckAnswer::Stop,
                                {trimmedTo("_ToP"), kTargetWindowName},
                                "_ToP"},
                      CheckCase{"BlankAsWindowNameGoesOn",
                                "tovaPopup",
                                "_blank",
                                CheckAnswer::GoOn,
                                {trimmedTo("_blank")},
                                "_blank"},
                      CheckCase{"OtherUnderscoreNamesGoOn",
                                "tovaPopup",
                                "_selfie",
                                CheckAnswer::GoOn,
                                {trimmedTo("_selfie")},
                                "_selfie"}),
    [](const ::testing::TestParamInfo<CheckCase>& testInfo) { return testInfo.param.label; });

TEST(ScriptNames, AreAsciiIdentifiersThatAreNotReserved) {
  // "openPopup" and "myScreen" contain refused words but are accepted, so the reserved list is
  // matched against the whole name.
  for (const char* name : {"tovaPopup", "_x", "a1", "Popup_2", "openPopup", "myScreen"}) {
    EXPECT_TRUE(IsScriptName(name)) << name;
  }
  // Besides language keywords, the list refuses names the generated script itself relies on: it
  // calls open, reads screen and Math, and assigns settings, LeftPosition and location. A function
  // of the same name would collide with them. The literal with \xA0 is split before "b" because a
  // hex escape takes in every hex digit that follows, and b is one.
  for (const char* name : {"", "1popup", "my popup", "my-popup", "a.b", "caf\xC3\xA9",
                           "a\xC2\xA0"
                           "b",
                           "function", "var", "class", "null", "undefined", "open", "screen",
                           "Math", "settings", "LeftPosition", "location"}) {
    EXPECT_FALSE(IsScriptName(name)) << name;
  }
}

// Accepted are an optional sign, digits, and optionally a point with digits on both sides; leading
// zeros are fine, so "007" passes while ".5" and "5." do not. Surrounding spaces are refused
// rather than trimmed. The strictness matters because the Left and Top texts are written into the
// script unquoted, where anything beyond a number would be read as script code.
TEST(NumberTexts, AreOptionallySignedWholeOrDecimalNumbers) {
  for (const char* text : {"300", "0", "-20", "+5", "12.5", "-0.25", "007"}) {
    EXPECT_TRUE(IsNumberText(text)) << text;
  }
  for (const char* text : {"", "abc", "0;alert(1)//", " 300", "300 ", "1e3", ".5", "5.", "-",
                           "&H10", "1,5", "30'0", "12px"}) {
    EXPECT_FALSE(IsNumberText(text)) << text;
  }
}

struct NumberBoxCase {
  Field box;
  std::string text;
  std::string message;
};

class NumberChecks : public ::testing::TestWithParam<NumberBoxCase> {};

// After the names, the four size and position boxes in order; the first that is not a number
// stops Generate under its own caption.
TEST_P(NumberChecks, StopAtTheFirstBoxThatIsNotANumber) {
  fakes::FakePopupForm form;
  form.setText(Field::Left, "oops");  // reported only when the boxes before it pass
  // For the Left row this replaces "oops" with "abc"; in the other rows Left stays wrong too, and
  // the later comparison shows that it is not reported a second time.
  form.setText(GetParam().box, GetParam().text);
  form.events.clear();
  EXPECT_EQ(ValidatePopupSettings(form), CheckAnswer::Stop);
  // Exactly two entries: the window name write-back, which shows that the form's initial names
  // passed, and one message for the box under test.
  EXPECT_THAT(form.events, ElementsAreArray({trimmedTo("tovaWindow"), GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberChecks,
    ::testing::Values(NumberBoxCase{Field::Width, "wide",
                                    "message:Width must be a number, such as 300, -20 or 12.5."},
                      NumberBoxCase{Field::Height, "4'0",
                                    "message:Height must be a number, such as 300, -20 or 12.5."},
                      NumberBoxCase{Field::Top, "0;alert(1)//",
                                    "message:Top must be a number, such as 300, -20 or 12.5."},
                      NumberBoxCase{Field::Left, "abc",
                                    "message:Left must be a number, such as 300, -20 or 12.5."}));

// The four boxes take different accepted forms: a decimal, a plus sign, a minus sign and a bare
// zero. GoOn needs all of them to pass along with the form's initial names.
TEST(NumberChecks, NumbersOfEveryAcceptedFormGoOn) {
  fakes::FakePopupForm form;
  form.setText(Field::Width, "300.5");
  form.setText(Field::Height, "+400");
  form.setText(Field::Top, "-10");
  form.setText(Field::Left, "0");
  EXPECT_EQ(ValidatePopupSettings(form), CheckAnswer::GoOn);
}

}  // namespace
}  // namespace brisklet::generator
