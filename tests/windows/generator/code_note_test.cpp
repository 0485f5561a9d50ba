/*
 * Tests the line of text that tells what Qt WebEngine did with the code just generated. Generate
 * starts a check on a runner that belongs to the note; the test feeds that runner a report built
 * by qtReport, finishes it and reads lblCodeNote. The Check window has a separate runner, and the
 * first test lets both run at once to show that neither disturbs the other. The suites then go
 * through the wording for different reports, the actions that cancel a check, and the ends that
 * leave the line empty.
 */
#include "windows/generator/code_note.h"

#include <QAccessible>
#include <QLabel>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "generator/gen_settings.h"
#include "generator/settings_file.h"
#include "generator_window_fixture.h"

namespace brisklet::windows::generator {
namespace {

using Json = nlohmann::json;

// brisklet-gen --check=FORM --engine qt --format json, cut to what the note reads.
std::string qtReport(const std::string& launch, const std::string& outcome,
                     const std::vector<std::string>& errors, const std::vector<std::string>& lint) {
  // In nlohmann's brace syntax a list of pairs that each start with a string becomes an object.
  // The additional braces around the form's pairs therefore make "forms" an array holding one
  // object. Unlike the report for several engines, this one has a single "engine" at the top and
  // no "engines" list.
  return Json{{"engine", "Qt WebEngine"},
              {"forms",
               {{{"launch", launch},
                 {"trigger", "a mouse click"},
                 {"outcome", outcome},
                 {"asked", nullptr},
                 {"got", nullptr},
                 {"script_errors", errors},
                 {"popup_script_errors", Json::array()}}}},
              {"lint", lint}}
      .dump();
}

constexpr char kChecking[] = "Checking the code in Qt WebEngine\xE2\x80\xA6";
// The member name in the quotes matters: it comes back in the note as "focus()", just as 'blur'
// becomes "blur()" in the LinkBlocked case.
constexpr char kFocusError[] =
    "Uncaught TypeError: Cannot read properties of null (reading 'focus')";

// Opens the generator window and gives access to the note and its runner. The using declarations
// make protected fixture members public, because the lambdas in the tables are not members and
// could not reach them otherwise.
class CodeNoteTest : public GeneratorWindowTest {
 public:
  // For the cases' tables, which set the window up from outside.
  using GeneratorWindowTest::checkRunner;
  using GeneratorWindowTest::control;
  using GeneratorWindowTest::form;
  using GeneratorWindowTest::press;
  using GeneratorWindowTest::pressUnlocked;
  using GeneratorWindowTest::textBox;

  // Queues the answer first, since the press is what opens the menu and uses it up. One call makes
  // one pick.
  void pick(const std::string& item) {
    popupMenu.picks.push_back(item);
    press("txtLaunchfromLink");
  }

 protected:
  void SetUp() override { open(); }

