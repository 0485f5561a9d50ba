// The resizer on a real window of the platform layer: what it places is the widgets' pixel
// geometry, frame contents included, and what the controls report back in twips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/base/twips_scale.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "resizer/resizer.h"

namespace brisklet::resizer {
namespace {

using platform::ControlDesign;
using platform::FormDesign;
using platform::Kind;
using platform::MenuDesign;
using platform::Rect;
using platform::qt::QtForm;
using platform::qt::QtFormFactory;
using platform::qt::TwipsScale;

// Designed in pixels so that every ratio used below lands on whole pixels: all values are even.
struct Designed {
  const char* name;
  Kind kind;
  // Empty for a control directly on the window; otherwise the pixels below count from the
  // container's own corner.
  const char* container;
  QRect pixels;
};

// chkOver lies inside the area of Frame1, which spans 8 to 208 across and 16 to 136 down, yet its
// parent is the window. It must scale by window coordinates and must not end up inside the frame.
// cmdGo starts at 0, which has to stay 0 at every ratio.
const std::vector<Designed> kDesigned = {
    {"Frame1", Kind::Frame, "", {8, 16, 200, 120}},
    {"chkInFrame", Kind::CheckBox, "Frame1", {10, 20, 100, 20}},
    {"txtInFrame", Kind::TextBox, "Frame1", {10, 60, 90, 20}},
    {"chkOver", Kind::CheckBox, "", {20, 100, 120, 20}},  // drawn over Frame1
    {"txtName", Kind::TextBox, "", {220, 16, 160, 20}},
    {"cmdGo", Kind::CommandButton, "", {0, 260, 80, 30}},  // at the left edge
};
const QSize kClient(400, 300);

// The casts cut off fractions, which loses nothing for the ratios checked here: a width of 90 at
// 0.5 gives 45.
QRect scaledPixels(const QRect& rect, double across, double down) {
  return {static_cast<int>(rect.x() * across), static_cast<int>(rect.y() * down),
          static_cast<int>(rect.width() * across), static_cast<int>(rect.height() * down)};
}

// Builds a form from kDesigned and shows it once so that the Resizer records it. The tests then
// resize it by ratios of that recorded size and compare widgets and controls with the design.
class ResizerQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The design is given in twips, so each pixel value is multiplied by the screen's twips per
    // pixel on its own axis.
    FormDesign design{.name = "PopupGenerator",
                      .caption = "Resized",
                      .clientWidth = kClient.width() * scale.x,
                      .clientHeight = kClient.height() * scale.y};
    for (const Designed& d : kDesigned) {
      design.controls.push_back(
          ControlDesign{.name = d.name,
                        .kind = d.kind,
                        .container = d.container,
                        .rect = {d.pixels.x() * scale.x, d.pixels.y() * scale.y,
                                 d.pixels.width() * scale.x, d.pixels.height() * scale.y},
                        .text = d.name});
    }
    design.menus = {MenuDesign{"mnuLaunch", "Launch Mode", "", false},
                    MenuDesign{"mnuOnLoad", "On Load", "mnuLaunch"}};
    form = factory.CreateForm(design);
    // As the windows do: the Resizer exists once the form is loaded and hears every resize,
    // so it records at the first showing.
    form->onResize = [this] { resizer.Resize(form.get()); };
    // Errors are collected rather than failing at once, so a test can assert after its last resize
    // that none came up.
    resizer.onResizeError = [this](std::int16_t&, std::string& description) {
      errors.push_back(description);
    };
    form->Show();
    QApplication::processEvents();
    // Read only after the events of the first showing have run, because all later ratios are taken
    // from these two values.
    recordedWidth = form->Width();
    recordedHeight = form->Height();
  }

  QWidget* window() const { return static_cast<QtForm&>(*form).window(); }
  QWidget* widget(const char* name) const {
    return window()->findChild<QWidget*>(QString::fromLatin1(name));
  }

  // Through the form's own outer size, as the user's drag reports it.
  void resizeForm(double across, double down) {
    // Two separate changes: for 3 across and 2 down the form is first widened at its old height
    // and then made taller. The final layout must not depend on that size in between.
    form->setWidth(recordedWidth * across);
    form->setHeight(recordedHeight * down);
    QApplication::processEvents();
  }

  // Straight on the top-level widget, one change of both sides.
  void resizeTopLevel(double across, double down) {
    // QWidget::resize takes the size without the window frame, while the recorded size includes
    // it, so the frame is subtracted. With 6000 twips recorded, 15 twips per pixel and a ratio of
    // 1.5, the outer width is 600 pixels; a frame 2 pixels wide in total leaves 598 for the
    // widget.
    const QSize frame = window()->frameGeometry().size() - window()->size();
    window()->resize(
        static_cast<int>(std::lround(recordedWidth * across / scale.x)) - frame.width(),
        static_cast<int>(std::lround(recordedHeight * down / scale.y)) - frame.height());
    QApplication::processEvents();
  }

