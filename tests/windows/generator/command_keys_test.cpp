// Keys held with Alt or Super (Meta) are commands to the window, never text, in every text box;
// plain keys and characters composed with AltGr still type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "generator_window_fixture.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;

class CommandKeysTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // One key as X11 reports it: the key, the text it makes and the modifiers held.
  void key(const std::string& box, Qt::Key code, const QString& text,
           Qt::KeyboardModifiers modifiers) {
    QWidget* editor = widget(box);
    editor->window()->activateWindow();
    editor->setFocus();
    QTest::sendKeyEvent(QTest::Click, editor, code, text, modifiers);
    QApplication::processEvents();
  }
};

TEST_F(CommandKeysTest, AltOnTheSelectedLaunchSnippetLeavesItAndGrabCodeCopiesTheScript) {
  pressGenerate();
  press("txtLaunchcode");  // selects all of it
  key("txtLaunchcode", Qt::Key_G, QStringLiteral("g"), Qt::AltModifier);
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  key("txtHTML", Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
  press("cmdCopycode");
  EXPECT_THAT(clipboard.texts, ElementsAre(workedExampleScript()));
}

struct KeyCase {
  const char* what;
  Qt::Key code;
  const char* text;  // UTF-8
  Qt::KeyboardModifiers modifiers;
  bool types;
};

TEST_F(CommandKeysTest, KeysWithAltOrMetaTypeNothingAndOtherKeysType) {
  const KeyCase keys[] = {
      {"Alt+G", Qt::Key_G, "g", Qt::AltModifier, false},
      {"Alt+Shift+X", Qt::Key_X, "X", Qt::AltModifier | Qt::ShiftModifier, false},
      {"Meta+G", Qt::Key_G, "g", Qt::MetaModifier, false},
      {"Ctrl+Alt+Q", Qt::Key_Q, "q", Qt::ControlModifier | Qt::AltModifier, false},
      {"Alt+digit on the keypad", Qt::Key_5, "5", Qt::AltModifier | Qt::KeypadModifier, false},
      {"plain q", Qt::Key_Q, "q", Qt::NoModifier, true},
      {"Shift+Q", Qt::Key_Q, "Q", Qt::ShiftModifier, true},
      {"AltGr+E as the group switch", Qt::Key_E, "\xE2\x82\xAC", Qt::GroupSwitchModifier, true},
      {"AltGr+Q with no modifier reported", Qt::Key_At, "@", Qt::NoModifier, true},
  };
  for (const char* box : {"txtLaunchcode", "txtHTML", "txtFunctionname"}) {
    for (const KeyCase& c : keys) {
      SCOPED_TRACE(std::string(box) + ": " + c.what);
      textBox(box).setText("abc");
      textBox(box).setSelStart(3);
      key(box, c.code, QString::fromUtf8(c.text), c.modifiers);
      EXPECT_EQ(textBox(box).Text(), c.types ? std::string("abc") + c.text : "abc");
    }
  }
}

}  // namespace
}  // namespace brisklet::windows::generator