  std::string note() { return form().label("lblCodeNote").Caption(); }
  // The note's own runner, made with the window.
  fakes::FakeCheckRunner& noteRunner() {
    // checkRunner itself serves the Check window; further runners are listed in others. Exactly
    // one is expected, so a window that made a second runner for the note would be noticed here.
    EXPECT_EQ(checkRunner.others.size(), 1u);
    return checkRunner.others.front();
  }
};

TEST_F(CodeNoteTest, GenerateChecksTheChosenFormInQtWebEngineBesideTheCheckWindow) {
  EXPECT_EQ(note(), "") << "no code, no note";
  textBox("txtPopupURL").setText("https://example.org/");
  pick("mnuButtonclick");
  pressGenerate();
  EXPECT_EQ(note(), kChecking);
  ASSERT_EQ(noteRunner().engines, std::vector<std::string>{"qt"});
  // The address and the launch method are the only settings changed, so everything else is
  // compared at its default.
  brisklet::generator::GenSettings generated;
  generated.Url = "https://example.org/";
  generated.Launch = brisklet::generator::LaunchMode::ButtonClick;
  EXPECT_EQ(noteRunner().started.front(), brisklet::generator::WriteSettingsText(generated));
  EXPECT_TRUE(checkRunner.started.empty()) << "the Check window's runner is left alone";

  // The note's check has not been finished yet, so from here the two checks overlap.
  press("cmdCheck");
  EXPECT_TRUE(noteRunner().Running()) << "F5 does not cancel the note's check";
  EXPECT_TRUE(checkRunner.Running());
  // The report calls the ButtonClick launch "button", and the note repeats that word.
  noteRunner().output(qtReport("button", "popup window", {}, {}));
  noteRunner().finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
  EXPECT_EQ(note(),
            "In Qt WebEngine: button opens a popup window. F5 checks Chromium, Firefox "
            "and WebKit.");
  EXPECT_TRUE(checkRunner.Running()) << "nor does the note's end touch the Check window's check";
}

// What the note says for a report of Qt WebEngine and the settings it was made for.
struct NoteCase {
  const char* name;
  // Runs before Generate, because the settings are read when Generate starts the check.
  std::function<void(CodeNoteTest&)> set;
  std::string report;
  const char* note;
};

// Lets each case bring its own settings, report and expected line to the note fixture.
class NoteTexts : public CodeNoteTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NoteTexts, NameWhatTheEngineDidWithTheseSettings) {
  GetParam().set(*this);
  pressGenerate();
  // The report has to arrive before finish(), since the note is written from what was received by
  // then.
  noteRunner().output(GetParam().report);
  noteRunner().finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
  EXPECT_EQ(note(), GetParam().note);
}

// The note shortens this finding: the bracketed list and "qt" go, and "open" becomes "opens",
// which leaves "link: every bar ticked opens a tab, not a popup window".
const std::string kEveryBar =
    "link: every bar ticked (location, menubar, toolbar, status, scrollbars, resizable): qt open a "
    "tab, not a popup window";

// The closing sentence about F5 names the browsers installed, so it disappears in
// NoBrowserInstalled. OnLoadBlocked and ModernOnLoadBlocked differ in the code style and in the
// script error; without the error the note stops at "is blocked".
INSTANTIATE_TEST_SUITE_P(
    CodeNote, NoteTexts,
    ::testing::Values(
        NoteCase{"APopup", [](CodeNoteTest&) {}, qtReport("link", "popup window", {}, {}),
                 "In Qt WebEngine: link opens a popup window. F5 checks Chromium, Firefox and "
                 "WebKit."},
        NoteCase{"EveryBarTicked",
                 [](CodeNoteTest& test) {
                   // These six boxes correspond one to one to the six bars listed in kEveryBar.
                   for (const char* box : {"chkLocation", "chkMenubar", "chkToolbar",
                                           "chkStatusbar", "chkScrollbar", "chkResizable"}) {
                     test.press(box);
                   }
                 },
                 qtReport("link", "tab", {}, {kEveryBar}),
                 "In Qt WebEngine: link: every bar ticked opens a tab, not a popup window. F5 "
                 "checks Chromium, Firefox and WebKit."},
        NoteCase{"OnLoadBlocked", [](CodeNoteTest& test) { test.pick("mnuOnLoad"); },
                 qtReport("onload", "blocked", {kFocusError}, {"onload is blocked by qt"}),
                 "In Qt WebEngine: onload is blocked; the classic code stops with a TypeError at "
                 "focus(). F5 checks Chromium, Firefox and WebKit."},
        NoteCase{"ModernOnLoadBlocked",
                 [](CodeNoteTest& test) {
                   // The menu closes after each pick, so the launch method and the code style take
                   // one call each.
                   test.pick("mnuOnLoad");
                   test.pick("mnuModernCode");
                 },
                 qtReport("onload", "blocked", {}, {"onload is blocked by qt"}),
                 "In Qt WebEngine: onload is blocked. F5 checks Chromium, Firefox and WebKit."},
        NoteCase{"LinkBlocked", [](CodeNoteTest&) {},
                 qtReport("link", "blocked",
                          {"Uncaught TypeError: Cannot read properties of null (reading 'blur')"},
                          {"link is blocked by qt"}),
                 "In Qt WebEngine: link is blocked; the classic code stops with a TypeError at "
                 "blur() (the modern code follows the link). F5 checks Chromium, Firefox and "
                 "WebKit."},
        NoteCase{"BlankName",
                 [](CodeNoteTest& test) { test.textBox("txtPopupname").setText("_blank"); },
                 qtReport("link", "popup window", {}, {}),
                 "In Qt WebEngine: link opens a popup window. _blank opens a new window at every "
                 "click. F5 checks Chromium, Firefox and WebKit."},
        NoteCase{"NoBrowserInstalled",
                 [](CodeNoteTest& test) { test.checkRunner.browsers.clear(); },
                 qtReport("link", "popup window", {}, {}),
                 "In Qt WebEngine: link opens a popup window."},
        NoteCase{"AFindingOfAnotherShape", [](CodeNoteTest&) {},
                 qtReport("link", "popup window", {}, {"In Back is not honoured by qt"}),
                 "In Qt WebEngine: link opens a popup window; In Back is not honoured. F5 checks "
                 "Chromium, Firefox and WebKit."}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// What ends the note's check before it reports: each cancels it and empties the line.
struct EndCase {
  const char* name;
  // Runs while the check started by the first Generate is still going.
  std::function<void(CodeNoteTest&)> act;
  int checksAfter;  // checks the note's runner has started by then
};

// Pairs the note fixture with an action that makes the generated code out of date.
class NoteCancels : public CodeNoteTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NoteCancels, TheCheckOfCodeThatIsGone) {
  pressGenerate();
  // Without a running check the cancel counted below would prove nothing, so the test stops here.
  ASSERT_TRUE(noteRunner().Running());
  GetParam().act(*this);
  EXPECT_EQ(noteRunner().cancels, 1);
  EXPECT_EQ(static_cast<int>(noteRunner().started.size()), GetParam().checksAfter);
  // Closing the window unloads the form, and its label must not be read after that; the runner's
  // counts above still cover that case.
  if (form().IsLoaded()) {
    // A count of 2 means that a new check is already under way, so the busy text is back. With 1
    // nothing is running and the line must be empty.
    EXPECT_EQ(note(), GetParam().checksAfter == 2 ? kChecking : "");
    // A report of the old check can no longer arrive; the new one's is its own.
    noteRunner().output(qtReport("link", "popup window", {}, {}));
    noteRunner().finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
  }
}

// Only a second Generate starts another check, which makes 2 with the first one. The other four
// actions just cancel, so their count stays at 1.
INSTANTIATE_TEST_SUITE_P(
    CodeNote, NoteCancels,
    ::testing::Values(
        EndCase{"ANewGenerate", [](CodeNoteTest& test) { test.pressUnlocked("cmdBuildcode"); }, 2},
        EndCase{"Reset", [](CodeNoteTest& test) { test.press("cmdReset"); }, 1},
        EndCase{"ALaunchMethodPicked", [](CodeNoteTest& test) { test.pick("mnuButtonclick"); }, 1},
        EndCase{"TheCodeStylePicked", [](CodeNoteTest& test) { test.pick("mnuModernCode"); }, 1},
        EndCase{"ClosingTheWindow", [](CodeNoteTest& test) { test.form().Unload(); }, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CodeNoteTest, SaysNothingWhenTheCheckCannotRun) {
  for (const platform::CheckEnd& end :
       {platform::CheckEnd{.how = platform::CheckEnd::How::NotFound,
       .detail = "brisklet-gen was not found beside this program."},
        platform::CheckEnd{.how = platform::CheckEnd::How::Exited, .exitCode = 69},
        platform::CheckEnd{.how = platform::CheckEnd::How::Crashed, .detail = "stopped."}}) {
    // Reset is locked until the first Generate, so the first round skips it. Later rounds need it
    // to return the window to its state before Generate.
    if (control("cmdReset").Enabled()) press("cmdReset");
    pressGenerate();
    // No output() comes first, so each of the three ends leaves the note without a report to
    // describe.
    noteRunner().finish(end);
    EXPECT_EQ(note(), "") << end.detail << end.exitCode;
  }
}

TEST_F(CodeNoteTest, LeavesTheCodeAndTheLocksAsGenerated) {
  pressGenerate();
  std::vector<std::string> before;
  // A row holds the name, the enabled state and, for text boxes, the text. Label captions are left
  // out, so the expected change of the note from busy text to result does not count as a
  // difference.
  for (platform::Control* control : form().Controls()) {
    std::string row = control->Name() + (control->Enabled() ? " on" : " off");
    if (auto* box = dynamic_cast<platform::TextBox*>(control)) row += " " + box->Text();
    before.push_back(row);
  }
  // The note is completed between the two snapshots, so any difference comes from writing it.
  noteRunner().output(qtReport("link", "popup window", {}, {}));
  noteRunner().finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
  std::vector<std::string> after;
  for (platform::Control* control : form().Controls()) {
    std::string row = control->Name() + (control->Enabled() ? " on" : " off");
    if (auto* box = dynamic_cast<platform::TextBox*>(control)) row += " " + box->Text();
    after.push_back(row);
  }
  EXPECT_EQ(after, before);
  // Equal snapshots would also pass if both held the wrong script, so the text is compared with
  // the known one too.
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
}

TEST_F(CodeNoteTest, IsReadByAssistiveToolsAndIsNoTabStop) {
  pressGenerate();
  noteRunner().output(qtReport("link", "popup window", {}, {}));
  noteRunner().finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
  // Gives null both when the widget is not found and when it is not a QLabel.
  auto* label = qobject_cast<QLabel*>(widget("lblCodeNote"));
  ASSERT_NE(label, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Note on the code");
  // The name stays fixed while the description carries the current text, so a screen reader gets
  // the same words that are on the screen.
  EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), note());
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace brisklet::windows::generator
