/*
 * Drives the closers window with mouse and key events on real Qt widgets and reads the outcome
 * from its controls and from the fakes. The fixture shows a new window before each test. A click
 * runs the box's handler before it returns, and the timer's question is answered inside that
 * click, so answers must be queued beforehand. Tests of clearing order first wrap the handlers
 * with recordHandlers, then check several boxes at once with preset, click, and compare the list
 * of runs.
 */
#include "windows/closers/davuvirav.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "expected_texts.h"
#include "platform/browser.h"
#include "platform/control.h"
#include "platform/platform_error.h"
#include "platform/qt/base/window_handles.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "resizer/resizer.h"
#include "support/fake_app_services.h"
#include "support/fake_check_runner.h"
#include "support/fake_clipboard.h"
#include "support/fake_connection_services.h"
#include "support/fake_input_box.h"
#include "support/fake_message_box.h"
#include "support/fake_popup_menu.h"
#include "support/fake_screen.h"
#include "support/fake_tooltip_windows.h"

namespace brisklet::windows::closers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using expected::kStartInstruction;
const std::string kPrompt =
    "Please enter the number of seconds you would the window to remain open";
const std::string kTitle = "Enter the time for which the window remains open";
const std::string kNotPositive = "Please enter a value greater than zero";
const std::string kTooLong = "Please enter a value not greater than 2147483";

// The boxes whose texts are fixed; the timer is left out because its script depends on an answer.
const std::vector<std::string> kFixedBoxes = {"chkCloseWindow", "chkClosewindowbtn",
                                              "chkWindowImage", "chkWindowAnywhere"};
const std::vector<std::string> kAllBoxes = {"chkCloseWindow", "chkClosewindowbtn", "chkCloseTimer",
                                            "chkWindowImage", "chkWindowAnywhere"};

struct Written {
  std::string instruction;
  std::string snippet;
};

// A name other than the first three falls through to the texts of chkWindowAnywhere, so the timer
// box must not be looked up here.
Written writtenBy(const std::string& box) {
  if (box == "chkCloseWindow") return {expected::kLinkInstruction, expected::kLinkSnippet};
  if (box == "chkClosewindowbtn") return {expected::kButtonInstruction, expected::kButtonSnippet};
  if (box == "chkWindowImage") return {expected::kImageInstruction, expected::kImageSnippet};
  return {expected::kAnywhereInstruction, expected::kAnywhereSnippet};
}

// Runs a hook while the question is open, as a user could click elsewhere meanwhile.
class HookedInputBox : public fakes::FakeInputBox {
 public:
  std::string Ask(const std::string& prompt, const std::string& title,
                  const std::string& defaultAnswer) override {
    // Runs before the base class answers, while the timer's handler is still waiting: whatever the
    // hook changes is in place when that handler goes on.
    if (whileAsking) whileAsking();
    return FakeInputBox::Ask(prompt, title, defaultAnswer);
  }

  std::function<void()> whileAsking;
};

// The closers window drives no browser; a request for one fails as on a machine without it.
class NoAutomation : public platform::Automation {
 public:
  std::shared_ptr<platform::Object> GetObject(const std::string&) override { throw none(); }
  std::shared_ptr<platform::BrowserObject> CreateObject(const std::string&) override {
    throw none();
  }

 private:
  // Returns the error instead of throwing it, so that the throw stands in each caller and neither
  // needs a return value.
  static platform::PlatformError none() {
    return platform::PlatformError(platform::kErrCannotCreateObject, "no browser");
  }
};

// The test framework builds a new object of this class for each test, so no text, font, queued
// answer or recorded run passes from one test to the next.
class ClosersWindow : public ::testing::Test {
 protected:
  void SetUp() override { window.Show(); }

  platform::Form& form() { return window.form(); }
  platform::CheckBox& box(const std::string& name) { return form().checkBox(name); }
  platform::Label& instruction() { return form().label("lblInstruction"); }
  platform::TextBox& text() { return form().textBox("txtHTML1"); }

