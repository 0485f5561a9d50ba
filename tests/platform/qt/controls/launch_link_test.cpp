#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/form.h"
#include "platform/qt/desktop/qt_popup_menu_service.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"

namespace brisklet::platform::qt {
namespace {

// A window with a link-like text box that opens a pop-up menu, as the generator window's
// "Select Launch Method" does.
FormDesign linkFormDesign() {
  FormDesign design{.name = "Links", .caption = "Links", .clientWidth = 4000, .clientHeight = 2000};
  ControlDesign link = MakeControl("txtLink", Kind::TextBox, "", {120, 120, 1935, 240},
                                   "Select Launch Method", {"Arial", 9.75, false, true});
  link.borderless = true;
  link.link = true;
  design.controls = {
      link,
      MakeControl("txtName", Kind::TextBox, "", {120, 600, 1335, 285}, "tovaPopup"),
  };
  design.menus = {
      {.name = "mnuLaunch", .caption = "Launch Mode", .visible = false},
      {.name = "mnuOnLoad", .caption = "On Load", .parent = "mnuLaunch"},
      {.name = "mnuStandardLink",
       .caption = "Standard Link",
       .parent = "mnuLaunch",
       .checked = true},
  };
  return design;
}

class LaunchLinkTest : public ::testing::Test {
 protected:
  LaunchLinkTest() : form(factory.CreateForm(linkFormDesign())) {
    form->textBox("txtLink").onClick = [this] {
      ++clicks;
      menus.PopupMenu(*form, "mnuLaunch");
    };
    form->Show();
    QApplication::setActiveWindow(window());
  }
  ~LaunchLinkTest() override { closeMenu(); }

  QWidget* window() const { return static_cast<QtForm&>(*form).window(); }
  QLineEdit* link() const { return window()->findChild<QLineEdit*>(QStringLiteral("txtLink")); }
  static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  static void closeMenu() {
    if (QMenu* menu = openMenu()) {
      menu->close();
    }
  }

  QtFormFactory factory;
  QtPopupMenuService menus;
  std::unique_ptr<Form> form;
  int clicks = 0;
};

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* label;
};

TEST_F(LaunchLinkTest, ReturnSpaceShiftF10AndTheMenuKeyOpenTheMenuOnce) {
  const KeyCase keys[] = {
      {Qt::Key_Return, Qt::NoModifier, "Return"},
      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
      {Qt::Key_Space, Qt::NoModifier, "Space"},
      {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
      {Qt::Key_Menu, Qt::NoModifier, "Menu"},
  };
  for (const KeyCase& c : keys) {
    SCOPED_TRACE(c.label);
    clicks = 0;
    link()->setFocus();
    QTest::keyClick(link(), c.key, c.modifiers);
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(openMenu(), nullptr);
    // Opened from the keyboard, the menu stands below the link rather than at the pointer.
    EXPECT_EQ(openMenu()->pos(), link()->mapToGlobal(QPoint(0, link()->height())));
    closeMenu();
  }
}

TEST_F(LaunchLinkTest, TakesNoTypingAndShowsNoCaretOrEditMenu) {
  link()->setFocus();
  QTest::keyClicks(link(), QStringLiteral("abc"));
  QTest::keyClick(link(), Qt::Key_Backspace);
  QTest::keyClick(link(), Qt::Key_Delete);
  EXPECT_EQ(form->textBox("txtLink").Text(), "Select Launch Method");
  EXPECT_TRUE(link()->isReadOnly());  // Qt's line edit draws no caret while read-only
  EXPECT_EQ(clicks, 0);
  QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5),
                            link()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(link(), &byMouse);
  EXPECT_EQ(openMenu(), nullptr);  // neither the launch menu nor a Cut/Copy menu
  EXPECT_EQ(clicks, 0);
}

TEST_F(LaunchLinkTest, TabReachesTheLinkAndAClickStillOpensTheMenuAtThePointer) {
  EXPECT_TRUE(link()->focusPolicy() & Qt::TabFocus);
  QTest::mouseClick(link(), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_EQ(clicks, 1);
  ASSERT_NE(openMenu(), nullptr);
}

TEST_F(LaunchLinkTest, AssistiveToolsSeeALinkWhosePressOpensTheMenu) {
  QAccessible::setActive(true);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Link);
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Select Launch Method"));
  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(openMenu(), nullptr);
}

// The window manager closes the window around a click on the link, then the user dismisses the
// menu: the window goes, but not while the handler that opened the menu still runs on it (the
// sanitized run also sees any use after free).
TEST_F(LaunchLinkTest, ClosingTheWindowAroundTheMenuFreesNothingUnderTheHandler) {
  struct Order {
    bool closeFirst;
    const char* label;
  };
  const Order orders[] = {
      {false, "close while the menu is open"},
      {true, "close queued just before the click"},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.label);
    clicks = 0;
    int unloads = 0;
    form->onUnload = [&](int&) { ++unloads; };
    form->Show();
    QPointer<QWidget> closed = window();
    QPointer<QLineEdit> clickedLink = link();
    bool linkAliveAfterMenu = false;
    form->textBox("txtLink").onClick = [&] {
      ++clicks;
      menus.PopupMenu(*form, "mnuLaunch");
      linkAliveAfterMenu = !clickedLink.isNull();
    };
    // Both come from inside a running event loop, as the program's clicks and closes do; what
    // is queued first runs first.
    const auto close = [closed] { closed->close(); };
    if (order.closeFirst) {
      QTimer::singleShot(0, closed, close);
    }
    QTimer::singleShot(0,
                       [&] { QTest::mouseClick(clickedLink, Qt::LeftButton, {}, QPoint(20, 5)); });
    if (!order.closeFirst) {
      QTimer::singleShot(5, closed, close);
    }
    QTimer::singleShot(20, [] { closeMenu(); });
    QTest::qWait(60);
    // A click queued behind the close reaches the closed window, which runs no handler.
    EXPECT_EQ(clicks, order.closeFirst ? 0 : 1);
    EXPECT_EQ(linkAliveAfterMenu, !order.closeFirst);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(openMenu(), nullptr);
  }
}

}  // namespace
}  // namespace brisklet::platform::qt
