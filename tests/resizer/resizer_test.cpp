/*
 * Runs the resizer against a fake window with fake controls and checks the numbers it hands to
 * them. A test adds controls and calls Resize once, which records the window's size and the
 * controls' geometry. Each later resizeTo reaches the resizer through onResize, and the controls
 * are placed at their recorded geometry times the ratio of the new window size to the recorded
 * one. The remaining tests cover what gets no record, what refuses a write, and windows that
 * cannot be read.
 */
#include "resizer/resizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/form_design.h"
#include "support/fake_form.h"

namespace brisklet::resizer {
namespace {

using fakes::FakeControl;
using fakes::FakeForm;
using fakes::Property;
using platform::Rect;

// The window's size at the recording, the divisor of the ratios: 9000 by 4000 gives 1.5 across and
// 1 down.
constexpr double kRecordedWidth = 6000;
constexpr double kRecordedHeight = 4000;

// Compares without tolerance, so a product that is off in its last digit fails.
bool sameGeometry(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

::testing::AssertionResult placedAt(const FakeControl& control, const Rect& expected) {
  const Rect actual = control.rect();
  if (sameGeometry(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << control.Name() << " is at left " << actual.left << " top " << actual.top << " width "
         << actual.width << " height " << actual.height << ", expected left " << expected.left
         << " top " << expected.top << " width " << expected.width << " height " << expected.height;
}

// Left and width follow the window's width, top and height its height.
Rect scaled(const Rect& rect, double across, double down) {
  return {rect.left * across, rect.top * down, rect.width * across, rect.height * down};
}

struct Raised {
  std::int16_t code;
  std::string description;
  bool operator==(const Raised&) const = default;
};

// A window that, like the program's windows, hands itself to its Resizer on every resize.
class ResizerTest : public ::testing::Test {
 protected:
  // Connected before a control is added, so resizeTo alone drives the resizer. Tests still call
  // Resize directly first, since otherwise the first resizeTo would record the layout at the
  // already changed size.
  ResizerTest() {
    form.onResize = [this] { resizer.Resize(&form); };
    resizer.onResizeError = [this](std::int16_t& code, std::string& description) {
      raised.push_back({code, description});
    };
  }

  // Tests keep the returned references while adding more controls, so the fake form has to leave
  // its controls where they are in memory.
  FakeControl& add(std::string name, Rect rect) { return form.addControl(std::move(name), rect); }

  FakeForm form{"PopupGenerator", kRecordedWidth, kRecordedHeight};
  Resizer resizer;
  std::vector<Raised> raised;
};

TEST_F(ResizerTest, TheFirstResizeKeepsTheLayoutRoundedToWholeUnits) {
  FakeControl& box = add("txtWidth", {100.5, 251.5, 1000.25, 299.75});
  FakeControl& whole = add("Frame1", {120, 1560, 1575, 1695});

  EXPECT_TRUE(resizer.Resize(&form));

  // Halves go to the even neighbour: 100.5 becomes 100 and 251.5 becomes 252. The others go to the
  // nearest whole number, 1000.25 to 1000 and 299.75 to 300.
  EXPECT_TRUE(placedAt(box, {100, 252, 1000, 300}));
  EXPECT_TRUE(placedAt(whole, {120, 1560, 1575, 1695}));
  EXPECT_TRUE(raised.empty());
}

TEST_F(ResizerTest, TwiceAsTallAndThreeTimesAsWideScalesEveryControl) {
  const std::vector<std::pair<std::string, Rect>> designed = {
      {"Frame1", {120, 1560, 1575, 1695}},
      {"lblFunctionname", {120, 240, 1335, 255}},
      {"txtFunctionname", {120, 480, 1335, 285}},
      {"cmdBuildcode", {4440, 3480, 1215, 375}}};
  std::vector<FakeControl*> controls;
  for (const auto& [name, rect] : designed) controls.push_back(&add(name, rect));
  ASSERT_TRUE(resizer.Resize(&form));

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  // For cmdBuildcode this means left 13320, top 6960, width 3645 and height 750.
  for (std::size_t i = 0; i < designed.size(); ++i) {
    EXPECT_TRUE(placedAt(*controls[i], scaled(designed[i].second, 3, 2)));
  }
}

TEST_F(ResizerTest, BackToTheRecordedSizeRestoresTheLayoutAfterManyResizes) {
  const Rect designed[] = {{120, 1560, 1575, 1695}, {37, 13, 1001, 287}, {5843, 3611, 97, 89}};
  std::vector<FakeControl*> controls;
  // The names must differ, because controls with the same name share one record.
  for (const Rect& rect : designed)
    controls.push_back(&add("ctl" + std::to_string(controls.size()), rect));
  ASSERT_TRUE(resizer.Resize(&form));

  // Scatters the widths over 1500 to 13499 and the heights over 900 to 9899, the first size being
  // 9419 by 6629. Placing from the previous layout instead of the record would add up rounding
  // errors over the 500 steps.
  for (int i = 1; i <= 500; ++i) {
    form.resizeTo(1500 + (i * 7919) % 12000, 900 + (i * 104729) % 9000);
  }
  form.resizeTo(kRecordedWidth, kRecordedHeight);

  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(placedAt(*controls[i], designed[i]));
  }
}

struct ProductCase {
  double newWidth;  // the window's width as it reports it
  double expectedWidth;
};

class ResizerProducts : public ResizerTest, public ::testing::WithParamInterface<ProductCase> {};

// The ratio is a float and the product is handed over unrounded; the window's own size is
// rounded (a half to even) before the division.
TEST_P(ResizerProducts, HandsTheUnroundedProductOfTheFloatRatio) {
  // An odd width, so that a ratio of 1.5 gives 151.5 and a rounded product would show.
  FakeControl& box = add("txtWidth", {0, 0, 101, 100});
  ASSERT_TRUE(resizer.Resize(&form));

  form.resizeTo(GetParam().newWidth, kRecordedHeight);

  EXPECT_EQ(box.rect().width, GetParam().expectedWidth);
}

// 9000.5 is rounded to 9000 and gives the same 151.5 as 9000 itself, while 9001.5 is rounded to
// 9002. For 2000 and 7000 the quotient has no exact float, so the expected value goes through the
// same narrowing to float before it is multiplied.
INSTANTIATE_TEST_SUITE_P(
    Widths, ResizerProducts,
    ::testing::Values(
        ProductCase{9000, 151.5}, ProductCase{9000.5, 151.5},
        ProductCase{9001.5, static_cast<double>(9002.0f / 6000.0f) * 101},
        ProductCase{2000, static_cast<double>(static_cast<float>(2000.0 / 6000.0)) * 101},
        ProductCase{7000, static_cast<double>(static_cast<float>(7000.0 / 6000.0)) * 101}));

TEST_F(ResizerTest, TheRatioIsAFloatNotTheExactQuotient) {
  FakeControl& box = add("txtWidth", {0, 0, 101, 100});
  ASSERT_TRUE(resizer.Resize(&form));
  form.resizeTo(2000, kRecordedHeight);
  // The float nearest to one third is slightly larger than one third, which makes the product
  // about 33.666668 instead of 33.666667.
  EXPECT_NE(box.rect().width, 101.0 / 3.0);
}

TEST_F(ResizerTest, MenuItemsGetNoRecordAndAreNeverTouched) {
  FakeControl& box = add("txtWidth", {120, 480, 1335, 285});
  const auto& menu = form.addMenuItem("mnuLaunch", "Launch");
  const auto& item = form.addMenuItem("mnuStandard", "Standard link");
  ASSERT_TRUE(resizer.Resize(&form));

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);
  form.resizeTo(kRecordedWidth / 2, kRecordedHeight / 2);

  // The count takes in the recording call as well as both resizes.
  EXPECT_EQ(menu.geometryWrites(), 0);
  EXPECT_EQ(item.geometryWrites(), 0);
  EXPECT_TRUE(placedAt(box, scaled({120, 480, 1335, 285}, 0.5, 0.5)));
}

class ResizerRefusal : public ResizerTest, public ::testing::WithParamInterface<Property> {};

TEST_P(ResizerRefusal, AControlThatRefusesOnePropertyStillGetsTheOtherThree) {
  const Rect recorded{120, 480, 1335, 285};
  FakeControl& stubborn = add("txtLaunchcode", recorded);
  FakeControl& next = add("cmdCopy", {2000, 600, 900, 300});
  ASSERT_TRUE(resizer.Resize(&form));
  // Refusing starts only after the recording, so the control has a full record and just the one
  // write fails.
  stubborn.refuseWrites(GetParam());

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  // The refused property keeps its recorded value: with Height refused, the control ends at left
  // 360, top 960, width 4005 and height 285.
  Rect expected = scaled(recorded, 3, 2);
  switch (GetParam()) {
    case Property::Height:
      expected.height = recorded.height;
      break;
    case Property::Width:
      expected.width = recorded.width;
      break;
    case Property::Top:
      expected.top = recorded.top;
      break;
    case Property::Left:
      expected.left = recorded.left;
      break;
    // Not among the values this suite runs with, as a name is not something the resizer places.
    case Property::Name:
      break;
  }
  EXPECT_TRUE(placedAt(stubborn, expected));
  EXPECT_TRUE(placedAt(next, scaled({2000, 600, 900, 300}, 3, 2)));
}

INSTANTIATE_TEST_SUITE_P(Properties, ResizerRefusal,
                         ::testing::Values(Property::Height, Property::Width, Property::Top,
                                           Property::Left));

class ResizerMissing : public ResizerTest, public ::testing::WithParamInterface<Property> {};

TEST_P(ResizerMissing, AControlLackingAPropertyIsNeverRecordedNorPlaced) {
  FakeControl& lacking = add("lblHint", {120, 480, 1335, 285});
  // The property is gone before the recording, unlike in the refusal tests, so one missing
  // property costs the control its whole record.
  lacking.makeMissing(GetParam());
  FakeControl& next = add("cmdCopy", {2000, 600, 900, 300});
  ASSERT_TRUE(resizer.Resize(&form));

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  EXPECT_EQ(lacking.geometryWrites(), 0);
  EXPECT_TRUE(placedAt(next, scaled({2000, 600, 900, 300}, 3, 2)));
}

// Name belongs here because a record is looked up by it.
INSTANTIATE_TEST_SUITE_P(Properties, ResizerMissing,
                         ::testing::Values(Property::Name, Property::Height, Property::Width,
                                           Property::Top, Property::Left));

TEST_F(ResizerTest, TopAndLeftAtZeroStayAtZero) {
  FakeControl& corner = add("Frame1", {0, 0, 1575, 1695});
  ASSERT_TRUE(resizer.Resize(&form));

  // Zero times a ratio is zero, down to a window of 1 by 1; an offset added to the product would
  // show here.
  for (const auto& [width, height] :
       std::vector<std::pair<double, double>>{{18000, 8000}, {1234, 567}, {6001, 3999}, {1, 1}}) {
    form.resizeTo(width, height);
    EXPECT_EQ(corner.rect().left, 0);
    EXPECT_EQ(corner.rect().top, 0);
  }
}

struct NotAWindow : platform::Object {};

TEST_F(ResizerTest, ANonWindowFailsRaisesResizeErrorAndRecordsNothing) {
  FakeControl& box = add("txtWidth", {120, 480, 1335, 285});
  NotAWindow other;

  EXPECT_FALSE(resizer.Resize(&other));
  EXPECT_FALSE(resizer.Resize(nullptr));
  // A null pointer is reported just like an object that is not a window: code 0 and a description
  // with nothing after the prefix.
  EXPECT_EQ(raised, (std::vector<Raised>{{0, "RError: "}, {0, "RError: "}}));

  // The geometry at the first call with the window is the one recorded.
  box.setLeft(200);
  box.setWidth(1000);
  EXPECT_TRUE(resizer.Resize(&form));
  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);
  // These are 200 and 1000 times 3, and 480 and 285 times 2. Had a failed call recorded the
  // control, left would be 360 and width 4005.
  EXPECT_TRUE(placedAt(box, {600, 960, 3000, 570}));
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(ResizerTest, AControlAddedAfterTheRecordingIsNeverPlaced) {
  add("txtWidth", {120, 480, 1335, 285});
  ASSERT_TRUE(resizer.Resize(&form));
  FakeControl& late = add("txtLate", {300, 300, 300, 300});

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  EXPECT_EQ(late.geometryWrites(), 0);
  EXPECT_TRUE(placedAt(late, {300, 300, 300, 300}));
}

TEST_F(ResizerTest, AControlNamedOnlyAfterTheRecordingIsNeverPlaced) {
  FakeControl& renamed = add("", {300, 300, 300, 300});
  ASSERT_TRUE(resizer.Resize(&form));
  // The name was empty at the recording, so nothing is found under the new one.
  renamed.rename("txtNamedLate");

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  EXPECT_EQ(renamed.geometryWrites(), 0);
}

TEST_F(ResizerTest, AWindowWhoseControlsCannotBeWalkedCountsAsRecorded) {
  FakeControl& box = add("txtWidth", {120, 480, 1335, 285});
  // The walk over the controls fails during the recording call, which still succeeds and raises
  // nothing.
  form.failControls(true);
  EXPECT_TRUE(resizer.Resize(&form));
  EXPECT_TRUE(raised.empty());

  form.failControls(false);
  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  // The window is not recorded a second time once its controls can be walked again, so the box has
  // no record to be placed from.
  EXPECT_EQ(box.geometryWrites(), 0);
}

TEST_F(ResizerTest, ControlsSharingANameAreAllPlacedFromTheFirstOnesRecord) {
  FakeControl& first = add("optPosition", {120, 480, 1335, 285});
  FakeControl& second = add("OPTPOSITION", {120, 900, 700, 285});
  ASSERT_TRUE(resizer.Resize(&form));

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  EXPECT_TRUE(placedAt(first, scaled({120, 480, 1335, 285}, 3, 2)));
  // Keys ignore case, so the second control finds the first one's record. Both end at left 360,
  // top 960, width 4005 and height 570, and its own top of 900 and width of 700 play no part.
  EXPECT_TRUE(placedAt(second, scaled({120, 480, 1335, 285}, 3, 2)));
}

TEST_F(ResizerTest, AnUnreadableWindowSizeKeepsThePreviousOne) {
  FakeControl& box = add("txtWidth", {120, 480, 1335, 285});
  ASSERT_TRUE(resizer.Resize(&form));
  form.resizeTo(2 * kRecordedWidth, 2 * kRecordedHeight);

  // From here the last size read, 12000 by 8000, stays in force, so the ratios remain 2 and 2.
  form.failSizeReads(true);
  form.resizeTo(3 * kRecordedWidth, 3 * kRecordedHeight);
  EXPECT_TRUE(placedAt(box, scaled({120, 480, 1335, 285}, 2, 2)));

  form.failSizeReads(false);
  form.resizeTo(3 * kRecordedWidth, 3 * kRecordedHeight);
  EXPECT_TRUE(placedAt(box, scaled({120, 480, 1335, 285}, 3, 3)));
}

TEST_F(ResizerTest, AWindowRecordedWithoutAReadableSizeKeepsItsLayout) {
  FakeControl& box = add("txtWidth", {120, 480, 1335, 285});
  // Without a size at the recording there is nothing to divide by, so sizes that can be read later
  // do not move the box either.
  form.failSizeReads(true);
  EXPECT_TRUE(resizer.Resize(&form));
  form.failSizeReads(false);

  form.resizeTo(3 * kRecordedWidth, 2 * kRecordedHeight);

  EXPECT_TRUE(placedAt(box, {120, 480, 1335, 285}));
}

}  // namespace
}  // namespace brisklet::resizer