  // Looks the widget up by object name, which is the control's name. Gives null when there is
  // none, so callers assert before they use it. The window must be loaded, since the search starts
  // from its handle.
  QWidget* widget(const std::string& name) {
    QWidget* top = platform::qt::widgetFor(form().hWnd());
    return top->findChild<QWidget*>(QString::fromStdString(name));
  }
  // A click of the mouse on a box or button, as the user gives it.
  void click(const std::string& name) {
    // Eight pixels from the left lands on the square of a check box, not on the blank space behind
    // a short caption, and is still inside a button. The assertion leaves only this function: a
    // missing widget fails the test, but the test goes on without the click.
    QWidget* target = widget(name);
    ASSERT_NE(target, nullptr) << name;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
  }

  // Makes every box's Click handler note its box (and whether it is checked) before it runs.
  // While presetting is on, the handlers run nothing else, so several boxes can be checked at
  // once and the order in which a click clears them shows.
  void recordHandlers() {
    // Call this once in a test: a second call would wrap the wrappers and note each run twice.
    for (const std::string& name : kAllBoxes) {
      platform::CheckBox& target = box(name);
      // The capture copies the old handler before the assignment replaces it, so the wrapper calls
      // that one and not itself.
      target.onClick = [this, name, &target, handler = target.onClick] {
        if (presetting) return;
        // Noted before the handler runs, so a box that clears others comes first in the list and
        // the boxes it clears follow it.
        runs.push_back(name + (target.Value() == 1 ? " checked" : " clear"));
        handler();
      };
    }
  }
  // Setting a value runs onClick just as a click does. The flag works only through the wrappers,
  // so recordHandlers must come first; without them each box checked here would clear the one
  // before it.
  void preset(const std::vector<std::string>& names) {
    presetting = true;
    for (const std::string& name : names) box(name).setValue(1);
    presetting = false;
  }

  // Lists the names in the order of kAllBoxes, not in the order they were checked.
  std::vector<std::string> checkedBoxes() {
    std::vector<std::string> checked;
    for (const std::string& name : kAllBoxes) {
      if (box(name).Value() == 1) checked.push_back(name);
    }
    return checked;
  }

  bool presetting = false;
  // Entries such as "chkCloseTimer clear", in the order the handlers started.
  std::vector<std::string> runs;

  platform::qt::QtFormFactory forms;
  fakes::FakeMessageBox messageBox;
  HookedInputBox inputBox;
  fakes::FakeClipboard clipboard;
  fakes::FakePopupMenu popupMenu;
  fakes::FakeScreen screen;
  fakes::FakeAppServices app;
  NoAutomation automation;
  brisklet::fakes::FakeTooltipWindows tooltips;
  fakes::FakeConnectionServices connection;
  fakes::FakeCheckRunner checkRunner;
  // Declared last, so that it is built after the services it is given and destroyed before them.
  Davuvirav window{platform::Services{forms, messageBox, inputBox, clipboard, popupMenu, screen,
                                      app, automation, tooltips, connection, checkRunner}};
};

TEST_F(ClosersWindow, OpensAsDesigned) {
  EXPECT_EQ(form().Caption(), "Tova Popup Generator - Popup Closers - By: " + expected::kAuthor);
  EXPECT_EQ(text().Text(), expected::kBanner);
  EXPECT_EQ(instruction().Caption(), kStartInstruction);
  EXPECT_EQ(instruction().FontName(), "Arial");
  EXPECT_DOUBLE_EQ(instruction().FontSize(), 9.75);
  EXPECT_THAT(checkedBoxes(), IsEmpty());
}

TEST_F(ClosersWindow, EachBoxWritesItsInstructionAndSnippet) {
  for (const std::string& name : kFixedBoxes) {
    click(name);
    EXPECT_THAT(checkedBoxes(), ElementsAre(name));
    EXPECT_EQ(instruction().Caption(), writtenBy(name).instruction) << name;
    EXPECT_EQ(text().Text(), writtenBy(name).snippet) << name;
    // Clears the box again, so the next turn starts with none checked.
    click(name);
  }
}

