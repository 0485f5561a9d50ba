#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_form_factory.h"
#include "windows/generator/popup_generator_form.h"

namespace brisklet::platform::qt {
namespace {

constexpr std::uint32_t kMenuColour = 0x80000004;
constexpr std::uint32_t kHighlightTextColour = 0x8000000E;
constexpr std::uint32_t kButtonFaceColour = 0x8000000F;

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
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return dark;
}

class DarkPaletteTest : public ::testing::Test {
 protected:
  DarkPaletteTest()
      : light(QApplication::palette()),
        form(factory.CreateForm(windows::generator::PopupGeneratorForm())) {
    form->Load();
  }
  ~DarkPaletteTest() override { switchTo(light); }

  // The desktop's palette reaches the widgets through the event loop.
  static void switchTo(const QPalette& theme) {
    QApplication::setPalette(theme);
    QCoreApplication::processEvents();
  }

  QColor back(const char* name, QPalette::ColorGroup group = QPalette::Active) const {
    return box(name)->palette().color(group, QPalette::Base);
  }
  QColor text(const char* name) const {
    return box(name)->palette().color(QPalette::Active, QPalette::Text);
  }
  QWidget* box(const char* name) const {
    return static_cast<QtForm&>(*form).window()->findChild<QWidget*>(QString::fromLatin1(name));
  }

  const QPalette light;
  QtFormFactory factory;
  std::unique_ptr<Form> form;
};

struct BoxColour {
  const char* box;
  QPalette::ColorRole role;
};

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
      EXPECT_EQ(back(c.box, QPalette::Disabled), theme.color(QPalette::Active, c.role));
    }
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

}  // namespace
}  // namespace brisklet::platform::qt
