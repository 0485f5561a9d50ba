/*
 * Exercises the scriptable browser object against the window behind it, and the QtAutomation that
 * creates and finds such objects. The object answers reads at once from what it was told, while
 * its window catches up when posted events are sent, so many tests set, read back, run the loop
 * once and then look at the widgets. Deletion is a separate step that needs DeferredDelete events
 * to be sent. A table of call sequences is also played on an object and on a bare window, and both
 * must end up alike.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "platform/qt/browser/browser_window.h"
#include "platform/qt/browser/qt_automation.h"
#include "platform/qt/browser/qt_browser_object.h"

namespace brisklet::platform::qt {
namespace {

constexpr const char* kBrowserClass = "InternetExplorer.Application";

// Turns the outcome of a call into a number to compare: the PlatformError's own number if one is
// thrown, 0 if the call returns. Any other exception passes through and fails the test.
int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const PlatformError& e) {
    return e.Number();
  }
  return 0;
}

// Holds a browser object beside its window. The window is watched through a QPointer, which
// becomes null when the window is destroyed, so tests can follow its end without owning it.
class BrowserObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = automation.CreateObject(kBrowserClass);
    // Asking for the window builds it straight away, although CreateObject alone does not. Tests
    // on this fixture therefore begin with a hidden window that already exists.
    window = static_cast<QtBrowserObject&>(*browser).window();
    ASSERT_NE(window, nullptr);
  }

  void TearDown() override {
    // The window is hidden before the object is dropped, because a shown window may outlive its
    // object. Deleting it directly then avoids waiting for a deferred deletion, and if it is
    // already gone the pointer is null and the delete does nothing.
    if (window != nullptr) {
      window->hide();
    }
    browser.reset();
    delete window.data();
  }

  // What the browser object was told reaches its window when the event loop next runs.
  static void runEventLoopOnce() { QCoreApplication::sendPostedEvents(); }

  QtAutomation automation;
  std::shared_ptr<BrowserObject> browser;
  QPointer<BrowserWindow> window;
};

// Other tests find a web view after a navigation or after showing the window. A new object has had
// neither, so there must be no view and no address yet.
TEST_F(BrowserObjectTest, StartsHiddenWithoutAWebEngine) {
  EXPECT_FALSE(browser->Visible());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->hasView());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(browser->LocationURL(), "");
}

TEST_F(BrowserObjectTest, GeometryIsTheOuterWindowInPixels) {
  browser->setWidth(std::string("300"));
  browser->setHeight(std::int16_t{400});
  // The four setters mix text, a 16-bit integer and a double. Both halves go to the even
  // neighbour: 183.5 becomes 184, and " 361.5 " loses its blanks and becomes 362.
  browser->setTop(183.5);
  browser->setLeft(std::string(" 361.5 "));
  runEventLoopOnce();
  // QRect takes left, top, width, height, which is not the order of the calls above.
  EXPECT_EQ(window->frameGeometry(), QRect(362, 184, 300, 400));
  EXPECT_EQ(browser->Width(), 300);
  EXPECT_EQ(browser->Height(), 400);
  EXPECT_EQ(browser->Top(), 184);
  EXPECT_EQ(browser->Left(), 362);
}

// One value as a script might pass it, and the whole number of pixels it must become.
struct LengthCase {
  Length length;
  int pixels;
};

class BrowserLengthTest : public BrowserObjectTest,
                          public ::testing::WithParamInterface<LengthCase> {};

// One value goes to all four setters, so the expected frame is a square whose position equals its
// size. For 183.5 that is 184 in each place.
TEST_P(BrowserLengthTest, EveryGeometryMemberConvertsItsValue) {
  const auto& [length, pixels] = GetParam();
  browser->setWidth(length);
  browser->setHeight(length);
  browser->setTop(length);
  browser->setLeft(length);
  EXPECT_EQ(browser->Width(), pixels);
  EXPECT_EQ(browser->Top(), pixels);
  runEventLoopOnce();
  EXPECT_EQ(window->frameGeometry(), QRect(pixels, pixels, pixels, pixels));
}

// The halves tell rounding to even from rounding up: 183.5 gives 184 either way, but 184.5 must
// stay at 184 and "420.5" at 420, where rounding up would give 185 and 421.
INSTANTIATE_TEST_SUITE_P(Lengths, BrowserLengthTest,
                         ::testing::Values(LengthCase{std::string("300"), 300},
                                           LengthCase{std::string(" 300 "), 300},
                                           LengthCase{std::int16_t{300}, 300},
                                           LengthCase{183.5, 184}, LengthCase{184.5, 184},
                                           LengthCase{std::string("420.5"), 420}));

TEST_F(BrowserObjectTest, RefusedLengthChangesNothing) {
  browser->setWidth(std::int16_t{300});
  browser->setHeight(std::int16_t{400});
  browser->setTop(std::int16_t{100});
  browser->setLeft(std::int16_t{100});
  runEventLoopOnce();
  // The valid values have reached the window by now, so this frame is the state that each refused
  // call must leave alone.
  const QRect before = window->frameGeometry();
  const std::vector<std::function<void(const Length&)>> setters = {
      [&](const Length& l) { browser->setWidth(l); },
      [&](const Length& l) { browser->setHeight(l); }, [&](const Length& l) { browser->setTop(l); },
      [&](const Length& l) { browser->setLeft(l); }};
  for (const auto& set : setters) {
    // Text must be a number as a whole: "12px" is refused instead of being read as 12, and empty
    // text does not count as 0.
    for (const char* text : {"abc", "", "12px"}) {
      EXPECT_EQ(errorOf([&] { set(std::string(text)); }), kErrTypeMismatch) << text;
    }
  }
  // A negative size is a number, so it gets a different error from bad text. -0.6 is refused as
  // well; it rounds to -1, while cutting off the fraction would have let it through as 0.
  EXPECT_EQ(errorOf([&] { browser->setWidth(std::int16_t{-5}); }), kErrInvalidProperty);
  EXPECT_EQ(errorOf([&] { browser->setHeight(-0.6); }), kErrInvalidProperty);
  // The object's answers are compared before the loop runs and the window after it, so a refused
  // value can neither linger in the object nor arrive late at the widget.
  EXPECT_EQ(QRect(browser->Left(), browser->Top(), browser->Width(), browser->Height()), before);
  runEventLoopOnce();
  EXPECT_EQ(window->frameGeometry(), before);
}

TEST_F(BrowserObjectTest, BarsFollowTheirSwitches) {
  // Ties a switch on the object to the widget it controls, so one loop can test all three bars.
  struct Bar {
    std::function<void(bool)> set;
    std::function<bool()> get;
    QWidget* widget;
  };
  const std::vector<Bar> bars = {{[&](bool on) { browser->setMenuBar(on); },
                                  [&] { return browser->MenuBar(); }, window->menuBar()},
                                 {[&](bool on) { browser->setToolBar(on); },
                                  [&] { return browser->ToolBar(); }, window->navigationBar()},
                                 {[&](bool on) { browser->setStatusBar(on); },
                                  [&] { return browser->StatusBar(); }, window->statusBar()}};
  for (const Bar& bar : bars) {
    EXPECT_TRUE(bar.get());
    bar.set(false);
    EXPECT_FALSE(bar.get());
    runEventLoopOnce();
    // isHidden tells whether the bar itself was hidden. isVisible would be false in both cases
    // here, since the window around the bar is not shown.
    EXPECT_TRUE(bar.widget->isHidden());
    bar.set(true);
    EXPECT_TRUE(bar.get());
    runEventLoopOnce();
    EXPECT_FALSE(bar.widget->isHidden());
  }
}

TEST_F(BrowserObjectTest, ToolBarHoldsTheNavigationButtonsAndTheAddress) {
  QStringList texts;
  for (QAction* action : window->navigationBar()->actions()) {
    // Actions without text, such as separators or embedded widgets, are skipped. The ampersand
    // marks the shortcut letter and is taken out before comparing.
    if (!action->text().isEmpty()) {
      texts << action->text().remove(QLatin1Char('&'));
    }
  }
  EXPECT_EQ(texts, QStringList({QStringLiteral("Back"), QStringLiteral("Forward"),
                                QStringLiteral("Reload"), QStringLiteral("Stop"),
                                QStringLiteral("Home")}));
  EXPECT_EQ(window->addressField()->parentWidget(), window->navigationBar());
  QStringList menus;
  for (QAction* menu : window->menuBar()->actions()) {
    menus << menu->text().remove(QLatin1Char('&'));
  }
  EXPECT_EQ(menus, QStringList({QStringLiteral("File"), QStringLiteral("View")}));
}

TEST_F(BrowserObjectTest, NotResizableFixesTheSizeButCodeMayStillSetIt) {
  browser->setWidth(std::int16_t{300});
  browser->setHeight(std::int16_t{400});
  browser->setResizable(false);
  EXPECT_FALSE(browser->Resizable());
  runEventLoopOnce();
  // A fixed size shows as equal minimum and maximum sizes. Qt counts these without the window
  // frame, so they match the outer 300 by 400 only where the frame adds nothing.
  EXPECT_EQ(window->minimumSize(), QSize(300, 400));
  EXPECT_EQ(window->maximumSize(), QSize(300, 400));
  EXPECT_FALSE(window->statusBar()->isSizeGripEnabled());
  // Code may still resize a fixed window, and both limits must move along: the width goes from 300
  // to 420 while the height stays 400. If the limits stayed behind, they would hold the window at
  // 300.
  browser->setWidth(std::int16_t{420});
  runEventLoopOnce();
  EXPECT_EQ(window->minimumSize(), QSize(420, 400));
  EXPECT_EQ(window->maximumSize(), QSize(420, 400));
  EXPECT_EQ(browser->Width(), 420);
  browser->setResizable(true);
  EXPECT_TRUE(browser->Resizable());
  runEventLoopOnce();
  // QWIDGETSIZE_MAX is Qt's default maximum, which means no limit.
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_TRUE(window->statusBar()->isSizeGripEnabled());
}

TEST_F(BrowserObjectTest, FullScreenSetsTheWindowState) {
  browser->setResizable(false);
  browser->setFullScreen(true);
  EXPECT_TRUE(browser->FullScreen());
  runEventLoopOnce();
  EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
  // Full screen has to lift the limit that the fixed size would set, or the window could not grow
  // to fill the screen.
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(BrowserObjectTest, NavigateRefusesAnEmptyAddress) {
  // The refusal must come before anything is stored: no view is made and the address stays empty.
  EXPECT_EQ(errorOf([&] { browser->Navigate(""); }), kErrInvalidProcedureCall);
  EXPECT_FALSE(window->hasView());
  EXPECT_EQ(browser->LocationURL(), "");
}

TEST_F(BrowserObjectTest, NavigationsBeforeTheEventLoopRunsLoadTheLastAddress) {
  browser->Navigate("about:blank");
  runEventLoopOnce();
  ASSERT_TRUE(window->hasView());
  QWebEnginePage* page = window->view()->page();
  QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
  // Letting the blank page finish first keeps its loadFinished from being taken for that of the
  // addresses below.
  ASSERT_TRUE(loaded.wait());
  browser->Navigate("data:text/plain,first");
  // Both calls come before the loop runs, so the second replaces the first. The object names the
  // second address at once, and the page is asked for that one alone.
  browser->Navigate("data:text/plain,second");
  EXPECT_EQ(browser->LocationURL(), "data:text/plain,second");
  runEventLoopOnce();
  EXPECT_EQ(window->addressField()->text(), QStringLiteral("data:text/plain,second"));
  loaded.clear();
  ASSERT_TRUE(loaded.wait());
  EXPECT_EQ(page->url(), QUrl(QStringLiteral("data:text/plain,second")));
  // The wait is meant to time out: a further loadFinished within 300 ms would mean that a second
  // load had taken place.
  EXPECT_FALSE(loaded.wait(300)) << "the first address was loaded too";
}

TEST_F(BrowserObjectTest, DroppedWindowLetsItsPageGoWhenTheEventLoopRuns) {
  browser->Navigate("about:blank");
  // The loop has not run since Navigate, so the view does not exist until this call asks for it.
  QPointer<QWebEngineView> view = window->view();
  browser.reset();
  // Outside a running event loop, Qt sends deferred deletions only when they are asked for by
  // type. This first pass destroys the window, but its view lives on unseen with a deletion of its
  // own pending.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  ASSERT_FALSE(view.isNull());
  EXPECT_FALSE(view->isVisible());
  // The second pass carries out the deletion that was posted while the window was being destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());
}

TEST(QtAutomation, BrowserObjectBuildsItsWindowWhenTheEventLoopRuns) {
  // Windows from other tests may still be waiting for deletion, so the test compares counts before
  // and after instead of expecting a fixed number.
  const auto browserWindows = [] {
    return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* w) {
      return dynamic_cast<const BrowserWindow*>(w) != nullptr;
    });
  };
  const auto before = browserWindows();
  QtAutomation automation;
  std::shared_ptr<BrowserObject> browser = automation.CreateObject("InternetExplorer.Application");
  EXPECT_EQ(browserWindows(), before);
  // Neither reading through Application nor any of the setters below may build the window; it
  // first appears when the posted events are sent.
  EXPECT_FALSE(browser->Application()->Visible());
  browser->setVisible(true);
  browser->Navigate("about:blank");
  browser->setWidth(std::int16_t{300});
  browser->setMenuBar(false);
  EXPECT_TRUE(browser->Visible());
  EXPECT_EQ(browserWindows(), before);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(browserWindows(), before + 1);
  // Hiding the window lets it go with the object at the end of the test; a shown one would be left
  // on the screen.
  browser->setVisible(false);
  QCoreApplication::sendPostedEvents();
}

TEST_F(BrowserObjectTest, ApplicationIsTheSameObject) {
  EXPECT_EQ(browser->Application(), browser);
  EXPECT_EQ(browser->Application()->Application(), browser);
}

TEST_F(BrowserObjectTest, ClosedWindowMakesEveryCallFail) {
  window->close();
  // The list takes in reads, writes and even a bad value: setLeft("abc") must report that the
  // object is gone, not a type mismatch, so the check for a closed window comes before the
  // conversion.
  const std::vector<std::function<void()>> calls = {[&] { browser->Application(); },
                                                    [&] { browser->Visible(); },
                                                    [&] { browser->setVisible(true); },
                                                    [&] { browser->Navigate("about:blank"); },
                                                    [&] { browser->LocationURL(); },
                                                    [&] { browser->Width(); },
                                                    [&] { browser->setWidth(std::string("300")); },
                                                    [&] { browser->Height(); },
                                                    [&] { browser->setHeight(std::int16_t{400}); },
                                                    [&] { browser->Top(); },
                                                    [&] { browser->setTop(183.5); },
                                                    [&] { browser->Left(); },
                                                    [&] { browser->setLeft(std::string("abc")); },
                                                    [&] { browser->FullScreen(); },
                                                    [&] { browser->setFullScreen(true); },
                                                    [&] { browser->MenuBar(); },
                                                    [&] { browser->setMenuBar(false); },
                                                    [&] { browser->ToolBar(); },
                                                    [&] { browser->setToolBar(false); },
                                                    [&] { browser->StatusBar(); },
                                                    [&] { browser->setStatusBar(false); },
                                                    [&] { browser->Resizable(); },
                                                    [&] { browser->setResizable(false); }};
  auto expectAllGone = [&] {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(errorOf(calls[i]), kErrObjectGone) << "call " << i;
    }
  };
  // Run once while the window is closed but still in memory, and once more after it is destroyed.
  // The answer must not depend on which of the two states the window is in.
  expectAllGone();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  expectAllGone();
}

TEST_F(BrowserObjectTest, LastReferenceTakesAHiddenWindowAlong) {
  browser.reset();
  // Dropping the last reference merely schedules the deletion, so the window still exists here,
  // hidden, until the deferred events are sent.
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(BrowserObjectTest, NavigatesOffTheRecordAndShowsThroughTheApplication) {
  const std::vector<QString> storage = {
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
  // Removing the folders first means that any found at the end were made during this test. The
  // removal is real, so the test must not run with a user's own data folders.
  for (const QString& folder : storage) {
    QDir(folder).removeRecursively();
  }
  browser->Navigate("about:blank");
  runEventLoopOnce();
  ASSERT_TRUE(window->hasView());
  QWebEnginePage* page = window->view()->page();
  // An off-the-record profile keeps its data in memory, which the check of the two folders below
  // confirms from outside.
  EXPECT_TRUE(page->profile()->isOffTheRecord());
  QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
  ASSERT_TRUE(loaded.wait());
  EXPECT_TRUE(loaded.first().first().toBool());
  EXPECT_EQ(page->url(), QUrl(QStringLiteral("about:blank")));
  EXPECT_EQ(browser->LocationURL(), "about:blank");
  EXPECT_EQ(window->addressField()->text(), QStringLiteral("about:blank"));
  // The window is hidden, so plain isVisible would be false whatever the bar's state. isVisibleTo
  // asks whether the bar would show if the window did.
  EXPECT_FALSE(window->progressBar()->isVisibleTo(window));
  // The test runs with data and cache folders of its own (see CMakeLists.txt).
  for (const QString& folder : storage) {
    EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
  }

  // Application returns the same object, so showing through it must be seen by a read on the
  // browser itself, first in the answer and then in the window.
  browser->Application()->setVisible(true);
  EXPECT_TRUE(browser->Visible());
  runEventLoopOnce();
  EXPECT_TRUE(window->isVisible());
  browser->Application()->setVisible(false);
  EXPECT_FALSE(browser->Visible());
  runEventLoopOnce();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(BrowserObjectTest, ShownWindowClosedFromItsMenuEndsTheObject) {
  browser->setVisible(true);
  runEventLoopOnce();
  // Showing is enough to create the web view, without any navigation.
  ASSERT_TRUE(window->hasView());
  QAction* close = nullptr;
  for (QAction* action : window->findChildren<QAction*>()) {
    // The action is found by its full text, ampersand included, so a change to the menu's label or
    // shortcut letter also has to be made here.
    if (action->text() == QStringLiteral("&Close")) {
      close = action;
    }
  }
  ASSERT_NE(close, nullptr);
  close->trigger();
  // The object refuses calls as soon as the window is closed, before the window itself is deleted.
  EXPECT_EQ(errorOf([&] { browser->setVisible(true); }), kErrObjectGone);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(BrowserObjectTest, ReadsAnswerAtOnceAndTheWindowFollowsWhenTheEventLoopRuns) {
  browser->setVisible(true);
  browser->Navigate("data:text/plain,demo");
  browser->setWidth(std::string("300"));
  browser->setHeight(std::string("400"));
  browser->setTop(std::string("110"));
  browser->setLeft(std::string("120"));
  browser->setMenuBar(false);
  browser->setToolBar(false);
  browser->setStatusBar(false);
  browser->setResizable(false);
  EXPECT_TRUE(browser->Visible());
  EXPECT_EQ(browser->LocationURL(), "data:text/plain,demo");
  // The rectangle is built from left, top, width and height, so Left 120 comes before Top 110.
  EXPECT_EQ(QRect(browser->Left(), browser->Top(), browser->Width(), browser->Height()),
            QRect(120, 110, 300, 400));
  EXPECT_FALSE(browser->MenuBar() || browser->ToolBar() || browser->StatusBar() ||
               browser->Resizable());
  // Nothing has reached the window so far: it is not shown, has no view and keeps another frame.
  // The same facts are checked again after the loop has run.
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->hasView());
  EXPECT_NE(window->frameGeometry(), QRect(120, 110, 300, 400));

  runEventLoopOnce();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->frameGeometry(), QRect(120, 110, 300, 400));
  // A maximum equal to the current size shows that the fixed size was taken at 300 by 400, not at
  // the size the window had before.
  EXPECT_EQ(window->maximumSize(), window->size());
  EXPECT_TRUE(window->menuBar()->isHidden());
  EXPECT_TRUE(window->navigationBar()->isHidden());
  EXPECT_TRUE(window->statusBar()->isHidden());
  EXPECT_EQ(window->addressField()->text(), QStringLiteral("data:text/plain,demo"));
  EXPECT_TRUE(browser->Visible());
  EXPECT_EQ(browser->Width(), 300);
}

TEST_F(BrowserObjectTest, WindowClosedBeforeTheEventLoopRanTakesNoMoreCalls) {
  browser->setVisible(true);
  browser->setWidth(std::int16_t{300});
  // The window closes while a show and a width are still waiting to be passed on.
  window->close();
  EXPECT_EQ(errorOf([&] { browser->Visible(); }), kErrObjectGone);
  EXPECT_EQ(errorOf([&] { browser->setHeight(std::string("abc")); }), kErrObjectGone);
  // The waiting calls must be dropped, or the closed window would be shown again and given a view.
  // The window itself is still there, because this call does not send deferred deletions.
  runEventLoopOnce();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->hasView());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(errorOf([&] { browser->setVisible(true); }), kErrObjectGone);
}

// One call on the browser object, and the same call made straight on a window, as the object
// did before it waited for the event loop.
enum class Member { Visible, Navigate, Width, Height, Top, Left, FullScreen, Bars, Resizable };

// The meaning of value depends on the member: pixels for the sizes and positions, a number put
// into the address for Navigate, and zero for off or anything else for on in the switches.
struct Call {
  Member member;
  int value;
};

// Makes the call as a script would, with different argument types on purpose of coverage: Width as
// text, Height and Top as 16-bit integers, Left as a double. Values must fit in 16 bits for Height
// and Top, as those in the table do.
void callObject(BrowserObject& browser, const Call& call) {
  const auto length = static_cast<std::int16_t>(call.value);
  const bool on = call.value != 0;
  switch (call.member) {
    case Member::Visible:
      browser.Application()->setVisible(on);
      break;
    case Member::Navigate:
      browser.Navigate("data:text/plain," + std::to_string(call.value));
      break;
    case Member::Width:
      browser.setWidth(std::to_string(call.value));
      break;
    case Member::Height:
      browser.setHeight(length);
      break;
    case Member::Top:
      browser.setTop(length);
      break;
    case Member::Left:
      // The added half sends the position through rounding; callWindow has to work out the same
      // result by itself.
      browser.setLeft(call.value + 0.5);
      break;
    case Member::FullScreen:
      browser.setFullScreen(on);
      break;
    case Member::Bars:
      browser.setMenuBar(on);
      browser.setToolBar(on);
      browser.setStatusBar(on);
      break;
    case Member::Resizable:
      browser.setResizable(on);
      break;
  }
}

// Makes the matching call on a bare window, which takes effect directly. It has to be kept in step
// with callObject, since a member handled differently here would show up as a difference between
// the windows.
void callWindow(BrowserWindow& window, const Call& call) {
  const bool on = call.value != 0;
  switch (call.member) {
    case Member::Visible:
      on ? window.showWindow() : window.hide();
      break;
    case Member::Navigate:
      window.navigate(QUrl(QStringLiteral("data:text/plain,%1").arg(call.value)));
      break;
    case Member::Width:
      window.setOuterWidth(call.value);
      break;
    case Member::Height:
      window.setOuterHeight(call.value);
      break;
    case Member::Top:
      window.setOuterTop(call.value);
      break;
    // A half rounds to the even neighbour.
    case Member::Left:
      // This repeats the rounding of value + 0.5: 361 becomes 361.5 and then 362, while 100
      // becomes 100.5 and goes back to 100. The parity test holds for any whole number, negative
      // ones included.
      window.setOuterLeft(call.value % 2 == 0 ? call.value : call.value + 1);
      break;
    case Member::FullScreen:
      window.setFullScreenState(on);
      break;
    case Member::Bars:
      window.setMenuBarShown(on);
      window.setToolBarShown(on);
      window.setStatusBarShown(on);
      break;
    case Member::Resizable:
      window.setResizable(on);
      break;
  }
}

void expectSameWindow(BrowserWindow& actual, BrowserWindow& expected) {
  EXPECT_EQ(actual.isVisible(), expected.isVisible());
  EXPECT_EQ(actual.frameGeometry(), expected.frameGeometry());
  // normalGeometry is the place a window returns to after full screen, so sizes set during full
  // screen are compared too, even though the frame does not show them.
  EXPECT_EQ(actual.normalGeometry(), expected.normalGeometry());
  EXPECT_EQ(actual.windowState(), expected.windowState());
  EXPECT_EQ(actual.minimumSize(), expected.minimumSize());
  EXPECT_EQ(actual.maximumSize(), expected.maximumSize());
  EXPECT_EQ(actual.menuBar()->isHidden(), expected.menuBar()->isHidden());
  EXPECT_EQ(actual.navigationBar()->isHidden(), expected.navigationBar()->isHidden());
  EXPECT_EQ(actual.statusBar()->isHidden(), expected.statusBar()->isHidden());
  EXPECT_EQ(actual.statusBar()->isSizeGripEnabled(), expected.statusBar()->isSizeGripEnabled());
  EXPECT_EQ(actual.isResizable(), expected.isResizable());
  EXPECT_EQ(actual.location(), expected.location());
  EXPECT_EQ(actual.addressField()->text(), expected.addressField()->text());
  EXPECT_EQ(actual.hasView(), expected.hasView());
}

struct CallSequence {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores, as GoogleTest requires.
  const char* name;
  std::vector<Call> calls;
};

class BrowserCallSequenceTest : public ::testing::TestWithParam<CallSequence> {};

TEST_P(BrowserCallSequenceTest, WindowEndsAsIfEveryCallHadReachedItAtOnce) {
  auto browser = std::make_shared<QtBrowserObject>();
  auto expected = std::make_unique<BrowserWindow>();
  // The object shows or hides its window after everything else it was told.
  const Call* visible = nullptr;
  // The same calls go to both windows, except that visibility is held back for the bare one, to
  // match the order in which the object applies things.
  for (const Call& call : GetParam().calls) {
    callObject(*browser, call);
    if (call.member == Member::Visible) {
      // The pointer refers to the parameter's own vector, which outlasts the loop. A later Visible
      // call replaces an earlier one, so ShownThenHiddenAgain ends with a single hide.
      visible = &call;
    } else {
      callWindow(*expected, call);
    }
  }
  if (visible != nullptr) callWindow(*expected, *visible);
  QCoreApplication::sendPostedEvents();
  // And the turn after, for what the windows posted themselves, such as their layouts.
  QCoreApplication::sendPostedEvents();
  // The object's window is fetched after both turns, so what is compared is the result of the
  // posted calls.
  QPointer<BrowserWindow> actual = browser->window();
  ASSERT_NE(actual, nullptr);
  expectSameWindow(*actual, *expected);
  // The window is hidden before the object goes and deleted directly afterwards, as in the browser
  // fixture's TearDown; the QPointer makes the delete harmless if the window has already gone.
  actual->hide();
  browser.reset();
  delete actual.data();
}

// The sequences include orders in which gathering calls up could lose something: a size set while
// the size is fixed or the window is full screen, a hide after a show, a second address over the
// first, and bars switched off and on again.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BrowserCallSequenceTest,
    ::testing::Values(
        CallSequence{"GenerateWithTheDefaults",
                     {{Member::Visible, 1},
                      {Member::Navigate, 1},
                      {Member::Width, 300},
                      {Member::Height, 400},
                      {Member::Top, 100},
                      {Member::Left, 100},
                      {Member::Bars, 0},
                      {Member::Resizable, 0},
                      {Member::Visible, 1}}},
        CallSequence{"GenerateFullScreenWithBars",
                     {{Member::Visible, 1},
                      {Member::Navigate, 1},
                      {Member::Width, 300},
                      {Member::Height, 400},
                      {Member::FullScreen, 1},
                      {Member::Bars, 1},
                      {Member::Resizable, 0},
                      {Member::Visible, 1}}},
        CallSequence{"GenerateCentredOnAHalf",
                     {{Member::Visible, 1},
                      {Member::Navigate, 1},
                      {Member::Width, 301},
                      {Member::Height, 401},
                      {Member::Top, 183},
                      {Member::Left, 361},
                      {Member::Bars, 1},
                      {Member::Resizable, 1},
                      {Member::Visible, 1}}},
        CallSequence{"HiddenThenVisitingTheSite",
                     {{Member::Visible, 0},
                      {Member::Navigate, 2},
                      {Member::Width, 640},
                      {Member::Height, 480},
                      {Member::Visible, 1}}},
        CallSequence{"ShownThenHiddenAgain",
                     {{Member::Visible, 1}, {Member::Width, 300}, {Member::Visible, 0}}},
        CallSequence{"FixedThenResizedThenFreed",
                     {{Member::Resizable, 0},
                      {Member::Width, 420},
                      {Member::Height, 300},
                      {Member::Resizable, 1},
                      {Member::Width, 500},
                      {Member::Visible, 1}}},
        CallSequence{"FullScreenBeforeTheSize",
                     {{Member::FullScreen, 1},
                      {Member::Resizable, 0},
                      {Member::Width, 200},
                      {Member::Visible, 1}}},
        CallSequence{
            "NavigatedTwice",
            {{Member::Navigate, 1}, {Member::Navigate, 2}, {Member::Bars, 0}, {Member::Bars, 1}}}),
    [](const ::testing::TestParamInfo<CallSequence>& testInfo) { return testInfo.param.name; });

// Generate as the generator window runs it, on a browser object of its own.
void generate(BrowserObject& browser, QRect outer) {
  // The window is asked to show before it has an address or a size, and again at the end. As the
  // calls are held until the loop runs, it should first appear with all of them applied.
  browser.Application()->setVisible(true);
  browser.Navigate("about:blank");
  browser.setWidth(std::to_string(outer.width()));
  browser.setHeight(std::to_string(outer.height()));
  browser.setTop(std::to_string(outer.top()));
  browser.setLeft(std::to_string(outer.left()));
  browser.setMenuBar(false);
  browser.setToolBar(false);
  browser.setStatusBar(false);
  browser.setResizable(false);
  browser.setVisible(true);
}

// Windows that are hidden but not yet deleted are left out, so the result is what a user would see
// on the screen.
std::vector<BrowserWindow*> shownBrowserWindows() {
  std::vector<BrowserWindow*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<BrowserWindow*>(w); window != nullptr && w->isVisible()) {
      shown.push_back(window);
    }
  }
  return shown;
}

// These tests replace one browser object with another and count the windows left. The windows are
// found through the application instead of through an object, since a shown window can remain
// after its object is gone.
class SecondGenerateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (BrowserWindow* window : shownBrowserWindows()) {
      // A window left on the screen may have no object any more, so it is deleted here to keep it
      // from being counted in the next test.
      window->hide();
      delete window;
    }
  }

  // The two places differ in all four numbers, so a frame is enough to tell which object a window
  // came from.
  const QRect firstPlace{100, 100, 300, 400};
  const QRect secondPlace{130, 120, 320, 410};
};

TEST_F(SecondGenerateTest, ResetAndGenerateAgainBeforeTheEventLoopRanShowOnlyTheNewWindow) {
  // The first round replaces the object before its window is built, the second after it is on the
  // screen.
  for (const bool firstShownAlready : {false, true}) {
    auto first = std::make_shared<QtBrowserObject>();
    generate(*first, firstPlace);
    QPointer<BrowserWindow> firstWindow;
    if (firstShownAlready) {
      QCoreApplication::sendPostedEvents();
      firstWindow = first->window();
      ASSERT_EQ(shownBrowserWindows(), std::vector<BrowserWindow*>{firstWindow.data()});
    }
    first->Application()->setVisible(false);  // Reset
    auto second = std::make_shared<QtBrowserObject>();
    // The assignment drops the last reference to the first object, which was told to hide just
    // before. The second object takes over the variable, so first means the new one from here on.
    first = std::move(second);  // Generate replaces the demonstration browser
    generate(*first, secondPlace);
    // This is checked before any events are sent: a first window that was on the screen must
    // already be off it. In the round without one, the pointer is null and the check passes by
    // itself.
    EXPECT_FALSE(firstWindow != nullptr && firstWindow->isVisible());
    // The held calls are sent first and the deletions after them, so the new window is up and the
    // old one destroyed before the count.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstWindow.isNull());
    const std::vector<BrowserWindow*> shown = shownBrowserWindows();
    // In the round where the first window had not been built, this count is what shows that none
    // turned up late.
    ASSERT_EQ(shown.size(), 1U) << firstShownAlready;
    EXPECT_EQ(shown.front(), first->window());
    EXPECT_EQ(shown.front()->frameGeometry(), secondPlace);
    EXPECT_EQ(shown.front()->maximumSize(), shown.front()->size());
    EXPECT_TRUE(shown.front()->menuBar()->isHidden());
    // Hiding the second window keeps it from being counted in the next round.
    first->setVisible(false);
    QCoreApplication::sendPostedEvents();
  }
}

TEST_F(SecondGenerateTest, ReplacedBeforeTheEventLoopRanTheFirstWindowIsStillLeftToTheUser) {
  auto first = std::make_shared<QtBrowserObject>();
  generate(*first, firstPlace);
  // Unlike the test above, the first object is not told to hide before it is replaced. Its calls
  // are still waiting when its last reference goes, and they must reach a window all the same.
  first = std::make_shared<QtBrowserObject>();
  generate(*first, secondPlace);
  QCoreApplication::sendPostedEvents();
  std::vector<QRect> places;
  for (BrowserWindow* window : shownBrowserWindows()) {
    places.push_back(window->frameGeometry());
  }
  // topLevelWidgets promises no order, so the frames are sorted by their left edge, 100 before
  // 130, to make the comparison steady.
  std::ranges::sort(places, [](QRect a, QRect b) { return a.left() < b.left(); });
  EXPECT_EQ(places, (std::vector<QRect>{firstPlace, secondPlace}));
}

TEST(QtAutomation, CreatesTheBrowserClassInAnyCase) {
  QtAutomation automation;
  // Class names are matched without regard to case, and each one gives a new, hidden object.
  for (const char* name : {"InternetExplorer.Application", "internetexplorer.application",
                           "INTERNETEXPLORER.APPLICATION"}) {
    auto browser = automation.CreateObject(name);
    ASSERT_NE(browser, nullptr) << name;
    EXPECT_FALSE(browser->Visible()) << name;
  }
}

TEST(QtAutomation, RefusesUnknownClasses) {
  QtAutomation automation;
  // The name must match as a whole: a part of it, another prefix or a trailing blank is refused.
  // Lengths given as text are treated differently, since blanks around them are dropped.
  for (const char* name : {"IE.Application", "", "InternetExplorer", "Shell.Application",
                           "InternetExplorer.Application "}) {
    EXPECT_EQ(errorOf([&] { automation.CreateObject(name); }), kErrCannotCreateObject) << name;
  }
}

TEST(QtAutomation, NothingRunsAsIEApplication) {
  QtAutomation automation;
  // The object is kept alive during the loop to show that creating one does not make it findable;
  // GetObject still fails under its own class name.
  auto browser = automation.CreateObject(kBrowserClass);
  for (const char* name : {"IE.Application", "InternetExplorer.Application"}) {
    EXPECT_EQ(errorOf([&] { automation.GetObject(name); }), kErrCannotCreateObject) << name;
  }
}

TEST(QtAutomation, FindsARegisteredRunningObjectWhileItLives) {
  QtAutomation automation;
  auto browser = automation.CreateObject(kBrowserClass);
  automation.registerRunningObject("Brisklet.Demo", browser);
  // The lookup ignores case, and it gives back the very object that was registered, not a new one.
  EXPECT_EQ(automation.GetObject("brisklet.demo"), browser);
  // The registry must not keep the object alive: once this last reference is dropped, the name
  // leads nowhere and GetObject fails as it does for an unknown name.
  browser.reset();
  EXPECT_EQ(errorOf([&] { automation.GetObject("Brisklet.Demo"); }), kErrCannotCreateObject);
}

}  // namespace
}  // namespace brisklet::platform::qt
