#include "generator/form_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer_defaults.h"
#include "fake_popup_form.h"

namespace brisklet::generator {
namespace {

using fakes::designerDefaults;
using fakes::FakePopupForm;

TEST(ReadPopupSettings, UntouchedWindowGivesTheDesignerDefaults) {
  FakePopupForm form;
  EXPECT_EQ(ReadPopupSettings(form), designerDefaults());
  EXPECT_TRUE(form.events.empty());
}

TEST(ReadPopupSettings, TakesEveryTextAsItStandsExceptTheTrimmedWindowName) {
  FakePopupForm form;
  form.setText("txtFunctionname", " f ");
  form.setText("txtPopupname", "  w\t ");
  form.setText("txtPopupURL", "HTTP://");
  form.setText("txtWidth", "wide");
  form.setText("txtHeight", "-1");
  form.setText("txtTop", " ");
  form.setText("txtLeft", "");
  const PopupSettings settings = ReadPopupSettings(form);
  EXPECT_EQ(settings.FunctionName, " f ");
  EXPECT_EQ(settings.WindowName, "w\t");
  EXPECT_EQ(settings.PopupUrl, "HTTP://");
  EXPECT_EQ(settings.DemoAddress, "HTTP://");
  EXPECT_EQ(settings.WidthText, "wide");
  EXPECT_EQ(settings.HeightText, "-1");
  EXPECT_EQ(settings.TopText, " ");
  EXPECT_EQ(settings.LeftText, "");
}

TEST(ReadPopupSettings, ReadsPositionAndFocusChoices) {
  FakePopupForm form;
  form.tick("chkFullscreen");
  form.tick("chkAutocenter");
  form.tick("chkRandom");
  form.selectBack();
  const PopupSettings settings = ReadPopupSettings(form);
  EXPECT_TRUE(settings.UseFullScreen);
  EXPECT_TRUE(settings.UseAutoCenter);
  EXPECT_TRUE(settings.UseRandom);
  EXPECT_FALSE(settings.FocusFront);
}

TEST(ReadPopupSettings, EachFeatureBoxSetsItsOwnFlag) {
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    FakePopupForm form;
    form.tick(row.CheckBox);
    WindowFeatures expected;
    expected.*row.Flag = true;
    EXPECT_EQ(ReadPopupSettings(form).Features, expected) << row.CheckBox;
  }
}

struct ModeCase {
  std::vector<std::string_view> marked;
  LaunchMode mode;
  bool restoreMark;
};

class LaunchModeMarks : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LaunchModeMarks, FirstMarkedItemWinsAndNoMarkFallsBackToTheLink) {
  FakePopupForm form;
  form.checkOnly(GetParam().marked);
  const LaunchModeChoice choice = ResolveLaunchMode(form);
  EXPECT_EQ(choice.Mode, GetParam().mode);
  EXPECT_EQ(choice.RestoreStandardLinkMark, GetParam().restoreMark);
  EXPECT_EQ(ReadPopupSettings(form).Mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchModeMarks,
    ::testing::Values(ModeCase{{}, LaunchMode::StandardLink, true},
                      ModeCase{{"mnuStandardLink"}, LaunchMode::StandardLink, false},
                      ModeCase{{"mnuButtonclick"}, LaunchMode::ButtonClick, false},
                      ModeCase{{"mnuOnLoad"}, LaunchMode::OnLoad, false},
                      ModeCase{{"mnuUnload"}, LaunchMode::OnUnload, false},
                      ModeCase{{"mnuUnload", "mnuOnLoad"}, LaunchMode::OnLoad, false},
                      ModeCase{{"mnuUnload", "mnuStandardLink"}, LaunchMode::StandardLink, false}));

TEST(EmptyBoxDefaults, RefillSizeThenPositionBoxes) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"txtWidth", "300"}, {"txtHeight", "400"}, {"txtTop", "100"}, {"txtLeft", "100"}};
  ASSERT_EQ(EmptyBoxDefaults().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(EmptyBoxDefaults()[i].TextBox, expected[i].first);
    EXPECT_EQ(EmptyBoxDefaults()[i].Text, expected[i].second);
  }
}

}  // namespace
}  // namespace brisklet::generator