  ::testing::AssertionResult placedAt(const Designed& d, const QRect& expected) const {
    QWidget* w = widget(d.name);
    if (w == nullptr) return ::testing::AssertionFailure() << d.name << " has no widget";
    platform::Control& control = form->control(d.name);
    // What the control reports is checked next to the widget's pixels, so a control that answers
    // with stale twips fails even when its widget is in the right place.
    const Rect reported{control.Left(), control.Top(), control.Width(), control.Height()};
    const Rect expectedTwips{expected.x() * scale.x, expected.y() * scale.y,
                             expected.width() * scale.x, expected.height() * scale.y};
    // Geometry is relative to the parent, so equal numbers under another parent would be another
    // place on screen. The parent's name is therefore compared too.
    const QString parent = w->parentWidget()->objectName();
    const QString expectedParent =
        *d.container ? QString::fromLatin1(d.container) : window()->objectName();
    if (w->geometry() == expected && parent == expectedParent &&
        reported.left == expectedTwips.left && reported.top == expectedTwips.top &&
        reported.width == expectedTwips.width && reported.height == expectedTwips.height) {
      return ::testing::AssertionSuccess();
    }
    const QRect g = w->geometry();
    return ::testing::AssertionFailure()
           << d.name << " in " << parent.toStdString() << " is at pixels " << g.x() << "," << g.y()
           << " " << g.width() << "x" << g.height() << " (twips " << reported.left << ","
           << reported.top << " " << reported.width << "x" << reported.height << "), expected "
           << expected.x() << "," << expected.y() << " " << expected.width() << "x"
           << expected.height() << " in " << expectedParent.toStdString();
  }

  // Controls in a frame scale by their coordinates within it: at 3 across, Frame1 goes from 8 to
  // 24 and chkInFrame from 10 to 30 inside it.
  void expectScaled(double across, double down) const {
    for (const Designed& d : kDesigned) {
      EXPECT_TRUE(placedAt(d, scaledPixels(d.pixels, across, down)))
          << "across " << across << " down " << down;
    }
  }

  const TwipsScale scale = TwipsScale::ofPrimaryScreen();
  // Declared before the form and therefore destroyed after it.
  QtFormFactory factory;
  std::unique_ptr<platform::Form> form;
  Resizer resizer;
  std::vector<std::string> errors;
  // Outer size of the form in twips at the first showing, the base for ratio 1.
  double recordedWidth = 0;
  double recordedHeight = 0;
};

TEST_F(ResizerQtTest, TheFirstShowingRecordsTheDesignedLayoutUnchanged) {
  expectScaled(1, 1);
  EXPECT_TRUE(errors.empty());
}

struct Ratios {
  double across;
  double down;
};

// GoogleTest finds this overload through the namespace of Ratios and uses it to print the
// parameter of a failing case readably.
void PrintTo(const Ratios& ratios, std::ostream* os) {
  *os << ratios.across << " across, " << ratios.down << " down";
}

// SetUp runs anew for each parameter, so each pair of ratios starts from a freshly recorded form.
class ResizerQtRatiosTest : public ResizerQtTest, public ::testing::WithParamInterface<Ratios> {};

TEST_P(ResizerQtRatiosTest, ResizingTheFormScalesEveryWidgetAndBackRestoresTheDesign) {
  const auto [across, down] = GetParam();
  resizeForm(across, down);
  expectScaled(across, down);
  resizeForm(1, 1);
  expectScaled(1, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_P(ResizerQtRatiosTest, ResizingTheTopLevelWidgetScalesEveryWidgetAndBackRestoresTheDesign) {
  const auto [across, down] = GetParam();
  resizeTopLevel(across, down);
  expectScaled(across, down);
  resizeTopLevel(1, 1);
  expectScaled(1, 1);
}

// Growing, shrinking, and each axis alone: with 1.5 on one axis and 1 on the other, mixing up the
// two ratios would show.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizerQtRatiosTest,
                         ::testing::Values(Ratios{3, 2}, Ratios{0.5, 0.5}, Ratios{1.5, 1},
                                           Ratios{1, 1.5}));

TEST_F(ResizerQtTest, ManyOddSizesLeaveNoDriftOnTheWayBack) {
  for (const double factor : {1.37, 0.81, 2.13, 0.55, 1.09, 3.31}) {
    // The height moves against the width: 1.37 across goes with 1.315 down, and 3.31 with 0.345.
    // Such sizes do not land on whole pixels, so only the way back is checked; rounding carried
    // from one step to the next would show there.
    resizeForm(factor, 2 - factor / 2);
  }
  resizeForm(1, 1);
  expectScaled(1, 1);
}

}  // namespace
}  // namespace brisklet::resizer
