/*
 * Checks the short texts derived from the settings and the generator's fixed tables against values
 * written out by hand. PositionMode runs through a parameterised suite that covers every
 * combination of its three flags, while the feature and launch mode tables are compared row by
 * row, which makes their order part of the check. The last tests state what the built-in address
 * and credit must look like for the texts that embed them.
 */
#include "generator/popup_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "designer_defaults.h"
#include "generator/builtin_texts.h"
#include "generator/launch_mode.h"

namespace brisklet::generator {
namespace {

using fakes::designerDefaults;

// Three flags give eight combinations, and the table below holds each of them once.
struct PositionCase {
  bool random;
  bool autoCenter;
  bool fullScreen;
  std::string mode;
};

class PositionModeCases : public ::testing::TestWithParam<PositionCase> {};

// Random wins over both other flags, full screen included. Centre counts only without full screen:
// false, true, true gives "", while true, true, true gives "random".
TEST_P(PositionModeCases, FollowRandomThenCentreUnlessFullScreen) {
  PopupSettings settings = designerDefaults();
  settings.UseRandom = GetParam().random;
  settings.UseAutoCenter = GetParam().autoCenter;
  settings.UseFullScreen = GetParam().fullScreen;
  EXPECT_EQ(PositionMode(settings), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Table, PositionModeCases,
                         ::testing::Values(PositionCase{false, false, false, ""},
                                           PositionCase{false, true, false, "center"},
                                           PositionCase{false, true, true, ""},
                                           PositionCase{false, false, true, ""},
                                           PositionCase{true, false, false, "random"},
                                           PositionCase{true, true, false, "random"},
                                           PositionCase{true, false, true, "random"},
                                           PositionCase{true, true, true, "random"}));

TEST(DerivedTexts, FocusModeAndFeatureValues) {
  PopupSettings settings = designerDefaults();
  EXPECT_EQ(FocusMode(settings), "front");
  settings.FocusFront = false;
  EXPECT_EQ(FocusMode(settings), "back");
  EXPECT_EQ(FeatureValue(true), "yes");
  EXPECT_EQ(FeatureValue(false), "no");
}

TEST(DerivedTexts, OnlyTheExactDefaultAddressBecomesBlank) {
  EXPECT_EQ(DemoAddressFor("http://"), "about:blank");
  // The match covers the whole string and respects case, so one extra space or a capital letter is
  // enough to keep the address as typed. An empty address stays empty and does not become
  // about:blank.
  for (const std::string url :
       {"HTTP://", "Http://", "http://a.example", "http:// ", " http://", "https://", ""}) {
    EXPECT_EQ(DemoAddressFor(url), url);
  }
}

TEST(FeatureTable, ListsTheEightFeaturesInScriptOrder) {
  struct Row {
    std::string keyword;
    Option box;
    std::string caption;
    bool WindowFeatures::*flag;
  };
  // The same order in which the popup script writes its settings string, from location to
  // dependent.
  const Row expected[] = {
      {"location", Option::Location, "Location", &WindowFeatures::Location},
      {"directories", Option::Directories, "Directories", &WindowFeatures::Directories},
      {"menubar", Option::Menubar, "Menu Bar", &WindowFeatures::Menubar},
      {"toolbar", Option::Toolbar, "Tool Bar", &WindowFeatures::Toolbar},
      {"status", Option::Status, "Status Bar", &WindowFeatures::Status},
      {"scrollbars", Option::Scrollbars, "Scrollbar", &WindowFeatures::Scrollbars},
      {"resizable", Option::Resizable, "Resizable", &WindowFeatures::Resizable},
      {"dependent", Option::Dependent, "Dependent", &WindowFeatures::Dependent},
  };
  // Stops here on a mismatch, because the loop would otherwise read past the end of a shorter
  // table.
  ASSERT_EQ(WindowFeatureRows().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const WindowFeatureRow& row = WindowFeatureRows()[i];
    EXPECT_EQ(row.Keyword, expected[i].keyword);
    EXPECT_EQ(row.Box, expected[i].box) << row.Keyword;
    EXPECT_EQ(row.Caption, expected[i].caption);
    // Comparing member pointers catches a row that reads its neighbour's flag, which equal
    // captions would not show.
    EXPECT_EQ(row.Flag, expected[i].flag) << row.Keyword;
  }
}

TEST(LaunchModeTable, NamesEachCaptionAndLabel) {
  struct Item {
    LaunchMode mode;
    std::string caption, label;
  };
  const Item expected[] = {
      {LaunchMode::StandardLink, "Standard Link", "Current Method : LINK"},
      {LaunchMode::ButtonClick, "Button Click", "Current Method : BUTTON"},
      {LaunchMode::OnLoad, "On Load", "Current Method : ON LOAD"},
      {LaunchMode::OnUnload, "On UnLoad", "Current Method : UNLOAD"},
  };
  ASSERT_EQ(LaunchModeItems().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const LaunchModeItem& item = LaunchModeItems()[i];
    EXPECT_EQ(item.Mode, expected[i].mode);
    EXPECT_EQ(item.Caption, expected[i].caption);
    EXPECT_EQ(item.MethodLabel, expected[i].label);
    // Compares addresses, not contents: the lookup has to return a reference to the table's own
    // element, and LaunchModeItems() has to give the same storage on each call.
    EXPECT_EQ(&LaunchModeItemFor(expected[i].mode), &item);
  }
}

// Other texts append "/scripts.htm" or "/" and a file name to this address, so a slash at its end
// would be doubled.
TEST(BuiltinTexts, SiteAddressIsSchemeAndHostWithoutTrailingSlash) {
  const std::string site(kSiteAddress);
  const auto schemeEnd = site.find("://");
  ASSERT_NE(schemeEnd, std::string::npos);
  EXPECT_GT(schemeEnd, 0u);
  // Skips the three characters of "://".
  const std::string host = site.substr(schemeEnd + 3);
  EXPECT_FALSE(host.empty());
  EXPECT_EQ(host.find('/'), std::string::npos) << site;
  EXPECT_TRUE(host.ends_with(".example")) << site;
}

// The credit sits on one header line of the script, and a break inside it would shift every line
// after it.
TEST(BuiltinTexts, AuthorCreditIsOneNonEmptyLine) {
  EXPECT_FALSE(kAuthorCredit.empty());
  EXPECT_EQ(kAuthorCredit.find_first_of("\r\n"), std::string_view::npos);
  EXPECT_NE(kAuthorCredit.find("brisklet"), std::string_view::npos);
}

}  // namespace
}  // namespace brisklet::generator