// Runs all twelve ordered pairs of the four fixed boxes, since each handler has its own list of
// boxes to clear and one left out would show only for that pair.
TEST_F(ClosersWindow, CheckingABoxWhileAnotherIsCheckedLeavesOnlyTheNewOne) {
  for (const std::string& first : kFixedBoxes) {
    for (const std::string& second : kFixedBoxes) {
      if (first == second) continue;
      SCOPED_TRACE(first + " then " + second);
      click(first);
      click(second);
      EXPECT_THAT(checkedBoxes(), ElementsAre(second));
      EXPECT_EQ(instruction().Caption(), writtenBy(second).instruction);
      EXPECT_EQ(text().Text(), writtenBy(second).snippet);
      // Only the second box is still checked here, so one click is enough to start the next pair
      // from clear.
      click(second);
    }
  }
}

// The second click takes the check away again: the label falls back to its bare heading while the
// code stays in the text box, where it can still be copied.
TEST_F(ClosersWindow, ClearingTheCheckedBoxKeepsItsSnippet) {
  click("chkWindowImage");
  click("chkWindowImage");
  EXPECT_THAT(checkedBoxes(), IsEmpty());
  EXPECT_EQ(instruction().Caption(), "Instructions :");
  EXPECT_EQ(text().Text(), expected::kImageSnippet);
}

// Each box clears the other four in an order of its own.
struct ClearOrder {
  std::string box;
  std::vector<std::string> runs;
};

// The fixture is a plain test class, so the parameter comes in through WithParamInterface.
class BoxClearOrder : public ClosersWindow, public ::testing::WithParamInterface<ClearOrder> {};

TEST_P(BoxClearOrder, ClearsTheOtherBoxesInItsOrderThenWritesItsTexts) {
  const std::string& name = GetParam().box;
  recordHandlers();
  std::vector<std::string> others;
  for (const std::string& other : kAllBoxes) {
    if (other != name) others.push_back(other);
  }
  // Clicks alone can't bring about four checked boxes, as each one clears the rest. With all four
  // checked, each has to be cleared and so leaves its entry in the list.
  preset(others);
  click(name);
  EXPECT_EQ(runs, GetParam().runs);
  EXPECT_THAT(checkedBoxes(), ElementsAre(name));
  EXPECT_EQ(instruction().Caption(), writtenBy(name).instruction);
  EXPECT_EQ(text().Text(), writtenBy(name).snippet);
}

// For chkWindowImage the list reads: its own entry first, noted before its handler starts, then
// button, timer, link and anywhere as that handler clears them. The four orders differ, so
// changing the order of the lines in one handler breaks its case here.
INSTANTIATE_TEST_SUITE_P(
    EveryFixedBox, BoxClearOrder,
    ::testing::Values(
        ClearOrder{"chkCloseWindow",
                   {"chkCloseWindow checked", "chkClosewindowbtn clear", "chkCloseTimer clear",
                    "chkWindowImage clear", "chkWindowAnywhere clear"}},
        ClearOrder{"chkClosewindowbtn",
                   {"chkClosewindowbtn checked", "chkCloseWindow clear", "chkCloseTimer clear",
                    "chkWindowImage clear", "chkWindowAnywhere clear"}},
        ClearOrder{"chkWindowImage",
                   {"chkWindowImage checked", "chkClosewindowbtn clear", "chkCloseTimer clear",
                    "chkCloseWindow clear", "chkWindowAnywhere clear"}},
        ClearOrder{"chkWindowAnywhere",
                   {"chkWindowAnywhere checked", "chkClosewindowbtn clear", "chkCloseTimer clear",
                    "chkCloseWindow clear", "chkWindowImage clear"}}),
    [](const auto& testInfo) { return testInfo.param.box; });

