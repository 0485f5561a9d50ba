/*
 * Drives the browser object through its automation interface and looks at the real Qt window
 * behind it to see the effect. The fixture creates the object with QtAutomation and keeps a
 * guarded pointer to its BrowserWindow, so a test can set a value on one side and read it on the
 * other. Refused calls arrive as PlatformError, which errorOf() turns into a number to compare.
 * Page loads and deferred deletions need the event loop, so the tests concerned wait on a signal
 * spy or deliver the deletion events by hand.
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
#include "platform/qt/browser_window.h"
#include "platform/qt/qt_automation.h"
#include "platform/qt/qt_browser_object.h"

namespace brisklet::platform::qt {
namespace {

constexpr const char* kBrowserClass = "InternetExplorer.Application";

// Returns 0 when nothing was thrown, so a call that was meant to fail but succeeded shows up as a
// mismatch. Other exception types pass through and fail the test.
int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const PlatformError& e) {
    return e.Number();
  }
  return 0;
}

// The window can disappear in the middle of a test, closed by a call or taken along by the object.
// QPointer then turns null, which the tests use as proof of deletion.
class BrowserObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = automation.CreateObject(kBrowserClass);
    // The cast is unchecked and relies on CreateObject returning a QtBrowserObject. A new object
    // has no window yet, so asking for it here builds one.
    window = static_cast<QtBrowserObject&>(*browser).window();
    ASSERT_NE(window, nullptr);
  }

  // Hides the window first because a hidden one goes away with the last reference. The delete
  // removes a window that is still left, and does nothing when the pointer is already null.
  void TearDown() override {
    if (window != nullptr) {
      window->hide();
    }
    browser.reset();
    delete window.data();
  }

  QtAutomation automation;
  std::shared_ptr<BrowserObject> browser;
  QPointer<BrowserWindow> window;
};

TEST_F(BrowserObjectTest, StartsHiddenWithoutAWebEngine) {
  EXPECT_FALSE(browser->Visible());
  EXPECT_FALSE(window->isVisible());
  // The web view is made on demand, by the first accepted navigation or by showing the window.
  EXPECT_FALSE(window->hasView());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(browser->LocationURL(), "");
}

// Mixes text, integer and fractional lengths on one window. frameGeometry includes the frame, and
// QRect takes left before top: 361.5 becomes 362 and 183.5 becomes 184.
TEST_F(BrowserObjectTest, GeometryIsTheOuterWindowInPixels) {
  browser->setWidth(std::string("300"));
  browser->setHeight(std::int16_t{400});
  browser->setTop(183.5);
  browser->setLeft(std::string(" 361.5 "));
  EXPECT_EQ(window->frameGeometry(), QRect(362, 184, 300, 400));
  EXPECT_EQ(browser->Width(), 300);
  EXPECT_EQ(browser->Height(), 400);
  EXPECT_EQ(browser->Top(), 184);
  EXPECT_EQ(browser->Left(), 362);
}

struct LengthCase {
  Length length;
  int pixels;
};

class BrowserLengthTest : public BrowserObjectTest,
                          public ::testing::WithParamInterface<LengthCase> {};

// Gives one value to all four setters, so a member with a conversion of its own would spoil one
// side of the rectangle.
TEST_P(BrowserLengthTest, EveryGeometryMemberConvertsItsValue) {
  const auto& [length, pixels] = GetParam();
  browser->setWidth(length);
  browser->setHeight(length);
  browser->setTop(length);
  browser->setLeft(length);
  EXPECT_EQ(window->frameGeometry(), QRect(pixels, pixels, pixels, pixels));
}

// Halves go to the even neighbour, so 183.5 and 184.5 both give 184, and the text "420.5" gives
// 420. Spaces around a number are ignored.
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
  // Taken after four valid calls, so that a refused call which still moved or resized the window
  // would show at the end.
  const QRect before = window->frameGeometry();
  const std::vector<std::function<void(const Length&)>> setters = {
      [&](const Length& l) { browser->setWidth(l); },
      [&](const Length& l) { browser->setHeight(l); }, [&](const Length& l) { browser->setTop(l); },
      [&](const Length& l) { browser->setLeft(l); }};
  for (const auto& set : setters) {
    // Text has to be a number as a whole: an empty string is not read as 0, and "12px" is not cut
    // to 12.
    for (const char* text : {"abc", "", "12px"}) {
      EXPECT_EQ(errorOf([&] { set(std::string(text)); }), kErrTypeMismatch) << text;
    }
  }
  // A negative number converts well but is no valid size, hence an error other than the one for
  // bad text. Even -0.6, less than a pixel below zero, is refused.
  EXPECT_EQ(errorOf([&] { browser->setWidth(std::int16_t{-5}); }), kErrInvalidProperty);
  EXPECT_EQ(errorOf([&] { browser->setHeight(-0.6); }), kErrInvalidProperty);
  EXPECT_EQ(window->frameGeometry(), before);
}

// Asks isHidden() and not isVisible(), because the window itself is never shown here and
// isVisible() would be false for each bar whatever its switch says.
TEST_F(BrowserObjectTest, BarsFollowTheirSwitches) {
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
    EXPECT_TRUE(bar.widget->isHidden());
    bar.set(true);
    EXPECT_TRUE(bar.get());
    EXPECT_FALSE(bar.widget->isHidden());
  }
}

TEST_F(BrowserObjectTest, ToolBarHoldsTheNavigationButtonsAndTheAddress) {
  QStringList texts;
  for (QAction* action : window->navigationBar()->actions()) {
    // Actions without text, such as separators, are left out of the comparison. The ampersands
    // removed below mark the keyboard shortcuts of the labels.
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

// A fixed size means equal minimum and maximum. Setting the width from code has to move both
// limits along, from 300 to 420, or the old maximum would hold the window back.
TEST_F(BrowserObjectTest, NotResizableFixesTheSizeButCodeMayStillSetIt) {
  browser->setWidth(std::int16_t{300});
  browser->setHeight(std::int16_t{400});
  browser->setResizable(false);
  EXPECT_FALSE(browser->Resizable());
  EXPECT_EQ(window->minimumSize(), QSize(300, 400));
  EXPECT_EQ(window->maximumSize(), QSize(300, 400));
  EXPECT_FALSE(window->statusBar()->isSizeGripEnabled());
  browser->setWidth(std::int16_t{420});
  EXPECT_EQ(window->minimumSize(), QSize(420, 400));
  EXPECT_EQ(window->maximumSize(), QSize(420, 400));
  EXPECT_EQ(browser->Width(), 420);
  browser->setResizable(true);
  EXPECT_TRUE(browser->Resizable());
  // QWIDGETSIZE_MAX is Qt's value for no upper limit.
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_TRUE(window->statusBar()->isSizeGripEnabled());
}

TEST_F(BrowserObjectTest, FullScreenSetsTheWindowState) {
  // Fixes the size first, since the point is that full screen lifts the limit: a window with a
  // fixed maximum could not fill the screen.
  browser->setResizable(false);
  browser->setFullScreen(true);
  EXPECT_TRUE(browser->FullScreen());
  EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(BrowserObjectTest, NavigateRefusesAnEmptyAddress) {
  EXPECT_EQ(errorOf([&] { browser->Navigate(""); }), kErrInvalidProcedureCall);
  // The address is refused before a view is made, so a bad call does not start the web engine.
  EXPECT_FALSE(window->hasView());
  EXPECT_EQ(browser->LocationURL(), "");
}

TEST_F(BrowserObjectTest, NavigationsBeforeTheEventLoopRunsLoadTheLastAddress) {
  // Loads a blank page to the end first, so that the view and page exist and this load's signal
  // cannot be mistaken for a later one.
  browser->Navigate("about:blank");
  ASSERT_TRUE(window->hasView());
  QWebEnginePage* page = window->view()->page();
  QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
  ASSERT_TRUE(loaded.wait());
  browser->Navigate("data:text/plain,first");
  browser->Navigate("data:text/plain,second");
  // The address asked for is reported at once, before anything has loaded.
  EXPECT_EQ(browser->LocationURL(), "data:text/plain,second");
  EXPECT_EQ(window->addressField()->text(), QStringLiteral("data:text/plain,second"));
  loaded.clear();
  ASSERT_TRUE(loaded.wait());
  EXPECT_EQ(page->url(), QUrl(QStringLiteral("data:text/plain,second")));
  // Waits 300 ms for a second signal that must not come, so a passing run takes that long as well.
  EXPECT_FALSE(loaded.wait(300)) << "the first address was loaded too";
}

// The window is deleted together with the object, but its view lives on until the deferred
// deletion is delivered. In between, the view must not appear on screen by itself.
TEST_F(BrowserObjectTest, DroppedWindowLetsItsPageGoWhenTheEventLoopRuns) {
  browser->Navigate("about:blank");
  QPointer<QWebEngineView> view = window->view();
  browser.reset();
  EXPECT_TRUE(window.isNull());
  ASSERT_FALSE(view.isNull());
  EXPECT_FALSE(view->isVisible());
  // Delivers the pending deletions directly, without running an event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());
}

// Counts the BrowserWindow objects among all top-level widgets and compares with the count before,
// so other windows that are still around do not matter.
TEST(QtAutomation, BrowserObjectBuildsNoWindowUntilUsed) {
  const auto browserWindows = [] {
    return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* w) {
      return dynamic_cast<const BrowserWindow*>(w) != nullptr;
    });
  };
  const auto before = browserWindows();
  QtAutomation automation;
  std::shared_ptr<BrowserObject> browser = automation.CreateObject("InternetExplorer.Application");
  EXPECT_EQ(browserWindows(), before);
  // Even reading a property builds the window, which is why the count rises by one afterwards.
  EXPECT_FALSE(browser->Visible());
  EXPECT_EQ(browserWindows(), before + 1);
}

TEST_F(BrowserObjectTest, ApplicationIsTheSameObject) {
  // Comparing shared pointers compares addresses, so a wrapper or a copy would fail.
  EXPECT_EQ(browser->Application(), browser);
  EXPECT_EQ(browser->Application()->Application(), browser);
}

TEST_F(BrowserObjectTest, ClosedWindowMakesEveryCallFail) {
  window->close();
  // Covers getters and setters alike. setLeft gets "abc" on purpose: a live window would answer
  // with a type mismatch, so kErrObjectGone shows that the check for the window comes before the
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
  // Runs right after close() and again once the deferred deletion has been delivered, so the calls
  // may not depend on the widget still being in memory.
  expectAllGone();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  expectAllGone();
}

// Needs no event loop: the window is gone as soon as reset() returns.
TEST_F(BrowserObjectTest, LastReferenceTakesAHiddenWindowAlong) {
  browser.reset();
  EXPECT_TRUE(window.isNull());
}

TEST_F(BrowserObjectTest, NavigatesOffTheRecordAndShowsThroughTheApplication) {
  const std::vector<QString> storage = {
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
  // Starts without these folders, so that finding one later means this navigation made it. The
  // deletion is real: the test must run with its own data and cache locations, or it would remove
  // whatever the usual ones hold.
  for (const QString& folder : storage) {
    QDir(folder).removeRecursively();
  }
  browser->Navigate("about:blank");
  ASSERT_TRUE(window->hasView());
  QWebEnginePage* page = window->view()->page();
  EXPECT_TRUE(page->profile()->isOffTheRecord());
  QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
  ASSERT_TRUE(loaded.wait());
  // The signal carries one flag, true when the load succeeded.
  EXPECT_TRUE(loaded.first().first().toBool());
  EXPECT_EQ(page->url(), QUrl(QStringLiteral("about:blank")));
  EXPECT_EQ(browser->LocationURL(), "about:blank");
  EXPECT_EQ(window->addressField()->text(), QStringLiteral("about:blank"));
  // The window is still hidden, so this asks whether the bar would show if the window did.
  EXPECT_FALSE(window->progressBar()->isVisibleTo(window));
  // The test runs with data and cache folders of its own (see CMakeLists.txt).
  for (const QString& folder : storage) {
    EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
  }

  // Goes through Application() and reads back from the original reference, which works because
  // both are one object.
  browser->Application()->setVisible(true);
  EXPECT_TRUE(browser->Visible());
  EXPECT_TRUE(window->isVisible());
  browser->Application()->setVisible(false);
  EXPECT_FALSE(browser->Visible());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(BrowserObjectTest, ShownWindowClosedFromItsMenuEndsTheObject) {
  browser->setVisible(true);
  // Showing the window makes a view even though no address was given.
  ASSERT_TRUE(window->hasView());
  QAction* close = nullptr;
  for (QAction* action : window->findChildren<QAction*>()) {
    // Matches the label with its shortcut mark, so changing the shortcut in the menu breaks this
    // search.
    if (action->text() == QStringLiteral("&Close")) {
      close = action;
    }
  }
  ASSERT_NE(close, nullptr);
  // trigger() runs the connected code before it returns, so the next call already finds the object
  // gone, while the widget is deleted later.
  close->trigger();
  EXPECT_EQ(errorOf([&] { browser->setVisible(true); }), kErrObjectGone);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST(QtAutomation, CreatesTheBrowserClassInAnyCase) {
  QtAutomation automation;
  for (const char* name : {"InternetExplorer.Application", "internetexplorer.application",
                           "INTERNETEXPLORER.APPLICATION"}) {
    auto browser = automation.CreateObject(name);
    ASSERT_NE(browser, nullptr) << name;
    EXPECT_FALSE(browser->Visible()) << name;
  }
}

TEST(QtAutomation, RefusesUnknownClasses) {
  QtAutomation automation;
  // Only the whole name counts: a part of it, another library's class or one trailing space is
  // refused with the same error.
  for (const char* name : {"IE.Application", "", "InternetExplorer", "Shell.Application",
                           "InternetExplorer.Application "}) {
    EXPECT_EQ(errorOf([&] { automation.CreateObject(name); }), kErrCannotCreateObject) << name;
  }
}

TEST(QtAutomation, NothingRunsAsIEApplication) {
  QtAutomation automation;
  // Kept alive during the loop to show that creating a browser does not register it as running,
  // not even under its own class name.
  auto browser = automation.CreateObject(kBrowserClass);
  for (const char* name : {"IE.Application", "InternetExplorer.Application"}) {
    EXPECT_EQ(errorOf([&] { automation.GetObject(name); }), kErrCannotCreateObject) << name;
  }
}

// Lookup ignores case, like creation. Registering does not keep the object alive: once the test
// drops its reference, the same name is refused as if it had never been registered.
TEST(QtAutomation, FindsARegisteredRunningObjectWhileItLives) {
  QtAutomation automation;
  auto browser = automation.CreateObject(kBrowserClass);
  automation.registerRunningObject("Brisklet.Demo", browser);
  EXPECT_EQ(automation.GetObject("brisklet.demo"), browser);
  browser.reset();
  EXPECT_EQ(errorOf([&] { automation.GetObject("Brisklet.Demo"); }), kErrCannotCreateObject);
}

}  // namespace
}  // namespace brisklet::platform::qt
