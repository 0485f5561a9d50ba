#include "platform/qt/forms/detail/screen_fit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/base/window_placement.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace brisklet::platform::qt {
namespace {

// A screen of 1280 by 1024 whose top 30 pixels a panel takes.
const QRect kArea(0, 30, 1280, 994);

struct Placing {
  const char* what;
  QRect frame;
  bool centre;
  QRect placed;
};

class PlaceWithinTest : public ::testing::TestWithParam<Placing> {};

TEST_P(PlaceWithinTest, PutsAllOfTheFrameInsideTheArea) {
  const Placing& c = GetParam();
  EXPECT_EQ(placeWithin(c.frame, kArea, c.centre), c.placed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PlaceWithinTest,
    ::testing::Values(
        Placing{"inside already", {100, 200, 497, 564}, false, {100, 200, 497, 564}},
        Placing{"centred", {0, 0, 497, 564}, true, {391, 245, 497, 564}},
        Placing{"above the area", {100, -8, 497, 564}, false, {100, 30, 497, 564}},
        Placing{"past the right and bottom", {1000, 900, 497, 564}, false, {783, 460, 497, 564}},
        // A window scaled by 2 is taller than the area: as tall as the area, at its top.
        Placing{"taller than the area, centred", {0, 0, 992, 1103}, true, {144, 30, 992, 994}},
        Placing{"larger both ways", {-50, -50, 2000, 2000}, false, {0, 30, 1280, 994}}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

struct Fitting {
  const char* what;
  std::vector<ControlDesign> controls;
  double width;
  double height;
};

class ClientForTest : public ::testing::TestWithParam<Fitting> {};

// A form designed 6000 by 4000 twips whose controls keep at least 120 from the near edges.
TEST_P(ClientForTest, ShowsAllOfEveryControlWithTheFormsMargin) {
  const Fitting& c = GetParam();
  FormDesign design{.name = "Fit", .caption = "Fit", .clientWidth = 6000, .clientHeight = 4000};
  design.controls = c.controls;
  design.controls.push_back(FrameRow("Frame1", {120, 120, 2000, 1000}));
  const ClientTwips client = clientFor(design);
  EXPECT_DOUBLE_EQ(client.width, c.width) << c.what;
  EXPECT_DOUBLE_EQ(client.height, c.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ClientForTest,
    ::testing::Values(
        Fitting{"all inside", {LabelRow("lblA", "", {5000, 3000, 900, 900}, "A")}, 6000, 4000},
        Fitting{"up to the right edge",
                {LabelRow("lblA", "", {240, 1320, 5760, 255}, "A")},
                6120,
                4000},
        Fitting{"past the bottom", {TextBoxRow("txtA", "", {0, 3120, 5880, 1000}, "")}, 6000, 4240},
        Fitting{"flush pane past the right",
                {WebBrowserRow("WebBrowser1", {0, 0, 6030, 1455})},
                6030,
                4000},
        Fitting{"inside a frame, past the frame and the form",
                {LabelRow("lblA", "Frame1", {120, 240, 7000, 5000}, "A")},
                6000,
                4000},
        Fitting{"the farthest control counts",
                {LabelRow("lblA", "", {240, 200, 6500, 255}, "A"),
                 LabelRow("lblB", "", {4000, 200, 2100, 255}, "B")},
                6860,
                4000}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The generator window centred on that screen, framed with a title bar of 22 pixels.
const QRect kMainFrame(391, 245, 499, 565);
const QRect kMainTitle(391, 245, 499, 22);

struct Cascading {
  const char* what;
  QSize frame;
  QRect main;
  std::vector<QRect> titleBars;
  QPoint corner;
};

class CascadedPlaceTest : public ::testing::TestWithParam<Cascading> {};

TEST_P(CascadedPlaceTest, CoversNoTitleBarWhereTheAreaHasRoom) {
  const Cascading& c = GetParam();
  EXPECT_EQ(cascadedPlace(c.frame, c.main, c.titleBars, kArea, 22), c.corner) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    NewWindows, CascadedPlaceTest,
    ::testing::Values(
        Cascading{
            "under the main window's title bar", {581, 458}, kMainFrame, {kMainTitle}, {413, 267}},
        Cascading{"past a window already there",
                  {420, 360},
                  kMainFrame,
                  {kMainTitle, {413, 267, 581, 22}},
                  {435, 289}},
        Cascading{"no title bars without a window manager",
                  {420, 360},
                  {391, 245, 497, 539},
                  {},
                  {413, 267}},
        // No step down from the main window fits: the first one, moved inside the area.
        Cascading{"main window at the bottom right",
                  {581, 458},
                  {900, 700, 380, 324},
                  {{900, 700, 380, 22}},
                  {699, 566}}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(SmallestClient, IsTheDesignAsFarAsItFitsTheRoom) {
  EXPECT_EQ(smallestClient({495, 539}, {1278, 999}), QSize(495, 539));
  EXPECT_EQ(smallestClient({495, 539}, {638, 486}), QSize(495, 486));
  EXPECT_EQ(smallestClient({495, 539}, {300, 350}), QSize(300, 350));
  EXPECT_EQ(smallestClient({0, 0}, {300, 350}), QSize(1, 1));
}

}  // namespace
}  // namespace brisklet::platform::qt
