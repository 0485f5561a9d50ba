/*
 * Checks how a form's boxes and marks become a settings record, using the fake form in place of a
 * window. Each test puts the form in a state, reads it once or twice and compares the result with
 * the expected record or fields. Settling which launch mode applies is tested both directly and
 * through the full reading, so the two must agree.
 */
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
  // Reading must not write a text, show a message or move the focus, as each of these would leave
  // an event.
  EXPECT_TRUE(form.events.empty());
}

TEST(ReadPopupSettings, TakesEveryTextAsItStandsExceptTheTrimmedWindowName) {
  FakePopupForm form;
  form.setText(Field::FunctionName, " f ");
  // Only blanks are trimmed: the two in front and the one at the end go, but the tab before it
  // stays.
  form.setText(Field::WindowName, "  w\t ");
  form.setText(Field::PopupUrl, "HTTP://");
  form.setText(Field::Width, "wide");
  form.setText(Field::Height, "-1");
  form.setText(Field::Top, " ");
  form.setText(Field::Left, "");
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
  form.tick(Option::FullScreen);
  form.tick(Option::AutoCenter);
  form.tick(Option::Random);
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
    form.tick(row.Box);
    WindowFeatures expected;
    expected.*row.Flag = true;
    // Comparing the whole record also catches a box that sets a second flag besides its own.
    EXPECT_EQ(ReadPopupSettings(form).Features, expected) << row.Keyword;
  }
}

struct ModeCase {
  std::vector<LaunchMode> marked;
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

// The form holds its marks in a set, so the order listed in a case has no effect: OnUnload with
// OnLoad gives OnLoad, and OnUnload with StandardLink gives StandardLink. Only the case without a
// mark asks for the link's mark to be restored.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchModeMarks,
    ::testing::Values(
        ModeCase{{}, LaunchMode::StandardLink, true},
        ModeCase{{LaunchMode::StandardLink}, LaunchMode::StandardLink, false},
        ModeCase{{LaunchMode::ButtonClick}, LaunchMode::ButtonClick, false},
        ModeCase{{LaunchMode::OnLoad}, LaunchMode::OnLoad, false},
        ModeCase{{LaunchMode::OnUnload}, LaunchMode::OnUnload, false},
        ModeCase{{LaunchMode::OnUnload, LaunchMode::OnLoad}, LaunchMode::OnLoad, false},
        ModeCase{
            {LaunchMode::OnUnload, LaunchMode::StandardLink}, LaunchMode::StandardLink, false}));

TEST(EmptyBoxDefaults, RefillSizeThenPositionBoxes) {
  const std::vector<std::pair<Field, std::string>> expected = {
      {Field::Width, "300"}, {Field::Height, "400"}, {Field::Top, "100"}, {Field::Left, "100"}};
  // Stops here on a different count, so the loop cannot index past the end.
  ASSERT_EQ(EmptyBoxDefaults().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(EmptyBoxDefaults()[i].Box, expected[i].first);
    EXPECT_EQ(EmptyBoxDefaults()[i].Text, expected[i].second);
  }
}

}  // namespace
}  // namespace brisklet::generator
