// Input that reaches a form's widgets after the form was closed: the user clicked, typed or
// moved the focus while the window was busy, and the close came first. Run under the sanitized
// build, where a control reached after it was freed stops the test with a report.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "platform/control.h"
#include "platform/qt/base/next_turn.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "sample_form.h"

namespace brisklet::platform::qt {
namespace {

// The sample window with a link box as well: one control of every kind and both text box
// editors with their adapters.
FormDesign formWithLink() {
  FormDesign design = sampleFormDesign();
  design.controls.push_back({.name = "txtLink",
                             .kind = Kind::TextBox,
                             .rect = {120, 3600, 1800, 285},
                             .text = "Standard link",
                             .borderless = true,
                             .link = true});
  return design;
}

void post(QObject* receiver, QEvent* event) { QCoreApplication::postEvent(receiver, event); }

void postMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
  const QPointF at = QRectF(widget->rect()).center();
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  post(widget, new QMouseEvent(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier));
}

void postKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  post(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  post(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Everything a user or the desktop sends a control's widget: clicks, keys (the ones that work
// buttons and links, a letter, copy and paste), the focus coming and going, the wheel, a new
// palette, a timer and a paint of the whole window. (A context menu would open the scroll bar's
// own menu, which waits for a choice.)
void postInputTo(QWidget* widget) {
  for (QWidget* target :
       {widget, widget->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"))}) {
    if (target == nullptr) {
      continue;
    }
    postMouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
    postMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton);
    postMouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton);
    postMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton);
  }
  post(widget, new QFocusEvent(QEvent::FocusIn, Qt::TabFocusReason));
  postKey(widget, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  postKey(widget, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  postKey(widget, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  postKey(widget, Qt::Key_Right, Qt::NoModifier, QString());
  postKey(widget, Qt::Key_A, Qt::ControlModifier, QString());
  postKey(widget, Qt::Key_C, Qt::ControlModifier, QString());
  postKey(widget, Qt::Key_V, Qt::ControlModifier, QString());
  const QPointF middle = QRectF(widget->rect()).center();
  post(widget, new QWheelEvent(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
  post(widget, new QEvent(QEvent::PaletteChange));
  post(widget, new QTimerEvent(1));
  post(widget, new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason));
  widget->window()->update();
  widget->update();
}

// The window shown, with every handler counting its runs.
class HandlersCounted : public ::testing::Test {
 protected:
  HandlersCounted() : form(factory.CreateForm(formWithLink())) {
    form->Show();
    // Every handler set, as the windows set them.
    for (Control* control : form->Controls()) {
      if (auto* box = dynamic_cast<TextBox*>(control)) {
        box->onClick = [this] { ++handlersRun; };
        box->onChange = [this] { ++handlersRun; };
      } else if (auto* check = dynamic_cast<CheckBox*>(control)) {
        check->onClick = [this] { ++handlersRun; };
      } else if (auto* option = dynamic_cast<OptionButton*>(control)) {
        option->onClick = [this] { ++handlersRun; };
      } else if (auto* button = dynamic_cast<CommandButton*>(control)) {
        button->onClick = [this] { ++handlersRun; };
      } else if (auto* bar = dynamic_cast<ScrollBar*>(control)) {
        bar->onChange = [this] { ++handlersRun; };
      } else if (auto* item = dynamic_cast<MenuItem*>(control)) {
        item->onClick = [this] { ++handlersRun; };
      }
    }
  }

  QWidget* window() const { return static_cast<QtForm&>(*form).window(); }

  QtFormFactory factory;
  std::unique_ptr<Form> form;
  int handlersRun = 0;
};

class UnloadInputTest : public HandlersCounted,
                        public ::testing::WithParamInterface<const char*> {};

// The window manager's close comes, and then a handler that keeps the window busy: it runs the
// event loop itself (a modal dialog, a bounded wait), and the user's input to one control comes
// in meanwhile. The close unloads the form at once; the input is delivered in the busy
// handler's loop, where the closed window's widgets are still there (they go only once the loop
// level that closed it has them back) and the work queued for the next turn is done.
TEST_P(UnloadInputTest, InputQueuedBehindACloseWhileTheWindowIsBusyIsHarmless) {
  const QString name = QString::fromLatin1(GetParam());
  QPointer<QWidget> closed = window();
  QPointer<QWidget> target = closed->findChild<QWidget*>(name);
  QPointer<QAction> action = closed->findChild<QAction*>(name);
  ASSERT_TRUE(target != nullptr || action != nullptr) << GetParam();
  QCoreApplication::postEvent(closed, new QCloseEvent);
  bool busyRan = false;
  onNextTurn([&] {
    busyRan = true;
    ASSERT_FALSE(form->IsLoaded());
    const int atClose = handlersRun;
    if (target != nullptr) {
      postInputTo(target);
    } else {
      QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(closed.isNull());
    // The input reached the closed window, and no handler of the unloaded form ran.
    EXPECT_EQ(handlersRun, atClose);
  });
  QCoreApplication::processEvents();
  ASSERT_TRUE(busyRan);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // Once the handler is done, the closed window goes with everything in it.
  EXPECT_TRUE(closed.isNull());
  EXPECT_TRUE(target.isNull());
  EXPECT_TRUE(action.isNull());
  EXPECT_FALSE(form->IsLoaded());
  // The next load builds the window afresh, and its controls work.
  form->Show();
  const int before = handlersRun;
  form->commandButton("cmdGo").onClick = [this] { ++handlersRun; };
  static_cast<QAbstractButton*>(window()->findChild<QWidget*>(QStringLiteral("cmdGo")))->click();
  EXPECT_EQ(handlersRun, before + 1);
}

// A second close queued behind the first one reaches the closed window after the form was
// loaded again (by a handler of another window that ran in the busy loop): the old window has
// no say over the new one.
TEST_F(HandlersCounted, ASecondCloseOfTheClosedWindowLeavesTheReloadedFormAlone) {
  QPointer<QWidget> closed = window();
  QCoreApplication::postEvent(closed, new QCloseEvent);
  int unloadsAsked = 0;
  form->onUnload = [&](int&) { ++unloadsAsked; };
  bool busyRan = false;
  onNextTurn([&] {
    busyRan = true;
    ASSERT_FALSE(form->IsLoaded());
    form->Show();
    ASSERT_NE(window(), closed.data());
    QCoreApplication::postEvent(closed, new QCloseEvent);
    QCoreApplication::processEvents();
  });
  QCoreApplication::processEvents();
  ASSERT_TRUE(busyRan);
  EXPECT_EQ(unloadsAsked, 1);
  EXPECT_TRUE(form->IsLoaded());
  EXPECT_TRUE(form->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfControl, UnloadInputTest,
                         ::testing::Values("Frame1", "chkInFrame", "txtInFrame", "chkOver",
                                           "lblName", "txtMulti", "UpDown", "optFront", "optBack",
                                           "cmdGo", "txtOff", "WebBrowser1", "txtLink", "mnuLaunch",
                                           "mnuOnLoad", "mnuStandardLink"));

// A user's click on a disabled control: by itself, or inside a disabled frame. Real mouse input
// (QTest), on the widget a user clicks: a text box's own viewport where it has one.
class DisabledControlTest : public HandlersCounted,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(DisabledControlTest, AClickOnADisabledControlRunsNoHandler) {
  const QString name = QString::fromLatin1(GetParam());
  QWidget* widget = window()->findChild<QWidget*>(name);
  ASSERT_NE(widget, nullptr) << GetParam();
  if (name == QLatin1String("txtInFrame")) {
    form->control("Frame1").setEnabled(false);
  } else {
    form->control(GetParam()).setEnabled(false);
  }
  ASSERT_FALSE(widget->isEnabled());
  auto* viewport = widget->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
  QWidget* clicked = viewport != nullptr ? viewport : widget;
  const int before = handlersRun;
  QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->rect().center());
  QTest::mouseDClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->rect().center());
  QCoreApplication::processEvents();
  EXPECT_EQ(handlersRun, before) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryClickableKind, DisabledControlTest,
                         ::testing::Values("txtOff", "txtInFrame", "txtMulti", "txtLink", "cmdGo",
                                           "chkOver", "chkInFrame", "optBack", "UpDown"));

}  // namespace
}  // namespace brisklet::platform::qt
