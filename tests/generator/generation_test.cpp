// Generate on a settings record: what it writes back into the boxes, which check refuses and
// where it puts the focus, and which profile's texts it gives; both front ends show exactly this.
#include "generator/generation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brisklet::generator {
namespace {

using ::testing::ElementsAreArray;

constexpr const char* kNoFunctionName = "You must provide a function name of atleast one character";
constexpr const char* kNoWindowName =
    "A window name is optional, but windows without names will open multiple instances when a "
    "link is re-clicked.";
constexpr const char* kSpaceInWindowName = "Window names cannot contain spaces.";
constexpr const char* kWidthNotANumber = "Width must be a number, such as 300, -20 or 12.5.";

struct GenerateCase {
  std::string label;
  std::function<void(GenSettings&)> set;
  std::vector<std::string> messages;
  std::optional<Check> refusedBy;  // nothing: the texts are written
  std::optional<Field> focus;
  std::function<void(GenSettings&)> refilled;  // what Generate writes back, on the record as set
};

void PrintTo(const GenerateCase& c, std::ostream* os) { *os << c.label; }

class GenerateOnARecord : public ::testing::TestWithParam<GenerateCase> {};

TEST_P(GenerateOnARecord, RefillsRefusesAndFocusesAsTheWindowDoes) {
  const GenerateCase& c = GetParam();
  GenSettings settings;
  c.set(settings);
  GenSettings expectedRefill = settings;
  c.refilled(expectedRefill);

  const Generation generation = Generate(settings);

  EXPECT_THAT(generation.Messages, ElementsAreArray(c.messages));
  EXPECT_EQ(generation.Refilled, expectedRefill);
  ASSERT_EQ(generation.Refused.has_value(), c.refusedBy.has_value());
  if (c.refusedBy) {
    EXPECT_EQ(generation.Refused->By, *c.refusedBy);
    EXPECT_EQ(generation.Refused->Message, c.messages.back());
    EXPECT_EQ(generation.Refused->Focus, c.focus);
    EXPECT_EQ(generation.Script, "");
    EXPECT_EQ(generation.LaunchCode, "");
    EXPECT_EQ(generation.Settings, PopupSettings{});
  } else {
    EXPECT_NE(generation.Script, "");
    EXPECT_NE(generation.LaunchCode, "");
    EXPECT_EQ(generation.Settings.WindowName, expectedRefill.Name);
    EXPECT_EQ(generation.Settings.WidthText, expectedRefill.Width);
    EXPECT_EQ(generation.Settings.LeftText, expectedRefill.Left);
  }
}

const auto kUnchanged = [](GenSettings&) {};

INSTANTIATE_TEST_SUITE_P(
    Table, GenerateOnARecord,
    ::testing::Values(
        GenerateCase{"Defaults", kUnchanged, {}, std::nullopt, std::nullopt, kUnchanged},
        GenerateCase{"EmptySizeAndPositionBoxesAreRefilled",
                     [](GenSettings& s) { s.Width = s.Height = s.Top = s.Left = ""; },
                     {},
                     std::nullopt,
                     std::nullopt,
                     [](GenSettings& s) {
                       s.Width = "300";
                       s.Height = "400";
                       s.Top = s.Left = "100";
                     }},
        GenerateCase{"WindowNameIsWrittenBackTrimmed",
                     [](GenSettings& s) { s.Name = "  help  "; },
                     {},
                     std::nullopt,
                     std::nullopt,
                     [](GenSettings& s) { s.Name = "help"; }},
        GenerateCase{"EmptyFunctionNameFocusesItsBoxAfterTheRefillBeforeTheTrim",
                     [](GenSettings& s) {
                       s.Function = "";
                       s.Name = " w ";
                       s.Width = "";
                     },
                     {kNoFunctionName},
                     Check::Options,
                     Field::FunctionName,
                     [](GenSettings& s) { s.Width = "300"; }},
        GenerateCase{"SpaceInWindowNameRefusesAfterTheTrimWithoutFocus",
                     [](GenSettings& s) { s.Name = " a b "; },
                     {kSpaceInWindowName},
                     Check::Options,
                     std::nullopt,
                     [](GenSettings& s) { s.Name = "a b"; }},
        GenerateCase{"SizeThatIsNotANumberRefuses",
                     [](GenSettings& s) { s.Width = "wide"; },
                     {kWidthNotANumber},
                     Check::Options,
                     std::nullopt,
                     kUnchanged},
        GenerateCase{"ModernUnloadFormRefusesAfterTheWindowsWarning",
                     [](GenSettings& s) {
                       s.Profile = OutputProfile::Modern;
                       s.Launch = LaunchMode::OnUnload;
                       s.Name = "";
                     },
                     {kNoWindowName, std::string(ModernUnloadMessage())},
                     Check::LaunchForm,
                     std::nullopt,
                     kUnchanged},
        GenerateCase{"ModernUnloadFormIsRefusedBeforeABadNonce",
                     [](GenSettings& s) {
                       s.Profile = OutputProfile::Modern;
                       s.Launch = LaunchMode::OnUnload;
                       s.Nonce = "not base64";
                     },
                     {std::string(ModernUnloadMessage())},
                     Check::LaunchForm,
                     std::nullopt,
                     kUnchanged},
        GenerateCase{"ModernNonceThatIsNotBase64Refuses",
                     [](GenSettings& s) {
                       s.Profile = OutputProfile::Modern;
                       s.Nonce = "not base64";
                     },
                     {std::string(NonceMessage())},
                     Check::Nonce,
                     std::nullopt,
                     kUnchanged},
        GenerateCase{"ClassicCodeHasEveryLaunchFormAndNoNonce",
                     [](GenSettings& s) {
                       s.Launch = LaunchMode::OnUnload;
                       s.Nonce = "not base64";
                     },
                     {},
                     std::nullopt,
                     std::nullopt,
                     kUnchanged}),
    [](const ::testing::TestParamInfo<GenerateCase>& testInfo) { return testInfo.param.label; });

// The profile picks the builders; the modern inline script carries the record's nonce.
TEST(GenerateProfiles, WritesTheTextsOfTheRecordsProfile) {
  GenSettings settings;
  settings.Features.Location = true;
  const Generation classic = Generate(settings);
  EXPECT_EQ(classic.Settings.Features.Location, true);
  EXPECT_THAT(classic.Script, ::testing::HasSubstr(",location=yes,"));
  EXPECT_THAT(classic.LaunchCode, ::testing::StartsWith("<a href=\"javascript:tovaPopup("));
  EXPECT_EQ(classic.ScriptSource, "");

  settings.Profile = OutputProfile::Modern;
  settings.Nonce = "abc123";
  const Generation modern = Generate(settings);
  EXPECT_NE(modern.ScriptSource, "");
  EXPECT_THAT(modern.Script, ::testing::HasSubstr("nonce=\"abc123\""));
  EXPECT_THAT(modern.Script, ::testing::HasSubstr(modern.ScriptSource));
  EXPECT_THAT(modern.LaunchCode, ::testing::HasSubstr("data-popup=\"tovaPopup\""));
}

TEST(ProfileLaunchForms, OnlyTheModernCodeRefusesTheUnloadForm) {
  for (const LaunchModeItem& item : LaunchModeItems()) {
    EXPECT_FALSE(LaunchFormRefusal(OutputProfile::Classic, item.Mode).has_value());
    EXPECT_EQ(LaunchFormRefusal(OutputProfile::Modern, item.Mode).has_value(),
              item.Mode == LaunchMode::OnUnload);
  }
}

}  // namespace
}  // namespace brisklet::generator