// Before it asks, the timer clears the four boxes in its order; after the answer, whatever it
// was, the four again and then itself. An answer not above zero clears the timer box at once.
TEST_F(ClosersWindow, TimerClearsTheBoxesBeforeAskingAndAfterTheAnswer) {
  const std::vector<std::string> fixed = {"chkCloseWindow", "chkClosewindowbtn", "chkWindowImage",
                                          "chkWindowAnywhere"};
  const std::string start = "chkCloseTimer checked";
  const std::string btn = "chkClosewindowbtn clear";
  const std::string link = "chkCloseWindow clear";
  const std::string image = "chkWindowImage clear";
  const std::string anywhere = "chkWindowAnywhere clear";
  const std::string timer = "chkCloseTimer clear";
  // Ten entries: the timer, the four boxes cleared before the question, the same four cleared
  // after it, and the timer last.
  const std::vector<std::string> asIs = {start, btn,  link,  image,    anywhere,
                                         btn,   link, image, anywhere, timer};
  // The same ten, but the timer's own clearing moves up from tenth place to sixth, ahead of the
  // second round. The last step then finds the timer clear already and adds no entry.
  const std::vector<std::string> toldOff = {start, btn, link, image, anywhere,
                                            timer, btn, link, image, anywhere};
  const struct {
    const char* answer;
    const std::vector<std::string>& runs;
  } cases[] = {{"", asIs}, {"abc", asIs}, {"5", asIs}, {"0", toldOff}};

  recordHandlers();
  // Each case ends with every box clear, so the next click on the timer checks it again and does
  // not clear it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    runs.clear();
    preset(fixed);
    inputBox.answers.push_back(c.answer);
    // Checks the four again while the question is open. Without this the second round would find
    // them clear and leave nothing in the list.
    inputBox.whileAsking = [&] { preset(fixed); };
    click("chkCloseTimer");
    // The hook refers to locals of this test, while the input box belongs to the fixture and
    // outlives them.
    inputBox.whileAsking = nullptr;
    EXPECT_EQ(runs, c.runs);
    EXPECT_THAT(checkedBoxes(), IsEmpty());
  }
}

class TimerAnswer : public ClosersWindow, public ::testing::WithParamInterface<std::string> {};

// The answer is judged as a number but written as a string: "1e1 " is accepted, and the script
// must still hold those four characters, trailing space included.
TEST_P(TimerAnswer, AboveZeroWritesTheScriptWithTheAnswerAsTyped) {
  inputBox.answers.push_back(GetParam());
  click("chkCloseTimer");
  // Ends the test if no question was asked, before the first one is read.
  ASSERT_EQ(inputBox.questions.size(), 1u);
  EXPECT_EQ(inputBox.questions[0].prompt, kPrompt);
  EXPECT_EQ(inputBox.questions[0].title, kTitle);
  EXPECT_EQ(inputBox.questions[0].defaultAnswer, "12");
  EXPECT_EQ(text().Text(), expected::TimerScript(GetParam()));
  EXPECT_EQ(instruction().Caption(), expected::kTimerInstruction);
  EXPECT_EQ(instruction().FontName(), "Arial");
  // Writing the timer's instruction also takes the label from its designed 9.75 down to 9.
  EXPECT_DOUBLE_EQ(instruction().FontSize(), 9);
  EXPECT_THAT(checkedBoxes(), IsEmpty());
  EXPECT_THAT(messageBox.texts, IsEmpty());
}

// 2147483 seconds is the longest wait whose milliseconds a browser's timer holds.
INSTANTIATE_TEST_SUITE_P(Accepted, TimerAnswer,
                         ::testing::Values("12", " 5", "0.5", "1e1 ", "2147483", "2147483.0"));

class TimerRefused : public ClosersWindow,
                     public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

// A number not above zero, or longer than a browser's timer holds, is told off; anything else
// that is not a number, Cancel included, passes in silence. Either way nothing is written and no
// box stays checked.
TEST_P(TimerRefused, WritesNothingAndLeavesEveryBoxClear) {
  // An empty message stands for an answer that is passed over in silence.
  const auto& [answer, message] = GetParam();
  inputBox.answers.push_back(answer);
  click("chkCloseTimer");
  EXPECT_EQ(text().Text(), expected::kBanner);
  EXPECT_EQ(instruction().Caption(), kStartInstruction);
  EXPECT_THAT(checkedBoxes(), IsEmpty());
  if (message.empty()) {
    EXPECT_THAT(messageBox.texts, IsEmpty());
  } else {
    EXPECT_THAT(messageBox.texts, ElementsAre(message));
  }
}

