/*
 * Switches the application's palette under a live generator window and checks that its boxes
 * follow the new theme, stay readable and keep visible outlines. Colours are checked in two ways:
 * most tests read the palette of the widget, while the outline test draws the widget into an image
 * and measures contrast pixel by pixel. The palette belongs to the whole application, so the
 * fixture saves it first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/controls/detail/system_colours.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "platform/qt/tips/balloon_tip.h"
#include "platform/system_colours.h"
#include "windows/generator/popup_generator_design.h"

namespace brisklet::platform::qt {
namespace {

using platform::kButtonFaceColour;
using platform::kHighlightTextColour;
using platform::kMenuColour;

// Every role a system colour of the windows stands for differs, so a box in the wrong one
// shows.
QPalette darkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x3c, 0x3f, 0x41));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  // A setColor without a group writes every group, so this line has to follow the plain Text one
  // or it would be overwritten.
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return dark;
}

// The form is only loaded here; a test that needs it on screen shows it itself. The destructor
// restores the saved palette while the form still exists, and later tests in the same process
// start from it.
class DarkPaletteTest : public ::testing::Test {
 protected:
  DarkPaletteTest()
      : light(QApplication::palette()),
        form(factory.CreateForm(windows::generator::PopupGeneratorDesign())) {
    form->Load();
  }
  ~DarkPaletteTest() override { switchTo(light); }

  // The desktop's palette reaches the widgets through the event loop.
  static void switchTo(const QPalette& theme) {
    QApplication::setPalette(theme);
    QCoreApplication::processEvents();
  }

  // Reads the Base role because that is what Qt fills a text box with; a box's own back colour is
  // therefore seen here and not in Window or Button.
  QColor back(const char* name, QPalette::ColorGroup group = QPalette::Active) const {
    return box(name)->palette().color(group, QPalette::Base);
  }
  QColor text(const char* name) const {
    return box(name)->palette().color(QPalette::Active, QPalette::Text);
  }
  QWidget* box(const char* name) const {
    return static_cast<QtForm&>(*form).window()->findChild<QWidget*>(QString::fromLatin1(name));
  }

  // Must stay ahead of form: the palette is saved before the window is built, and the form is
  // destroyed before the factory.
  const QPalette light;
  QtFormFactory factory;
  std::unique_ptr<Form> form;
};

struct BoxColour {
  const char* box;
  QPalette::ColorRole role;
};

// A box set to a system colour has to keep following that colour's role, not the shade it had when
// it was set. Going to the dark palette and then back to the light one catches a box that changes
// only once.
TEST_F(DarkPaletteTest, SystemColouredBoxesTakeTheNewPalettesColours) {
  form->textBox("txtWidth").setBackColor(kButtonFaceColour);  // locked as Generate locks it
  const BoxColour cases[] = {
      {"txtLaunchfromLink", QPalette::Button}, {"txtWidth", QPalette::Button},
      {"txtHeight", QPalette::Window},         {"txtTop", QPalette::Window},
      {"txtLeft", QPalette::Window},
  };
  for (const QPalette& theme : {darkPalette(), light}) {
    switchTo(theme);
    for (const BoxColour& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.box << " under " << theme.color(QPalette::Window).name().toStdString());
      EXPECT_EQ(back(c.box), theme.color(QPalette::Active, c.role));
      // A disabled box must show the same fill as an enabled one, so the expected colour is again
      // the theme's Active one.
      EXPECT_EQ(back(c.box, QPalette::Disabled), theme.color(QPalette::Active, c.role));
    }
    // A box without a system colour of its own follows the theme's plain Base, which shows that
    // the others are not simply all given one colour.
    EXPECT_EQ(back("txtFunctionname"), theme.color(QPalette::Active, QPalette::Base));
  }
}

TEST_F(DarkPaletteTest, ABoxSetToAColourAfterTheSwitchTakesTheDarkOne) {
  switchTo(darkPalette());
  form->textBox("txtTop").setBackColor(kButtonFaceColour);
  EXPECT_EQ(back("txtTop"), darkPalette().color(QPalette::Button));
  form->textBox("txtTop").setBackColor(kMenuColour);
  EXPECT_EQ(back("txtTop"), darkPalette().color(QPalette::Window));
}

// Under the dark palette the fill is white and the theme's text is #eeeeee, nearly invisible on
// it, so the text must turn black. The dark grey box of txtLaunchfromLink shows the same text well
// and must keep it.
TEST_F(DarkPaletteTest, AnOpenedBoxStaysReadableUnderEitherPalette) {
  // An opened box is drawn in the highlighted-text colour, white under both palettes.
  form->textBox("txtWidth").setEnabled(true);
  form->textBox("txtWidth").setBackColor(kHighlightTextColour);
  EXPECT_EQ(text("txtWidth"), light.color(QPalette::Active, QPalette::Text));
  switchTo(darkPalette());
  EXPECT_EQ(back("txtWidth"), QColor(Qt::white));
  EXPECT_EQ(text("txtWidth"), QColor(Qt::black));
  // Where the theme's text shows well it stays the theme's.
  EXPECT_EQ(text("txtLaunchfromLink"), darkPalette().color(QPalette::Active, QPalette::Text));
}

// The colours a dark GTK theme gives Qt: the window, the fill of boxes, their text.
QPalette gtkDarkPalette() {
  // Window and Base are close here, #313131 and #242424, so the fill of a box barely sets it apart
  // and its outline has to do so.
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x31, 0x31, 0x31));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// The weakest contrast against the window colour along an outline: at each of 48 points of the
// rectangle's edge (or of the circle inside it) the strongest pixel within one pixel counts.
double weakestOutlineContrast(const QImage& image, const QRect& outline, bool circle,
                              const QColor& window) {
  std::vector<QPointF> points;
  // The half-pixel inset runs the path through the centres of the edge pixels: a box 13 wide from
  // 0 is walked from 0.5 to 12.5, which floor turns into pixels 0 and 12.
  const QRectF box = QRectF(outline).adjusted(0.5, 0.5, -0.5, -0.5);
  for (int i = 0; i < 48; ++i) {
    const double t = i / 48.0;
    if (circle) {
      const double angle = 2 * std::numbers::pi * t;
      points.emplace_back(box.center().x() + box.width() / 2 * std::cos(angle),
                          box.center().y() + box.height() / 2 * std::sin(angle));
    } else {
      // Spreads 12 points over each side. For i = 18, t is 0.375 and along is 1.5, so side is 1
      // and f is 0.5: halfway down the right edge. The fifth corner repeats the first so that side
      // 3 has an end point.
      const double along = 4 * t;
      const int side = static_cast<int>(along);
      const double f = along - side;
      const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(),
                                 box.topLeft()};
      points.push_back(corners[side] + (corners[side + 1] - corners[side]) * f);
    }
  }
  // Contrast ratios run from 1, equal colours, to 21, black on white, so the search for the lowest
  // starts at the top and the one for the highest at the bottom.
  double weakest = 21;
  for (const QPointF& p : points) {
    double strongest = 1;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const QPoint pixel(static_cast<int>(std::floor(p.x())) + dx,
                           static_cast<int>(std::floor(p.y())) + dy);
        // A text box's outline lies on the border of the image, so part of the neighbourhood falls
        // outside it and is skipped.
        if (image.rect().contains(pixel)) {
          strongest = std::max(strongest, contrastRatio(image.pixelColor(pixel), window));
        }
      }
    }
    weakest = std::min(weakest, strongest);
  }
  return weakest;
}

// Names the part whose edge is measured: the indicator alone for a check box or an option button,
// the whole widget for Frame.
struct Outlined {
  const char* control;
  enum { CheckBox, OptionButton, Frame } part;
};

TEST_F(DarkPaletteTest, BoxesAndTextBoxFramesStandOutFromTheWindowUnderEitherTheme) {
  const Outlined cases[] = {
      {"chkPopupsize", Outlined::CheckBox}, {"chkHints", Outlined::CheckBox},
      {"optFront", Outlined::OptionButton}, {"optBack", Outlined::OptionButton},
      {"txtFunctionname", Outlined::Frame}, {"txtPopupURL", Outlined::Frame},
      {"txtHTML", Outlined::Frame},         {"txtLaunchcode", Outlined::Frame},
  };
  form->Show();
  for (const QPalette& theme : {gtkDarkPalette(), light}) {
    switchTo(theme);
    const QColor window = theme.color(QPalette::Active, QPalette::Window);
    for (const Outlined& c : cases) {
      SCOPED_TRACE(testing::Message() << c.control << " under " << window.name().toStdString());
      QWidget* widget = box(c.control);
      const QImage image = widget->grab().toImage();
      // On a scaled display the grabbed image has more pixels than the widget has units; at a
      // scale of 2 an indicator 13 wide covers 26 pixels, so the outline is scaled before it is
      // measured.
      const double scale = image.width() / static_cast<double>(widget->width());
      QRect outline = widget->rect();
      if (c.part != Outlined::Frame) {
        QStyleOptionButton option;
        option.initFrom(widget);
        outline = widget->style()->subElementRect(c.part == Outlined::CheckBox
                                                      ? QStyle::SE_CheckBoxIndicator
                                                      : QStyle::SE_RadioButtonIndicator,
                                                  &option, widget);
      }
      const QRect scaled(outline.topLeft() * scale, outline.size() * scale);
      EXPECT_GE(weakestOutlineContrast(image, scaled, c.part == Outlined::OptionButton, window),
                3.0);
    }
  }
}

TEST_F(DarkPaletteTest, BalloonHintsKeepTheirOwnColoursUnderADarkTheme) {
  switchTo(gtkDarkPalette());
  BalloonTip tip(static_cast<QtForm&>(*form).window(), BalloonTip::Shape::Balloon);
  // Red sits in the low byte, then green, then blue, so this value must come back as QColor(215,
  // 211, 187).
  constexpr std::uint32_t kBack = 215 | (211 << 8) | (187 << 16);
  constexpr std::uint32_t kText = 150 << 16;
  tip.SetTipBkColor(kBack);
  tip.SetTipTextColor(kText);
  EXPECT_EQ(tip.backColor(), QColor(215, 211, 187));
  EXPECT_EQ(tip.textColor(), QColor(0, 0, 150));
}

}  // namespace
}  // namespace brisklet::platform::qt
