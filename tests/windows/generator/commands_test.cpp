/*
 * Presses the generator window's commands and checks what they leave behind: the state of the
 * controls, and the calls recorded by the fake clipboard, message box, tooltips and browser
 * automation. Each test works on a window opened by the fixture, usually going through Generate
 * before Grab Code or Reset, as those stay locked until then. Reset and Visit Site also depend on
 * state carried from one press to the next: whether a request for a running browser is answered,
 * and the window's browserRunning() flag. Their tests therefore clear the recorded calls just
 * before the press they examine.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "expected_instructions.h"
#include "generator/builtin_texts.h"
#include "generator_window_fixture.h"
#include "platform/qt/base/next_turn.h"
#include "platform/qt/forms/qt_form.h"
#include "windows/generator/about_text.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The launch methods only; the code style entry of the same menu is not among them. marked()
// reports in this order.
const std::vector<std::string> kMenuItems = {"mnuOnLoad", "mnuUnload", "mnuStandardLink",
                                             "mnuButtonclick"};

// Opens the window and reads the launch method both ways the user sees it, as marks in the menu
// and as the label's caption.
class CommandsTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // Returns a list rather than one name, so that no mark and several marks can be told from the
  // single mark expected.
  std::vector<std::string> marked() {
    std::vector<std::string> names;
    for (const std::string& item : kMenuItems) {
      if (form().menuItem(item).Checked()) names.push_back(item);
    }
    return names;
  }
  std::string method() { return form().label("lblCurrentmethod").Caption(); }
  // The answer must be queued before the press that opens the menu. An empty name stands for a
  // menu dismissed without a choice.
  void pick(const std::string& item) {
    popupMenu.picks.push_back(item);
    press("txtLaunchfromLink");
  }
};

// Picks in turn from the launch menu, and the marks and label after the last one.
struct MenuCase {
  const char* name;
  std::vector<std::string> picks;
  std::vector<std::string> marked;
  // The space before the colon counts. The caption starts as "Current Method: LINK", while one
  // written by a pick or by Generate has "Method :", so the text also shows whether anything has
  // rewritten it.
  const char* label;
};

// Supplies a sequence of picks, and the state expected after the last of them, to the menu test.
class LaunchMenu : public CommandsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(LaunchMenu, LeavesAtMostOneMark) {
  for (const std::string& item : GetParam().picks) pick(item);
  EXPECT_EQ(marked(), GetParam().marked);
  EXPECT_EQ(method(), GetParam().label);
  // Two picks must give two entries, both naming mnuLaunch, so an additional or a missing menu
  // would fail here.
  EXPECT_EQ(popupMenu.menusShown,
            std::vector<std::string>(GetParam().picks.size(), std::string("mnuLaunch")))
      << "each click on the link shows the hidden launch menu once";
}

// Picking the marked item again clears its mark but leaves the caption. With mnuButtonclick picked
// twice, the first pick marks it and writes BUTTON, and the second removes the mark while BUTTON
// stays. The next pick marks its item as usual.
INSTANTIATE_TEST_SUITE_P(
    Picks, LaunchMenu,
    ::testing::Values(
        MenuCase{"OnLoad", {"mnuOnLoad"}, {"mnuOnLoad"}, "Current Method : ON LOAD"},
        MenuCase{"OnLoadThenButton",
                 {"mnuOnLoad", "mnuButtonclick"},
                 {"mnuButtonclick"},
                 "Current Method : BUTTON"},
        MenuCase{"Unload", {"mnuUnload"}, {"mnuUnload"}, "Current Method : UNLOAD"},
        MenuCase{"MarkedItemAgainClearsEveryMark", {"mnuStandardLink"}, {}, "Current Method: LINK"},
        MenuCase{
            "ButtonTwice", {"mnuButtonclick", "mnuButtonclick"}, {}, "Current Method : BUTTON"},
        MenuCase{"Dismissed", {""}, {"mnuStandardLink"}, "Current Method: LINK"},
        MenuCase{"BackToStandardLink",
                 {"mnuUnload", "mnuStandardLink"},
                 {"mnuStandardLink"},
                 "Current Method : LINK"},
        MenuCase{"ClearedThenOnLoad",
                 {"mnuStandardLink", "mnuOnLoad"},
                 {"mnuOnLoad"},
                 "Current Method : ON LOAD"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CommandsTest, ButtonClickPickedFromTheMenuWritesTheButtonSnippet) {
  pick("mnuOnLoad");
  pick("mnuButtonclick");
  pressGenerate();
  // The attributes run together without spaces, and the comparison is exact, so even a space added
  // between them would fail.
  EXPECT_EQ(textBox("txtLaunchcode").Text(),
            "<input type='button'name='B1'value='Popup'onClick=\"tovaPopup('http://',"
            "'tovaWindow','300','400','','front');\">");
}

TEST_F(CommandsTest, ClearedMarkFallsBackToTheLinkAtGenerate) {
  // The first pick sets the mark and the second takes it away, so Generate finds no launch method
  // marked and has to put the link's mark and caption back itself.
  pick("mnuButtonclick");
  pick("mnuButtonclick");
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_EQ(marked(), std::vector<std::string>{"mnuStandardLink"});
  EXPECT_EQ(method(), "Current Method : LINK");
}

TEST_F(CommandsTest, ClickOnTheLaunchSnippetSelectsAllOfItAndCopiesNothing) {
  pressGenerate();
  press("txtLaunchcode");
  EXPECT_EQ(textBox("txtLaunchcode").SelText(), defaultLink());
  EXPECT_THAT(clipboard.texts, IsEmpty());
}

TEST_F(CommandsTest, GrabCodeCopiesExactlyTheScript) {
  pressGenerate();
  press("cmdCopycode");
  EXPECT_THAT(clipboard.texts, ElementsAre(workedExampleScript()));
  // Grab Code also leaves the script selected, so the selection must cover all of it and not just
  // what reached the clipboard.
  EXPECT_EQ(textBox("txtHTML").SelText(), workedExampleScript());
}

// Selection lengths count UTF-16 code units; a character beyond them must not cut the copy short.
TEST_F(CommandsTest, GrabCodeCopiesAScriptWithCharactersBeyondAscii) {
  // The last two special characters make the lengths differ: this address has 25 characters, which
  // are 26 UTF-16 units and 29 bytes in UTF-8. A length counted in one unit and applied in another
  // would cut the text or overrun it.
  const std::string address = "http://example.org/caf\u00e9/\U0001F600";
  textBox("txtPopupURL").setText(address);
  pressGenerate();
  press("cmdCopycode");
  const std::string script = textBox("txtHTML").Text();
  // The clipboard is compared with the text box, so the text box is checked first: it must hold
  // the address and the closing tag, or two equally shortened texts would pass.
  ASSERT_THAT(script, ::testing::HasSubstr(address));
  ASSERT_THAT(script, ::testing::EndsWith("</script>"));
  EXPECT_THAT(clipboard.texts, ElementsAre(script));
}

TEST_F(CommandsTest, GrabCodeTellsTheUserWhenTheClipboardRefuses) {
  pressGenerate();
  // Set after Generate, so that only the copy meets the refusal.
  clipboard.failing = true;
  press("cmdCopycode");
  ASSERT_EQ(messageBox.texts.size(), 1u);
  EXPECT_THAT(messageBox.texts[0], ::testing::HasSubstr("could not be copied"));
  // The command stays available, so the user can try again.
  EXPECT_TRUE(control("cmdCopycode").Enabled());
}

// The eight size and position fields after Generate and Reset, by the mode box that was ticked:
// whatever the untick handlers run inside Reset leave.
struct ResetCase {
  const char* name;
  std::vector<std::string> ticked;  // in this order, before Generate
  bool sizeFieldsOpen;
  bool positionFieldsOpen;
  // In each row the colour goes with the flag for the same fields, kOpen with true and kLocked
  // with false. Both are checked because the enabled state and the background are separate
  // properties that could drift apart.
  std::uint32_t sizeColour;
  std::uint32_t positionColour;
};

constexpr std::uint32_t kLocked = 0x8000000F;
constexpr std::uint32_t kOpen = 0x8000000E;

// Runs the Reset test once for each combination of mode boxes.
class ResetAfterGenerate : public CommandsTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetAfterGenerate, UnlocksTheWindowForTheNextPopup) {
  const ResetCase& c = GetParam();
  // Setting the value runs the box's handler at once, so the order of the list is the order in
  // which the handlers act.
  for (const std::string& box : c.ticked) checkBox(box).setValue(1);
  // Moves the mark away from the standard link, so that the checks at the end can see Reset put it
  // back.
  pick("mnuOnLoad");
  pressGenerate();
  press("cmdReset");

  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), "Launch code used in launching page to trigger popup");
  EXPECT_TRUE(control("cmdBuildcode").Enabled());
  EXPECT_FALSE(control("cmdCopycode").Enabled());
  EXPECT_FALSE(control("cmdReset").Enabled());
  for (const char* name :
       {"chkPopupsize", "chkFullscreen", "chkPosition", "chkAutocenter", "chkRandom", "chkLocation",
        "chkDirectories", "chkMenubar", "chkToolbar", "chkStatusbar", "chkScrollbar",
        "chkResizable", "chkDependent", "txtFunctionname", "txtPopupname", "txtPopupURL",
        "optFront", "optBack"}) {
    EXPECT_TRUE(control(name).Enabled()) << name;
  }
  // Only the five mode boxes have to be cleared; ResetKeepsWhatTheUserTyped shows a bar's box
  // keeping its tick.
  for (const char* name :
       {"chkPopupsize", "chkFullscreen", "chkPosition", "chkAutocenter", "chkRandom"}) {
    EXPECT_EQ(checkBox(name).Value(), 0) << name;
  }
  for (const char* name : {"UpDownWidth", "UpDownHeight", "txtWidth", "txtHeight"}) {
    EXPECT_EQ(control(name).Enabled(), c.sizeFieldsOpen) << name;
  }
  for (const char* name : {"UpDownTop", "UpDownLeft", "txtTop", "txtLeft"}) {
    EXPECT_EQ(control(name).Enabled(), c.positionFieldsOpen) << name;
  }
  for (const char* name : {"txtWidth", "txtHeight"}) {
    EXPECT_EQ(textBox(name).BackColor(), c.sizeColour) << name;
  }
  for (const char* name : {"txtTop", "txtLeft"}) {
    EXPECT_EQ(textBox(name).BackColor(), c.positionColour) << name;
  }
  EXPECT_EQ(marked(), std::vector<std::string>{"mnuStandardLink"});
  EXPECT_EQ(method(), "Current Method : LINK");
}

// Full Screen leaves both groups open after Reset and Auto Center only the position group. Every
// row without one of those two ends with all eight fields locked, including Popupsize and
// Position, which concern these very fields.
INSTANTIATE_TEST_SUITE_P(
    Modes, ResetAfterGenerate,
    ::testing::Values(
        ResetCase{"NoneTicked", {}, false, false, kLocked, kLocked},
        ResetCase{"Popupsize", {"chkPopupsize"}, false, false, kLocked, kLocked},
        ResetCase{"Position", {"chkPosition"}, false, false, kLocked, kLocked},
        ResetCase{"FullScreen", {"chkFullscreen"}, true, true, kOpen, kOpen},
        ResetCase{"AutoCenter", {"chkAutocenter"}, false, true, kLocked, kOpen},
        ResetCase{"Random", {"chkRandom"}, false, false, kLocked, kLocked},
        // Position is unticked before Full Screen, so Full Screen's handler has the last word.
        ResetCase{
            "PositionThenFullScreen", {"chkPosition", "chkFullscreen"}, true, true, kOpen, kOpen}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CommandsTest, ResetKeepsWhatTheUserTyped) {
  textBox("txtFunctionname").setText("myPopup");
  textBox("txtPopupname").setText("myWindow");
  textBox("txtPopupURL").setText("https://example.org/");
  textBox("txtWidth").setText("320");
  textBox("txtTop").setText("40");
  checkBox("chkToolbar").setValue(1);
  form().optionButton("optBack").setValue(true);
  pressGenerate();
  press("cmdReset");
  EXPECT_EQ(textBox("txtFunctionname").Text(), "myPopup");
  EXPECT_EQ(textBox("txtPopupname").Text(), "myWindow");
  EXPECT_EQ(textBox("txtPopupURL").Text(), "https://example.org/");
  EXPECT_EQ(textBox("txtWidth").Text(), "320");
  // Only the text was set to 320, so the scroll bar must have followed it and must keep that value
  // through Reset as well.
  EXPECT_EQ(form().scrollBar("UpDownWidth").Value(), 320);
  EXPECT_EQ(textBox("txtTop").Text(), "40");
  EXPECT_EQ(checkBox("chkToolbar").Value(), 1);
  EXPECT_TRUE(form().optionButton("optBack").Value());
  // The test does not touch this box, so it must still have the value it started with.
  EXPECT_EQ(checkBox("chkHints").Value(), 1);
}

// Reset hides the demonstration browser when BrowserRunning is true, and a failed request for a
// running browser is what sets it.
struct ResetBrowserCase {
  const char* name;
  bool generateFirst;
  // Whether GetObject finds a browser; it applies to Generate and to Reset, as it is set before
  // both.
  bool runningBrowserAnswers;
  bool browserRunningAfter;
  std::vector<std::string> demoCalls;  // on the demonstration browser, by Reset
};

// Combines the command fixture with the conditions under which Reset meets the browser.
class ResetBrowser : public CommandsTest, public ::testing::WithParamInterface<ResetBrowserCase> {};

TEST_P(ResetBrowser, HidesTheDemoBrowserUnderItsRule) {
  const ResetBrowserCase& c = GetParam();
  if (c.runningBrowserAnswers) {
    automation.answerGetObject(std::make_shared<fakes::FakeBrowserObject>());
  }
  if (c.generateFirst) {
    pressGenerate();
  } else {
    // Reset stays locked until Generate; unlocked here so that it can be pressed on a window
    // Generate has not touched.
    control("cmdReset").setEnabled(true);
  }
  // Fetched after the optional Generate, because lastCreated() follows the newest browser and
  // Generate may have made one.
  fakes::FakeBrowserObject& demo = *automation.lastCreated();
  // Both records are cleared just before the press, so the lists compared below hold Reset's calls
  // alone.
  demo.calls.clear();
  automation.calls.clear();
  press("cmdReset");
  // Reset asks once for a running browser and creates none, whatever the answer.
  EXPECT_THAT(automation.calls, ElementsAre("GetObject IE.Application"));
  EXPECT_EQ(window->browserRunning(), c.browserRunningAfter);
  EXPECT_EQ(demo.calls, c.demoCalls);
  EXPECT_THAT(messageBox.texts, IsEmpty());
}

// Without an answer the request itself sets the flag, so the browser is hidden even when Generate
// has not run. The last two rows both get an answer and differ only in Generate: after it the flag
// is true and the browser is hidden; without it the flag stays false and the browser gets no call.
INSTANTIATE_TEST_SUITE_P(
    Requests, ResetBrowser,
    ::testing::Values(
        ResetBrowserCase{"NoRunningBrowser", true, false, true, {"Application", "Visible false"}},
        ResetBrowserCase{"NoRunningBrowserBeforeAnyGenerate",
                         false,
                         false,
                         true,
                         {"Application", "Visible false"}},
        ResetBrowserCase{
            "RunningBrowserAfterGenerate", true, true, true, {"Application", "Visible false"}},
        ResetBrowserCase{"RunningBrowserWhileNotYetRunning", false, true, false, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CommandsTest, ResetAfterTheDemoWindowWasClosedIsSilent) {
  pressGenerate();
  // The browser object still exists but its window is gone, so Reset's attempt to hide it must not
  // reach the user as a message or stop the unlocking.
  demoBrowser().close();
  press("cmdReset");
  EXPECT_THAT(messageBox.texts, IsEmpty());
  EXPECT_TRUE(control("cmdBuildcode").Enabled());
  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
}

// Compared as a whole list, so the order counts: the browser is hidden while it is given the
// address and size, and shown last.
const std::vector<std::string> kSiteCalls = {
    "Application", "Visible false", "Navigate " + std::string(brisklet::generator::kSiteAddress),
    "Width 420",   "Height 360",    "Visible true"};

// Presses of Visit Site with the request for a running browser answered or not: the requests
// and creations made by the last press, and where the site is shown.
struct VisitCase {
  const char* name;
  bool runningBrowserAnswers;
  int presses;
  // What the last press alone asked for, because the record is emptied before each press.
  std::vector<std::string> lastPressRequests;
  std::size_t browsersMade;  // start-up's included
};

// Varies the answer to the request and the number of presses for the Visit Site test.
class VisitSite : public CommandsTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(VisitSite, ShowsTheSiteAt420By360) {
  const VisitCase& c = GetParam();
  if (c.runningBrowserAnswers) {
    automation.answerGetObject(std::make_shared<fakes::FakeBrowserObject>());
  }
  for (int pressed = 0; pressed < c.presses; ++pressed) {
    automation.calls.clear();
    press("cmdVisitSite");
  }
  EXPECT_EQ(automation.calls, c.lastPressRequests);
  // Stops the test on a wrong count, since back() below picks the newest browser and would
  // otherwise examine the wrong one or none.
  ASSERT_EQ(automation.created.size(), c.browsersMade);
  fakes::FakeBrowserObject& shown = *automation.created.back();
  // The list covers the browser's whole life. In the one-press case this is the start-up browser,
  // so it must have had no recorded call before; in the others a fresh browser must have received
  // one visit only.
  EXPECT_EQ(shown.calls, kSiteCalls);
  ASSERT_EQ(shown.lengthWrites.size(), 2u);
  for (const auto& write : shown.lengthWrites) {
    EXPECT_TRUE(std::holds_alternative<std::int16_t>(write.value))
        << write.member << " goes as a 16-bit number";
  }
  EXPECT_TRUE(shown.Visible());
  EXPECT_EQ(shown.LocationURL(), std::string(brisklet::generator::kSiteAddress));
  EXPECT_TRUE(window->browserRunning());
}

// Each press asks twice for a running browser; the two lists differ only in the creation between
// those requests.
const std::vector<std::string> kRequestOnly = {"GetObject IE.Application",
                                               "GetObject IE.Application"};
const std::vector<std::string> kRequestAndCreate = {"GetObject IE.Application",
                                                    "CreateObject InternetExplorer.Application",
                                                    "GetObject IE.Application"};

// Without an answer the first press uses the start-up browser, keeping the total at 1, and the
// second makes another, for 2. With an answer the first press already makes the second browser.
INSTANTIATE_TEST_SUITE_P(
    Presses, VisitSite,
    ::testing::Values(VisitCase{"FirstInTheStartUpBrowser", false, 1, kRequestOnly, 1},
                      VisitCase{"SecondInAFreshBrowser", false, 2, kRequestAndCreate, 2},
                      VisitCase{"RunningBrowserGivesAFreshOneAtOnce", true, 1, kRequestAndCreate,
                                2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CommandsTest, VisitSiteAfterTheBrowserWasClosedShowsNothingAndSaysNothing) {
  demoBrowser().close();
  press("cmdVisitSite");
  // The total stays at 1: the closed browser is not replaced by this press.
  EXPECT_EQ(automation.created.size(), 1u);
  EXPECT_THAT(messageBox.texts, IsEmpty());
  EXPECT_TRUE(window->browserRunning());
}

// With no running browser found at Generate, the next Visit Site reuses its demonstration
// browser and sets nothing but the address, the size and the visibility.
TEST_F(CommandsTest, VisitSiteAfterGenerateKeepsThePositionAndBarsGenerateGave) {
  checkBox("chkToolbar").setValue(1);
  pressGenerate();
  // Drops what Generate recorded, so that the list below is the work of Visit Site alone.
  demoBrowser().calls.clear();
  press("cmdVisitSite");
  ASSERT_EQ(automation.created.size(), 1u);
  EXPECT_EQ(demoBrowser().calls, kSiteCalls);
  // kSiteCalls contains no position or bar, so these values can only be the ones set before the
  // visit.
  EXPECT_EQ(demoBrowser().Top(), 100);
  EXPECT_EQ(demoBrowser().Left(), 100);
  EXPECT_TRUE(demoBrowser().ToolBar());
  EXPECT_FALSE(demoBrowser().MenuBar());
}

int visibleWindowsNamed(const QString& name) {
  int count = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Adds 1 when both conditions hold and 0 otherwise. Visibility is required because a hidden
    // window left by an earlier test can bear the same name.
    count += top->objectName() == name && top->isVisible();
  }
  return count;
}

TEST_F(CommandsTest, CloseCodesTwiceOpensOneClosersWindow) {
  press("cmdCloseCodes");
  press("cmdCloseCodes");
  EXPECT_EQ(visibleWindowsNamed(QStringLiteral("Davuvirav")), 1);
  EXPECT_TRUE(form().IsVisible()) << "the generator window is not blocked or hidden";
  // The window must stand by itself: with an owner it would stay above the generator window, and
  // as a modal one it would block it.
  QWidget* closers = widget("Davuvirav");
  ASSERT_NE(closers, nullptr);
  EXPECT_EQ(closers->parentWidget(), nullptr) << "no owner";
  EXPECT_EQ(closers->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CommandsTest, CloseCodesOpensTheClosersWindowCascadedFromTheGeneratorOnTheScreen) {
  press("cmdCloseCodes");
  QWidget* generator = static_cast<platform::qt::QtForm&>(form()).window();
  QWidget* closers = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Windows of earlier tests may still exist under this name but hidden, so only a visible one
    // is accepted.
    if (top->objectName() == QStringLiteral("Davuvirav") && top->isVisible()) closers = top;
  }
  ASSERT_NE(closers, nullptr);
  // frameGeometry() includes the title bar and borders, which geometry() leaves out; the distance
  // and the fit on the screen are about the whole frame.
  const QRect main = generator->frameGeometry();
  const QRect placed = closers->frameGeometry();
  // Down and right of the generator's corner by the same step, so that its title bar shows.
  EXPECT_GT(placed.top(), main.top());
  // If the generator's corner is at 100, 100 and the new window's top at 130, its left edge must
  // be at 130 too.
  EXPECT_EQ(placed.left() - main.left(), placed.top() - main.top());
  EXPECT_TRUE(closers->screen()->availableGeometry().contains(placed));
}

// The window is busy (a handler runs the event loop); the user closes it by its frame and then
// clicks Generate and Grab Code. The clicks reach the closed window after the close: neither
// runs, so nothing reloads the window, drives the demonstration browser or copies.
TEST_F(CommandsTest, GenerateAndGrabCodeQueuedBehindACloseDoNothing) {
  // The widgets are looked up while the window is still open, because the callback below runs
  // after it has closed.
  QWidget* closed = static_cast<platform::qt::QtForm&>(form()).window();
  QWidget* generate = widget("cmdBuildcode");
  QWidget* grab = widget("cmdCopycode");
  const std::vector<std::string> demoCalls = demoBrowser().calls;
  const int browsersMade = automation.createCount();
  // Queued rather than sent, so that the close happens inside processEvents(), ahead of the
  // callback. Qt owns the event once it is posted and deletes it.
  QCoreApplication::postEvent(closed, new QCloseEvent);
  // Shows that the callback ran at all; without it, checks that nothing happened would pass for an
  // empty run.
  bool busyRan = false;
  platform::qt::onNextTurn([&] {
    busyRan = true;
    // Confirms the order the test depends on. A failed ASSERT leaves only the lambda, and the same
    // condition is checked again at the end.
    ASSERT_FALSE(form().IsLoaded());
    for (QWidget* button : {generate, grab}) {
      const QPointF at = QRectF(button->rect()).center();
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons held after the event: the left one for a press, none for a
        // release.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(button, new QMouseEvent(type, at, button->mapToGlobal(at),
                                                            Qt::LeftButton, held, Qt::NoModifier));
      }
    }
    // Delivers the clicks while the callback is still running, which is what a busy handler that
    // runs the event loop does.
    QCoreApplication::processEvents();
  });
  QCoreApplication::processEvents();
  ASSERT_TRUE(busyRan);
  EXPECT_FALSE(form().IsLoaded());
  EXPECT_EQ(demoBrowser().calls, demoCalls);
  EXPECT_EQ(automation.createCount(), browsersMade);
  EXPECT_THAT(clipboard.texts, IsEmpty());
}

TEST_F(CommandsTest, CloseEndsTheProgramWithoutUnloading) {
  press("cmdClose");
  EXPECT_EQ(app.endCalls, 1);
  // The form must still be loaded, and no tooltip destroyed, because Close goes straight to the
  // application's end.
  EXPECT_TRUE(form().IsLoaded());
  EXPECT_TRUE(tooltips.Destroys().empty()) << "no unload handler ran";
}

TEST_F(CommandsTest, AboutButtonAndF1ShowTheVersionLicenceAndProjectAddress) {
  // This test's own window: earlier tests may leave theirs behind, hidden.
  QWidget* top = static_cast<platform::qt::QtForm&>(form()).window();
  // The key press needs an active window to reach the focused control, so the test waits for the
  // activation first.
  QApplication::setActiveWindow(top);
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QWidget* focused = top->focusWidget();
  QTest::keyClick(focused != nullptr ? focused : top, Qt::Key_F1);
  ASSERT_EQ(messageBox.texts.size(), 1u) << "F1 shows the About box";
  auto* about = top->findChild<QAbstractButton*>(QStringLiteral("cmdAbout"));
  ASSERT_NE(about, nullptr);
  about->click();
  ASSERT_EQ(messageBox.texts.size(), 2u);
  EXPECT_EQ(messageBox.texts[0], messageBox.texts[1]);
  EXPECT_EQ(messageBox.texts[0], AboutText());
  // The line break after the version makes the match exact: without it, a version ending in 1
  // would also be found in one ending in 10.
  EXPECT_THAT(AboutText(), HasSubstr("brisklet " BRISKLET_VERSION "\n"));
  EXPECT_THAT(AboutText(), HasSubstr("MIT licence"));
  EXPECT_THAT(AboutText(), HasSubstr(std::string(brisklet::generator::kSiteAddress)));
}

}  // namespace
}  // namespace brisklet::windows::generator
