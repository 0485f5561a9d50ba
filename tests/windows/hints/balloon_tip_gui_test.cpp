/*
 * Runs the balloon tips as real Qt widgets, so that painting, placing, hovering and hiding are
 * checked on a shown window. The fixture puts the handle of a real line edit on a fake control and
 * lets Hints create the tip through QtTooltipWindows. The tests then turn the returned handle back
 * into its widget and look at its lines, geometry and pixels. Each test of the fixture runs once
 * per tip shape.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/base/window_handles.h"
#include "platform/qt/tips/balloon_tip.h"
#include "platform/qt/tips/qt_tooltip_windows.h"
#include "support/fake_app_services.h"
#include "support/fake_control.h"
#include "support/fake_form.h"
#include "windows/generator/popup_generator_design.h"
#include "windows/hints/hints.h"

namespace brisklet::windows::hints {
namespace {

using platform::qt::BalloonTip;
using platform::qt::QtTooltipWindows;

// The hover delay runs out at the next turn of the event loop.
class NoWakeUpDelay : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    // Only the wake-up delay is replaced. All other hints go on to the base style, so widgets keep
    // their usual look and measures.
    return hint == SH_ToolTip_WakeUpDelay ? 0
                                          : QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

// A window with the function-name box, the box's widget standing behind the control's handle.
class BalloonTipTest : public ::testing::TestWithParam<BalloonTip::Shape> {
 protected:
  using Plain = fakes::FakeControl;

  // The members, hints among them, are already built when this body runs, so the form gets its
  // handle only after Hints was given the form. The edit needs its own setStyle because Qt does
  // not pass a widget's style on to its children. EXPECT stands here because gtest's ASSERT cannot
  // be used in a constructor.
  BalloonTipTest() {
    window.setGeometry(100, 100, 400, 300);
    edit->setGeometry(20, 20, 120, 24);
    window.setStyle(&style);
    edit->setStyle(&style);
    form.setHandle(platform::qt::handleFor(&window));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A control whose handle is the widget's.
  static Plain& withHandle(Plain& control, QWidget* widget) {
    // Returns the control it was given, so that a member reference can be bound and its handle set
    // in one initializer.
    control.setHandle(platform::qt::handleFor(widget));
    return control;
  }

  // Goes the way a caller would: Hints returns only a number, and widgetFor maps it back to the
  // widget. The dynamic_cast yields null if that widget is of another class.
  BalloonTip& TipFor(Plain& control) {
    const std::int32_t handle = hints.CreateHintTip(control);
    auto* tip = dynamic_cast<BalloonTip*>(platform::qt::widgetFor(handle));
    EXPECT_NE(tip, nullptr);
    return *tip;
  }

  // setStyle does not take the style over; it must outlive the widgets that use it.
  NoWakeUpDelay style;
  QWidget window;
  // The window is the parent and deletes the edit, so the fixture must not.
  QLineEdit* edit = new QLineEdit(&window);
  fakes::FakeForm form{windows::generator::PopupGeneratorDesign(), 0, 0};
  // Initialised from form and edit, so both must stay declared above it.
  Plain& functionName = withHandle(form.addControl("txtFunctionname", {}), edit);
  fakes::FakeAppServices app;
  QtTooltipWindows tooltips{GetParam()};
  Hints hints{form, tooltips, app};
};

// The text must be split at its line breaks and nowhere else, with the blanks at the ends of lines
// kept.
TEST_P(BalloonTipTest, TipShowsTheLinesOfItsHintUnwrapped) {
  struct Case {
    const char* name;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"txtFunctionname",
       {"Usually the default function ", "name, if however more than one instance ",
        "of the function is needed, change the name ", "to prevent conflicts."}},
      // The longest line of all the hints: 73 characters.
      {"txtHTML",
       {"Code for the <script> appears here when 'Generate' ",
        "is clicked. Paste this script within the <head></head> tags in your page."}},
      {"chkScrollbar",
       {"Check to show scrollbars in popup window.",
        "The demo popup will show scrollbars even when not selected ",
        " However, it will function correctly on your site."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plain control(c.name, {});
    // The control is not on the form: its name alone picks the hint, and it borrows the edit's
    // handle to have a real widget behind it.
    withHandle(control, edit);
    BalloonTip& tip = TipFor(control);
    QStringList expected;
    for (const char* line : c.lines) expected << QString::fromUtf8(line);
    EXPECT_EQ(tip.lines(), expected);
    EXPECT_EQ(tip.shape(), GetParam());

    tip.PopUp();
    ASSERT_TRUE(tip.isVisible());
    const QFontMetrics metrics(tip.font());
    int widest = 0;
    for (const QString& line : expected) widest = std::max(widest, metrics.horizontalAdvance(line));
    // Strictly greater, because the margins must fit beside the widest line; a width equal to the
    // text would leave none.
    EXPECT_GT(tip.width(), widest);
    EXPECT_GE(tip.height(), metrics.lineSpacing() * static_cast<int>(expected.size()));
    tip.hide();
  }
}

TEST_P(BalloonTipTest, HoverShowsTheTipUnderTheControlAndAPressHidesIt) {
  BalloonTip& tip = TipFor(functionName);
  // The pointer is moved and an Enter event is also sent by hand, so the hover does not depend on
  // the platform delivering one.
  QTest::mouseMove(edit, QPoint(60, 12));
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(edit, &enter);

  // Even a zero delay needs a turn of the event loop; qWaitFor processes events until the tip
  // shows or its time is up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return tip.isVisible(); }));
  const QRect control(edit->mapToGlobal(QPoint(0, 0)), edit->size());
  // QRect::bottom() is the last row inside the rectangle. With the edit at screen row 120 and 24
  // high, bottom() is 143 and the tip has to start at 144.
  EXPECT_EQ(tip.geometry().top(), control.bottom() + 1);
  // One pixel of play, since the centres of an odd and an even width round differently.
  EXPECT_NEAR(tip.geometry().center().x(), control.center().x(), 1);

  QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(60, 12));
  // Checked without waiting: the press itself must hide the tip.
  EXPECT_FALSE(tip.isVisible());
}

// The tip points at where its control was: whatever moves the control on the screen takes the
// tip away, the pointer resting where it is.
TEST_P(BalloonTipTest, MovingOrResizingTheWindowOrTheControlHidesTheTip) {
  const QRect placed = window.geometry();
  const QRect editPlace = edit->geometry();
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The last change moves only the edit, so watching the window alone would not be enough to pass.
  const std::vector<Change> changes = {
      {"window moved", [&] { window.move(window.pos() + QPoint(40, 30)); }},
      {"window resized", [&] { window.resize(window.size() + QSize(40, 30)); }},
      {"window maximised", [&] { window.showMaximized(); }},
      {"control moved by the resizer", [&] { edit->move(edit->pos() + QPoint(10, 5)); }},
  };
  BalloonTip& tip = TipFor(functionName);
  for (const Change& change : changes) {
    tip.PopUp();
    ASSERT_TRUE(tip.isVisible()) << change.what;
    change.apply();
    // Changes to a window may arrive through the event loop, hence the wait of up to 1000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip.isVisible(); }, 1000)) << change.what;
    // The maximised state has to be left before the old geometry can be set. The events of this
    // restoring are processed here, or they could arrive after the next PopUp and hide the tip
    // before its change is applied.
    window.showNormal();
    window.setGeometry(placed);
    edit->setGeometry(editPlace);
    QCoreApplication::processEvents();
  }
}

TEST_P(BalloonTipTest, TipIsPaintedInItsBackgroundAndTextColours) {
  BalloonTip& tip = TipFor(functionName);
  tip.PopUp();
  const QImage image = tip.grab().toImage();

  const QRgb background = qRgb(215, 211, 187);
  const QRgb text = qRgb(0, 0, 150);
  int backgroundPixels = 0;
  int textPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so only red, green and blue are compared: the background
      // becomes 0xD7D3BB.
      const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
      backgroundPixels += pixel == (background & 0xFFFFFF);
      textPixels += pixel == (text & 0xFFFFFF);
    }
  }
  // The centre of the first line's left margin is background; text covers part of the lines.
  EXPECT_EQ(image.pixel(3 + 1, image.height() / 2) & 0xFFFFFF, background & 0xFFFFFF);
  EXPECT_GT(backgroundPixels, image.width() * image.height() / 2);
  // A low floor, as smoothed glyph edges have blended colours and count as neither text nor
  // background.
  EXPECT_GT(textPixels, 100);
}

TEST_P(BalloonTipTest, AnEmptyTextNeverShows) {
  Plain frame("Frame1", {});
  withHandle(frame, edit);
  BalloonTip& tip = TipFor(frame);
  tip.PopUp();
  EXPECT_FALSE(tip.isVisible());
  // An empty hint still gives one line, which is empty, and not an empty list.
  EXPECT_EQ(tip.lines(), QStringList{QString()});
}

// A destroyed handle stays a harmless number: destroying it again gives false, a message to it
// gives 0 and its client rectangle is the default one. Handle 0 is refused in the same way.
TEST_P(BalloonTipTest, DestroyingTwiceFailsQuietlyTheSecondTime) {
  const std::int32_t handle = hints.CreateHintTip(functionName);
  EXPECT_TRUE(tooltips.DestroyWindow(handle));
  EXPECT_EQ(platform::qt::widgetFor(handle), nullptr);
  EXPECT_FALSE(tooltips.DestroyWindow(handle));
  EXPECT_FALSE(tooltips.DestroyWindow(0));
  EXPECT_EQ(tooltips.SendMessage(handle, platform::TTM_SETTIPBKCOLOR, 0, 0), 0);
  EXPECT_EQ(tooltips.GetClientRect(handle), platform::PixelRect{});
}

// Two shapes and six tests make twelve runs.
INSTANTIATE_TEST_SUITE_P(Shapes, BalloonTipTest,
                         ::testing::Values(BalloonTip::Shape::Balloon,
                                           BalloonTip::Shape::Rectangle));

}  // namespace
}  // namespace brisklet::windows::hints
