/*
 * Builds real forms through the Qt form factory, acts on them as a keyboard, a mouse or an
 * assistive tool would, and checks what the program's controls and Qt's accessibility tree report.
 * The fixture tests reach one control from two sides: the form's control object, which takes the
 * handler and gives the value, and the Qt widget found under the same name, which receives the
 * events. The menu and tab order tests need other layouts, so they create forms of their own. In
 * each test the form is shown before its widgets are used.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <map>
#include <memory>

#include "platform/form.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "platform/qt/tips/qt_tooltip_windows.h"
#include "platform/tooltip_windows.h"

namespace brisklet::platform::qt {
namespace {

// Positions and sizes are in design units, 15 to a pixel: the 1575 by 375 of chkWide becomes 105
// by 25 pixels. The tests rely on some starting states given here: cmdOff is disabled, optFront is
// the selected option, chkHints is unchecked and UpDownWidth starts at 300, far from both ends of
// its range.
FormDesign keyboardFormDesign() {
  FormDesign design{.name = "Keys", .caption = "Keys", .clientWidth = 6000, .clientHeight = 3000};
  design.controls = {
      {"cmdGo", Kind::CommandButton, "", {120, 120, 1215, 375}, "Generate"},
      {.name = "cmdOff",
       .kind = Kind::CommandButton,
       .rect = {1440, 120, 1215, 375},
       .text = "Grab Code",
       .enabled = false},
      {"chkHints", Kind::CheckBox, "", {120, 600, 1500, 255}, "Hints"},
      {.name = "optFront",
       .kind = Kind::OptionButton,
       .rect = {120, 960, 975, 255},
       .text = "In Front",
       .value = 1},
      {"optBack", Kind::OptionButton, "", {1200, 960, 975, 255}, "In Back"},
      {"txtName", Kind::TextBox, "", {120, 1320, 1335, 285}, "tovaPopup"},
      {.name = "chkWide",
       .kind = Kind::CheckBox,
       .rect = {120, 1800, 1575, 375},
       .text = "Popupsize",
       .font = {"Arial", 9, true, false}},
      {.name = "optWide",
       .kind = Kind::OptionButton,
       .rect = {2400, 1800, 1575, 375},
       .text = "In Back",
       .font = {"Arial", 9.75, false, false}},
      {.name = "UpDownWidth",
       .kind = Kind::ScrollBar,
       .rect = {2400, 960, 375, 255},
       .value = 300,
       .min = 0,
       .max = 4300},
  };
  return design;
}

// Gives each test a freshly built and shown form, so a value or handler set in one test does not
// reach the next. Accessibility is switched on here so that the tests do not depend on an
// assistive tool running on the machine.
class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() : form(factory.CreateForm(keyboardFormDesign())) {
    form->Show();
    QAccessible::setActive(true);
  }

  // Finds the Qt widget by its object name, which is the control's name in the design. The cast
  // holds because the form comes from QtFormFactory. A name that is not in the form gives null.
  QWidget* widget(const char* name) const {
    return static_cast<QtForm&>(*form).window()->findChild<QWidget*>(QString::fromLatin1(name));
  }

  static QString accessible(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QStringLiteral("<none>") : face->text(text);
  }

  // Declared before the form because the constructor uses it to create the form; members are built
  // in this order and destroyed in reverse, so the factory also outlives the form.
  QtFormFactory factory;
  std::unique_ptr<Form> form;
};

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* label;
};

// The keypad's Enter arrives with KeypadModifier set, so a handler that accepted Enter only
// without modifiers would miss it. ModifiedEnterIsLeftToTheWindow covers the modifiers that must
// stop the press.
const KeyCase kActivatingKeys[] = {
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
};

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButtonOnce) {
  CommandButton& button = form->commandButton("cmdGo");
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  for (const KeyCase& c : kActivatingKeys) {
    SCOPED_TRACE(c.label);
    clicks = 0;
    // The press and the release both go straight to this widget, whichever control has the focus.
    // Together they must give one click, not one each.
    QTest::keyClick(widget("cmdGo"), c.key, c.modifiers);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(KeyboardTest, SpaceAndEnterToggleTheFocusedCheckBoxRunningItsClickOnce) {
  CheckBox& box = form->checkBox("chkHints");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  for (const KeyCase& c : kActivatingKeys) {
    SCOPED_TRACE(c.label);
    clicks = 0;
    const int before = box.Value();
    QTest::keyClick(widget("chkHints"), c.key, c.modifiers);
    EXPECT_EQ(clicks, 1);
    // The box starts at 0, so the three keys take it to 1, 0 and 1 again; comparing with the value
    // read before the key covers both directions.
    EXPECT_EQ(box.Value(), 1 - before);
  }
}

// optFront is selected in the design, so Enter on optBack has to do two things: select optBack and
// clear the other option of the group.
TEST_F(KeyboardTest, EnterSelectsTheFocusedOptionButton) {
  OptionButton& back = form->optionButton("optBack");
  int clicks = 0;
  back.onClick = [&] { ++clicks; };
  QTest::keyClick(widget("optBack"), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(back.Value(), 1);
  EXPECT_EQ(form->optionButton("optFront").Value(), 0);
}

TEST_F(KeyboardTest, EnterOnADisabledButtonDoesNothing) {
  int clicks = 0;
  form->commandButton("cmdOff").onClick = [&] { ++clicks; };
  QTest::keyClick(widget("cmdOff"), Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
}

// Ctrl+Enter and Alt+Enter must not run the button's Click; only the plain key and the keypad's
// Enter count as a press.
TEST_F(KeyboardTest, ModifiedEnterIsLeftToTheWindow) {
  int clicks = 0;
  form->commandButton("cmdGo").onClick = [&] { ++clicks; };
  QTest::keyClick(widget("cmdGo"), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(widget("cmdGo"), Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(clicks, 0);
}

TEST_F(KeyboardTest, CaptionsAreTheAccessibleNames) {
  EXPECT_EQ(accessible(widget("cmdGo"), QAccessible::Name), QStringLiteral("Generate"));
  EXPECT_EQ(accessible(widget("chkHints"), QAccessible::Name), QStringLiteral("Hints"));
  EXPECT_EQ(accessible(widget("optBack"), QAccessible::Name), QStringLiteral("In Back"));
}

// Follows one hint through its life: adding the tool sets the description of the control, updating
// the text replaces it, and destroying the tip window clears it.
TEST_F(KeyboardTest, HintIsTheAccessibleDescriptionWhileItsTipLives) {
  QtTooltipWindows tooltips(BalloonTip::Shape::Rectangle);
  const std::int32_t window = form->hWnd();
  const std::int32_t tip =
      tooltips.CreateWindowEx(0, TOOLTIPS_CLASS, std::nullopt, 0, 0, 0, 0, 0, window, 0, 0, 0);
  ASSERT_NE(tip, 0);
  ToolInfo tool;
  // With TTF_IDISHWND the uId is read as a window handle, which is why the text box's own handle
  // goes there while hwnd holds the form's.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = static_cast<std::uint32_t>(form->control("txtName").hWnd());
  tool.lpszText = "Name of the script function.\r\nLetters and digits only.";
  ASSERT_EQ(tooltips.SendMessage(tip, TTM_ADDTOOLA, 0, tool), 1);
  QWidget* box = widget("txtName");
  // The hint was given with a carriage return and line feed; the description has the line feed
  // alone.
  EXPECT_EQ(accessible(box, QAccessible::Description),
            QStringLiteral("Name of the script function.\nLetters and digits only."));

  tool.lpszText = "Another hint";
  tooltips.SendMessage(tip, TTM_UPDATETIPTEXTA, 0, tool);
  EXPECT_EQ(accessible(box, QAccessible::Description), QStringLiteral("Another hint"));

  ASSERT_TRUE(tooltips.DestroyWindow(tip));
  EXPECT_EQ(accessible(box, QAccessible::Description), QString());
}

// A menu item's hint is what assistive tools read as its description, and the menu shows it as
// the item's tooltip; an item without one has none.
TEST(MenuHintTest, IsTheItemsAccessibleDescriptionAndTooltip) {
  FormDesign design{.name = "Menus", .caption = "Menus", .clientWidth = 3000, .clientHeight = 1000};
  design.menus = {MenuRow("mnuLaunch", "Launch Mode", "", false, false),
                  MenuRow("mnuOnLoad", "On Load", "mnuLaunch", true, false),
                  MenuRow("mnuLink", "Standard Link", "mnuLaunch", true, true)};
  design.menus[1].hint = "Blocked by today's browsers.";
  QtFormFactory factory;
  const std::unique_ptr<Form> form = factory.CreateForm(design);
  form->Show();
  QAccessible::setActive(true);
  auto* menu = static_cast<QtForm&>(*form).window()->findChild<QMenu*>(QStringLiteral("mnuLaunch"));
  ASSERT_NE(menu, nullptr);
  // QMenu does not show the tooltips of its actions unless this property is on, so without it the
  // hint would reach assistive tools but not the mouse.
  EXPECT_TRUE(menu->toolTipsVisible());
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(face, nullptr);
  // Keyed by the item's name, so the checks do not depend on the position of an item among the
  // menu's accessible children.
  std::map<QString, QString> descriptions;
  for (int i = 0; i < face->childCount(); ++i) {
    descriptions[face->child(i)->text(QAccessible::Name)] =
        face->child(i)->text(QAccessible::Description);
  }
  EXPECT_EQ(descriptions[QStringLiteral("On Load")],
            QStringLiteral("Blocked by today's browsers."));
  EXPECT_EQ(descriptions[QStringLiteral("Standard Link")], QString());
}

// Toggling through the accessibility action must run Click once per toggle, and with the new value
// already in place: the handler reads 1 on the first toggle and 0 on the second.
TEST_F(KeyboardTest, AnAssistiveToolsToggleDoesWhatAClickDoes) {
  CheckBox& box = form->checkBox("chkHints");
  int clicks = 0;
  int valueSeen = -1;
  box.onClick = [&] {
    ++clicks;
    valueSeen = box.Value();
  };
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(widget("chkHints"))->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(valueSeen, 1);
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(valueSeen, 0);
  // A write from the program still runs Click once, nested in the write.
  box.setValue(1);
  EXPECT_EQ(clicks, 3);
}

// The widget has to fill the designed rectangle and accept clicks beyond its indicator and
// caption, where a stock Qt check box or radio button may ignore them.
TEST_F(KeyboardTest, ChecksAndOptionsTakeClicksOnTheirWholeDesignedRectangle) {
  int checkClicks = 0;
  int optionClicks = 0;
  form->checkBox("chkWide").onClick = [&] { ++checkClicks; };
  form->optionButton("optWide").onClick = [&] { ++optionClicks; };
  for (const char* name : {"chkWide", "optWide"}) {
    QWidget* control = widget(name);
    EXPECT_EQ(control->size(), QSize(105, 25)) << name;
    // 85 pixels from the left edge, well past the end of the caption, and near the bottom.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(85, 22));
  }
  EXPECT_EQ(checkClicks, 1);
  EXPECT_EQ(form->checkBox("chkWide").Value(), 1);
  EXPECT_EQ(optionClicks, 1);
  EXPECT_TRUE(form->optionButton("optWide").Value());
}

TEST_F(KeyboardTest, SpinnerStepsUpWithRightAndUpAndDownWithLeftAndDown) {
  ScrollBar& spinner = form->scrollBar("UpDownWidth");
  const KeyCase steps[] = {
      {Qt::Key_Right, Qt::NoModifier, "Right"},
      {Qt::Key_Up, Qt::NoModifier, "Up"},
      {Qt::Key_Left, Qt::NoModifier, "Left"},
      {Qt::Key_Down, Qt::NoModifier, "Down"},
  };
  // Each key moves the value by one from the designed 300: Right and Up give 301 and 302, Left and
  // Down bring it back through 301 to 300. The order matters because the steps build on each
  // other.
  const int expected[] = {301, 302, 301, 300};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].label);
    QTest::keyClick(widget("UpDownWidth"), steps[i].key, steps[i].modifiers);
    EXPECT_EQ(spinner.Value(), expected[i]);
  }
}

TEST_F(KeyboardTest, TheWindowIsAFrameAndTheProgramListsOnlyItsShownWidgetWindows) {
  QWidget* window = static_cast<QtForm&>(*form).window();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Window);
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Keys"));
  // A web view renders into a top-level window of its own that is never shown.
  QWindow offscreen;
  offscreen.setTitle(QStringLiteral("Offscreen"));
  // Creates the native window without showing it, so it is among the application's top-level
  // windows and has to be left out of the list.
  offscreen.create();
  QWidget hidden;
  hidden.setWindowTitle(QStringLiteral("Hidden"));
  // Showing and then hiding gives a window that has been on screen but is no longer visible, a
  // different case from one that was never shown.
  hidden.show();
  hidden.hide();
  QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(program, nullptr);
  QStringList names;
  for (int i = 0; i < program->childCount(); ++i) {
    names.append(program->child(i)->text(QAccessible::Name));
  }
  const std::string listed = names.join(u',').toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral("Keys"))) << listed;
  EXPECT_FALSE(names.contains(QStringLiteral("Offscreen"))) << listed;
  EXPECT_FALSE(names.contains(QStringLiteral("Hidden"))) << listed;
  // The loop added one name per child, so a position in names is also a child index. Looking up
  // the window by interface must give that same index, and its parent must be the program.
  EXPECT_EQ(program->indexOfChild(face), static_cast<int>(names.indexOf(QStringLiteral("Keys"))));
  EXPECT_EQ(face->parent(), program);
}

// Declared out of reading order: a frame whose block holds its contents and the box over it,
// and a button a little lower than the text box beside it.
FormDesign scrambledFormDesign() {
  FormDesign design{
      .name = "Scrambled", .caption = "Scrambled", .clientWidth = 6000, .clientHeight = 3000};
  // chkInFrame is placed relative to Frame1, so it lies at 3000 + 120 = 3120 across and 120 + 240
  // = 360 down in the window. chkOver is at the same 3120 but 900 down, inside the frame's area
  // though not its child. cmdBeside starts at 180, before txtFirst ends at 120 + 285 = 405, so the
  // two count as one row.
  design.controls = {
      {"cmdLast", Kind::CommandButton, "", {120, 2400, 1215, 375}, "Close"},
      {"Frame1", Kind::Frame, "", {3000, 120, 2500, 1500}},
      {"chkInFrame", Kind::CheckBox, "Frame1", {120, 240, 1500, 255}, "In frame"},
      {"lblNote", Kind::Label, "", {120, 1800, 1500, 255}, "Note"},
      {"chkOver", Kind::CheckBox, "", {3120, 900, 1500, 255}, "Over the frame"},
      {"txtFirst", Kind::TextBox, "", {120, 120, 1335, 285}, "first"},
      {"cmdBeside", Kind::CommandButton, "", {1560, 180, 1215, 375}, "Beside"},
  };
  return design;
}

TEST(TabOrderTest, FollowsTheReadingOrderOfTheWindow) {
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(scrambledFormDesign());
  form->Show();
  QWidget* window = static_cast<QtForm&>(*form).window();
  const QStringList expected = {QStringLiteral("txtFirst"), QStringLiteral("cmdBeside"),
                                QStringLiteral("chkInFrame"), QStringLiteral("chkOver"),
                                QStringLiteral("cmdLast")};
  QStringList tabbed;
  // Starting from the first expected control makes the result independent of where Qt's focus
  // chain happens to begin.
  QWidget* at = window->findChild<QWidget*>(expected.front());
  ASSERT_NE(at, nullptr);
  // The chain is a ring, so the walk normally ends when the first name comes round again. The
  // limit of twice the expected count stops a walk that keeps collecting names without returning
  // to it.
  while (tabbed.size() < expected.size() * 2) {
    // The chain also holds widgets that Tab does not stop at and ones that are not part of the
    // design, such as the window itself; neither belongs in the comparison.
    if (at->focusPolicy() & Qt::TabFocus && expected.contains(at->objectName())) {
      if (!tabbed.isEmpty() && at->objectName() == tabbed.front()) {
        break;  // round the chain
      }
      tabbed.append(at->objectName());
    }
    at = at->nextInFocusChain();
  }
  const QString comma = QStringLiteral(", ");
  EXPECT_EQ(tabbed.join(comma).toStdString(), expected.join(comma).toStdString());
}

}  // namespace
}  // namespace brisklet::platform::qt