// The bound is the number 2147483 itself: 2147483.5 is already over it, while 2147483.0 is among
// the accepted answers above. " -0.0 " counts as zero despite its sign and spaces. A unit, a
// hexadecimal prefix or a thousands comma makes the answer no number at all, so no message comes.
INSTANTIATE_TEST_SUITE_P(
    Answers, TimerRefused,
    ::testing::Values(std::pair{"0", kNotPositive}, std::pair{"-3", kNotPositive},
                      std::pair{" -0.0 ", kNotPositive}, std::pair{"2147483.5", kTooLong},
                      std::pair{"2147484", kTooLong}, std::pair{"3000000", kTooLong},
                      std::pair{"1e308", kTooLong}, std::pair{"abc", ""}, std::pair{"", ""},
                      std::pair{"5 s", ""}, std::pair{"&H10", ""}, std::pair{"1,000", ""}));

// The first answer leaves the timer box clear, so the second click checks it anew and asks again.
// The script for 8 then replaces the one for 7.
TEST_F(ClosersWindow, TimerAsksAgainOnEveryClick) {
  inputBox.answers = {"7", "8"};
  click("chkCloseTimer");
  click("chkCloseTimer");
  EXPECT_EQ(inputBox.questions.size(), 2u);
  EXPECT_EQ(text().Text(), expected::TimerScript("8"));
}

// The button box is cleared before the question opens, so cancelling can't bring it back: its
// heading is already reset and only its snippet is left.
TEST_F(ClosersWindow, CancellingTheTimerOverACheckedBoxClearsEveryBox) {
  click("chkClosewindowbtn");
  inputBox.answers.push_back("");
  click("chkCloseTimer");
  EXPECT_THAT(checkedBoxes(), IsEmpty());
  EXPECT_EQ(instruction().Caption(), "Instructions :");
  EXPECT_EQ(text().Text(), expected::kButtonSnippet);
  EXPECT_THAT(messageBox.texts, IsEmpty());
}

TEST_F(ClosersWindow, TimerOverACheckedBoxWritesTheTimerTexts) {
  click("chkWindowImage");
  inputBox.answers.push_back("5");
  click("chkCloseTimer");
  EXPECT_THAT(checkedBoxes(), IsEmpty());
  EXPECT_EQ(instruction().Caption(), expected::kTimerInstruction);
  EXPECT_EQ(text().Text(), expected::TimerScript("5"));
}

// The refusal writes nothing, so the snippet stays from the earlier box and the bare heading from
// clearing that box.
TEST_F(ClosersWindow, ZeroOverACheckedBoxIsToldOffAndKeepsTheSnippet) {
  click("chkWindowAnywhere");
  inputBox.answers.push_back("0");
  click("chkCloseTimer");
  EXPECT_THAT(messageBox.texts, ElementsAre(kNotPositive));
  EXPECT_THAT(checkedBoxes(), IsEmpty());
  EXPECT_EQ(instruction().Caption(), "Instructions :");
  EXPECT_EQ(text().Text(), expected::kAnywhereSnippet);
}

// The later clicks check and clear another box, which changes the caption but leaves the font size
// at 9.
TEST_F(ClosersWindow, TheTimerFontStaysWhileTheWindowIsLoaded) {
  inputBox.answers.push_back("12");
  click("chkCloseTimer");
  click("chkClosewindowbtn");
  click("chkClosewindowbtn");
  EXPECT_EQ(instruction().Caption(), "Instructions :");
  EXPECT_EQ(instruction().FontName(), "Arial");
  EXPECT_DOUBLE_EQ(instruction().FontSize(), 9);
}

TEST_F(ClosersWindow, TheLinkBoxShowsAboveTheFrameItLiesOn) {
  QWidget* linkBox = widget("chkCloseWindow");
  ASSERT_NE(linkBox, nullptr);
  QWidget* top = linkBox->window();
  // childAt takes a point in the window's own coordinates, so the centre is mapped from the box to
  // the window first.
  const QPoint centre = linkBox->mapTo(top, linkBox->rect().center());
  QWidget* hit = top->childAt(centre);
  ASSERT_NE(hit, nullptr);
  // childAt gives the innermost widget at the point, which may be a part of the box. If the frame
  // lay on top, its name would appear in the failure.
  EXPECT_TRUE(hit == linkBox || linkBox->isAncestorOf(hit)) << hit->objectName().toStdString();
}

