#include "generator/popup_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "designer_defaults.h"
#include "generator/builtin_texts.h"
#include "generator/launch_mode.h"

namespace brisklet::generator {
namespace {

using fakes::designerDefaults;

struct PositionCase {
  bool random;
  bool autoCenter;
  bool fullScreen;
  std::string mode;
};

class PositionModeCases : public ::testing::TestWithParam<PositionCase> {};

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
  for (const std::string url :
       {"HTTP://", "Http://", "http://a.example", "http:// ", " http://", "https://", ""}) {
    EXPECT_EQ(DemoAddressFor(url), url);
  }
}

TEST(FeatureTable, ListsTheEightFeaturesInScriptOrder) {
  struct Row {
    std::string keyword, checkBox, caption;
    bool WindowFeatures::*flag;
  };
  const Row expected[] = {
      {"location", "chkLocation", "Location", &WindowFeatures::Location},
      {"directories", "chkDirectories", "Directories", &WindowFeatures::Directories},
      {"menubar", "chkMenubar", "Menu Bar", &WindowFeatures::Menubar},
      {"toolbar", "chkToolbar", "Tool Bar", &WindowFeatures::Toolbar},
      {"status", "chkStatusbar", "Status Bar", &WindowFeatures::Status},
      {"scrollbars", "chkScrollbar", "Scrollbar", &WindowFeatures::Scrollbars},
      {"resizable", "chkResizable", "Resizable", &WindowFeatures::Resizable},
      {"dependent", "chkDependent", "Dependent", &WindowFeatures::Dependent},
  };
  ASSERT_EQ(WindowFeatureRows().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const WindowFeatureRow& row = WindowFeatureRows()[i];
    EXPECT_EQ(row.Keyword, expected[i].keyword);
    EXPECT_EQ(row.CheckBox, expected[i].checkBox);
    EXPECT_EQ(row.Caption, expected[i].caption);
    EXPECT_EQ(row.Flag, expected[i].flag) << row.Keyword;
  }
}

TEST(LaunchModeTable, NamesEachMenuItemCaptionAndLabel) {
  struct Item {
    LaunchMode mode;
    std::string menuItem, caption, label;
  };
  const Item expected[] = {
      {LaunchMode::StandardLink, "mnuStandardLink", "Standard Link", "Current Method : LINK"},
      {LaunchMode::ButtonClick, "mnuButtonclick", "Button Click", "Current Method : BUTTON"},
      {LaunchMode::OnLoad, "mnuOnLoad", "On Load", "Current Method : ON LOAD"},
      {LaunchMode::OnUnload, "mnuUnload", "On UnLoad", "Current Method : UNLOAD"},
  };
  ASSERT_EQ(LaunchModeItems().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const LaunchModeItem& item = LaunchModeItems()[i];
    EXPECT_EQ(item.Mode, expected[i].mode);
    EXPECT_EQ(item.MenuItem, expected[i].menuItem);
    EXPECT_EQ(item.Caption, expected[i].caption);
    EXPECT_EQ(item.MethodLabel, expected[i].label);
    EXPECT_EQ(&LaunchModeItemFor(expected[i].mode), &item);
  }
}

TEST(BuiltinTexts, SiteAddressIsSchemeAndHostWithoutTrailingSlash) {
  const std::string site(SiteAddress);
  const auto schemeEnd = site.find("://");
  ASSERT_NE(schemeEnd, std::string::npos);
  EXPECT_GT(schemeEnd, 0u);
  const std::string host = site.substr(schemeEnd + 3);
  EXPECT_FALSE(host.empty());
  EXPECT_EQ(host.find('/'), std::string::npos) << site;
  EXPECT_TRUE(host.ends_with(".example")) << site;
}

TEST(BuiltinTexts, AuthorCreditIsOneNonEmptyLine) {
  EXPECT_FALSE(AuthorCredit.empty());
  EXPECT_EQ(AuthorCredit.find_first_of("\r\n"), std::string_view::npos);
  EXPECT_NE(AuthorCredit.find("brisklet"), std::string_view::npos);
}

}  // namespace
}  // namespace brisklet::generator