TEST_F(ClosersWindow, GrabTextBeforeAnyBoxCopiesTheBanner) {
  click("cmdCopyCode1");
  EXPECT_THAT(clipboard.texts, ElementsAre(expected::kBanner));
  // The leading space and the final CR LF must come through the text box unchanged, though both
  // are easily lost to trimming or to a change of line ends.
  EXPECT_EQ(clipboard.texts.back().front(), ' ');
  EXPECT_EQ(clipboard.texts.back().substr(expected::kBanner.size() - 2), "\r\n");
  // The button also selects the whole text, from 0 to its full length.
  EXPECT_EQ(text().SelStart(), 0);
  EXPECT_EQ(text().SelLength(), text().TextLength());
}

TEST_F(ClosersWindow, GrabTextCopiesTheTextAsTheUserEditedIt) {
  click("chkCloseWindow");
  QWidget* editor = widget("txtHTML1");
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  // Moves the caret to the very end, so the typed text follows the snippet and does not split it.
  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClicks(editor, QStringLiteral("<p>bye</p>"));
  click("cmdCopyCode1");
  // The Return key typed in the editor has to come out as CR LF, like the line ends of the
  // generated code.
  EXPECT_THAT(clipboard.texts, ElementsAre(expected::kLinkSnippet + "\r\n<p>bye</p>"));
}

TEST_F(ClosersWindow, GrabTextTellsTheUserWhenTheClipboardRefuses) {
  clipboard.failing = true;
  click("cmdCopyCode1");
  EXPECT_THAT(messageBox.texts, ElementsAre("The text could not be copied to the clipboard."));
  // A refused copy is only reported; the window stays open.
  EXPECT_TRUE(form().IsLoaded());
}

// Before closing, the code, the label's font size and one box have all been changed, so each check
// after reopening would notice a value carried over.
TEST_F(ClosersWindow, ReopeningAfterCloseWindowStartsAfresh) {
  inputBox.answers.push_back("5");
  click("chkCloseTimer");
  click("chkWindowAnywhere");
  click("cmdCloseWindow");
  // If the window were still loaded, Show would keep its contents and the checks below would prove
  // nothing about a fresh start.
  ASSERT_FALSE(form().IsLoaded());
  window.Show();
  EXPECT_EQ(text().Text(), expected::kBanner);
  EXPECT_EQ(instruction().Caption(), kStartInstruction);
  EXPECT_EQ(instruction().FontName(), "Arial");
  EXPECT_DOUBLE_EQ(instruction().FontSize(), 9.75);
  EXPECT_THAT(checkedBoxes(), IsEmpty());
}

TEST_F(ClosersWindow, ShowingTheOpenWindowKeepsItsContents) {
  click("chkWindowAnywhere");
  window.Show();
  EXPECT_THAT(checkedBoxes(), ElementsAre("chkWindowAnywhere"));
  EXPECT_EQ(text().Text(), expected::kAnywhereSnippet);
}

TEST_F(ClosersWindow, KeepsItsControlsInProportionWhenResized) {
  QApplication::processEvents();  // on the screen: the window's size is recorded
  const double textWidth = text().Width();
  const double textTop = text().Top();
  form().setWidth(form().Width() * 2);
  form().setHeight(form().Height() * 2);
  // Lets the resize events arrive before the new sizes are read; until then the controls may still
  // have their old places.
  QApplication::processEvents();
  // The margin of 30 leaves room for rounding when a control is placed on whole pixels.
  EXPECT_NEAR(text().Width(), 2 * textWidth, 30);
  EXPECT_NEAR(text().Top(), 2 * textTop, 30);
}

TEST_F(ClosersWindow, ResizeErrorIsTold) {
  std::int16_t code = 0;
  std::string description = "RError: ";
  // Calls the handler directly, as no real resize is made to fail here. The message box shows a
  // fixed text, not the description passed in.
  window.resizer()->onResizeError(code, description);
  EXPECT_THAT(messageBox.texts, ElementsAre("Resize Error"));
}

}  // namespace
}  // namespace brisklet::windows::closers
