/*
 * Drives the window that reports an engine check, with a fake runner in place of brisklet-gen. The
 * fixture opens the generator window; a test presses cmdCheck or F5, hands the runner JSON through
 * output() and messages through say(), ends the check with finish(), and then compares the status
 * line and the report text. The parameterised suites cover how a check can end and how the user
 * can close the window in the middle of one. The remaining tests make sure that checking leaves
 * the generator window and the clipboard alone.
 */
#include "windows/generator/check_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "generator/gen_settings.h"
#include "generator/settings_file.h"
#include "generator_window_fixture.h"
#include "platform/qt/forms/qt_form.h"
#include "support/press.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// brisklet-gen --check --engine all --format json, cut to what the window reads: Qt WebEngine and
// Chromium ran, Firefox could not, WebKit is not installed.
constexpr char kTwoEngines[] = R"json({
  "engines": [
    {"name": "qt", "failure": "", "report": {"forms": [
      {"launch": "link", "trigger": "a mouse click on the link", "outcome": "popup window",
       "asked": {"left": "100", "top": "100", "width": "300", "height": "400"},
       "got": {"left": 100, "top": 100, "width": 300, "height": 400},
       "script_errors": [], "popup_script_errors": []},
      {"launch": "onload", "trigger": "the page's load", "outcome": "blocked",
       "asked": {"left": "100", "top": "100", "width": "300", "height": "400"}, "got": null,
       "script_errors": ["Uncaught TypeError: Cannot read properties of null (reading 'focus')"],
       "popup_script_errors": []}]}},
    {"name": "chromium", "failure": "", "report": {"forms": [
      {"launch": "link", "trigger": "a mouse click on the link", "outcome": "tab",
       "asked": {"left": "100", "top": "100", "width": "300", "height": "400"},
       "got": {"left": 0, "top": 0, "width": 1050, "height": 861},
       "script_errors": [], "popup_script_errors": []},
      {"launch": "onload", "trigger": "the page's load", "outcome": "blocked",
       "asked": {"left": "100", "top": "100", "width": "300", "height": "400"}, "got": null,
       "script_errors": [], "popup_script_errors": []}]}},
    {"name": "firefox", "failure": "firefox: did not start (no answer on its WebDriver BiDi port)",
     "report": null}
  ],
  "disagreements": ["link: qt popup window 300 x 400; chromium tab 1050 x 861"],
  "lint": ["onload is blocked by qt, chromium"]
})json";

// The report the window makes of it, line by line.
constexpr char kTwoEnginesReport[] =
    "Engine firefox could not run: firefox: did not start (no answer on its WebDriver BiDi port)\n"
    "Launch form link (a mouse click on the link), asked 300 x 400:\n"
    "  qt        popup window, the window got 300 x 400\n"
    "  chromium  tab, the window got 1050 x 861\n"
    "Launch form onload (the page's load), asked 300 x 400:\n"
    "  qt        blocked\n"
    "              script error: Uncaught TypeError: Cannot read properties of null (reading "
    "'focus')\n"
    "  chromium  blocked\n"
    "Where the engines disagree:\n"
    "  link: qt popup window 300 x 400; chromium tab 1050 x 861\n"
    "What these settings meet in today's engines:\n"
    "  onload is blocked by qt, chromium\n"
    "Not installed here: WebKit. To check in it too: sudo apt install webkit2gtk-driver\n";

// Qt WebEngine alone, as on a machine without a browser.
constexpr char kQtAlone[] = R"json({
  "engines": [
    {"name": "qt", "failure": "", "report": {"forms": [
      {"launch": "link", "trigger": "a mouse click on the link", "outcome": "popup window",
       "asked": null, "got": {"left": 100, "top": 100, "width": 300, "height": 400},
       "script_errors": [], "popup_script_errors": []}]}}
  ],
  "disagreements": [],
  "lint": []
})json";

// Expected reports are written with bare LF, while the text box shows CR LF, so a CR goes in front
// of each LF: "a", LF, "b" becomes "a", CR, LF, "b". Pass text with bare LF only, since an
// existing CR LF would gain a second CR.
std::string withCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The cast is unchecked, so it holds only for a form made by the Qt platform layer.
QWidget* windowOf(platform::Form& form) {
  return static_cast<platform::qt::QtForm&>(form).window();
}

// Sends the key to the window's focused control, as the keyboard does.
void key(platform::Form& form, Qt::Key key) {
  QWidget* top = windowOf(form);
  QApplication::setActiveWindow(top);
  // A failed ASSERT returns from this helper alone: the calling test goes on, without the key
  // having been sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QWidget* focused = top->focusWidget();
  // With no focused control the key goes to the top-level window itself.
  QTest::keyClick(focused != nullptr ? focused : top, key);
}

// Opens the generator window before each test and reads the check window through it. The helpers
// look the check window up at every call, so they follow whichever one the generator window holds
// at that moment.
class CheckWindowTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // Call it only after cmdCheck has been pressed. EXPECT records the missing window but does not
  // stop, so its message is there to explain what happens when the pointer is followed.
  platform::Form& checkForm() {
    EXPECT_NE(window->checkWindow(), nullptr) << "no check window was opened";
    return window->checkWindow()->form();
  }
  std::string status() { return checkForm().label("lblCheckStatus").Caption(); }
  std::string shownReport() { return checkForm().textBox("txtReport").Text(); }

  // Every control's enabled state and text or value, to see that a check changes none.
  std::vector<std::string> generatorState() {
    std::vector<std::string> state;
    for (platform::Control* control : form().Controls()) {
      // A row reads like "txtTop on 40" for an open text box or "chkResizable on 1" for a ticked
      // check box. Rows keep the order of Controls(), so comparing two snapshots also notices a
      // control added, removed or moved.
      std::string row = control->Name() + (control->Enabled() ? " on" : " off");
      if (auto* box = dynamic_cast<platform::TextBox*>(control)) row += " " + box->Text();
      if (auto* tick = dynamic_cast<platform::CheckBox*>(control)) {
        row += " " + std::to_string(tick->Value());
      }
      if (auto* item = dynamic_cast<platform::MenuItem*>(control)) {
        row += item->Checked() ? " marked" : "";
      }
      state.push_back(row);
    }
    return state;
  }
};

TEST_F(CheckWindowTest, ButtonAndF5CheckTheSettingsAsTheyStand) {
  textBox("txtPopupURL").setText("https://example.org/a b");
  textBox("txtFunctionname").setText("openIt");
  press("chkResizable");
  press("chkPosition");
  textBox("txtTop").setText("40");
  press("optBack");
  // The pick is queued before the press because the menu opens, and takes its answer, during the
  // press.
  popupMenu.picks.push_back("mnuButtonclick");
  press("txtLaunchfromLink");
  popupMenu.picks.push_back("mnuModernCode");
  press("txtLaunchfromLink");

  // Only the fields changed above are set. The rest rely on GenSettings defaults matching what the
  // window starts with, so a new default on one side alone makes this comparison fail.
  brisklet::generator::GenSettings expected;
  expected.Function = "openIt";
  expected.Url = "https://example.org/a b";
  expected.Top = "40";
  expected.Back = true;
  expected.Features.Resizable = true;
  expected.Launch = brisklet::generator::LaunchMode::ButtonClick;
  expected.Profile = brisklet::generator::OutputProfile::Modern;
  const std::string settings = brisklet::generator::WriteSettingsText(expected);

  press("cmdCheck");
  ASSERT_EQ(checkRunner.started.size(), 1u);
  EXPECT_EQ(checkRunner.started[0], settings);
  EXPECT_TRUE(checkForm().IsVisible());

  // The first check was not finished, so F5 arrives while it is still running; that is why one
  // cancel is expected below.
  key(form(), Qt::Key_F5);
  ASSERT_EQ(checkRunner.started.size(), 2u) << "F5 checks again";
  EXPECT_EQ(checkRunner.started[1], settings);
  EXPECT_EQ(checkRunner.cancels, 1) << "the check still running is cancelled first";
}

TEST_F(CheckWindowTest, ChecksEveryInstalledEngineAndShowsARowPerFormAndEngine) {
  press("cmdCheck");
  ASSERT_EQ(checkRunner.engines, std::vector<std::string>{"all"});
  // The three escaped bytes are the UTF-8 form of the ellipsis. A hex escape runs on through any
  // hex digits after it, and the space that follows ends it here.
  EXPECT_EQ(status(),
            "Checking in Qt WebEngine, Chromium, Firefox and WebKit\xE2\x80\xA6 (Escape "
            "cancels)")
      << "the busy line names the engines running";
  // The first 40 characters stop inside the first "failure" key, so this part is not valid JSON by
  // itself. The second call delivers the rest from the same position.
  checkRunner.output(std::string(kTwoEngines).substr(0, 40));
  EXPECT_EQ(shownReport(), "") << "half a report shows nothing yet";
  checkRunner.output(std::string(kTwoEngines).substr(40));
  checkRunner.say("brisklet-gen: --check: engine firefox could not run: firefox: did not start\n");
  // Exit code 69 comes with a complete report here, so the status speaks of one engine. The
  // NoEngine case below ends with the same code but without a report and gets a different status.
  checkRunner.finish({.how = platform::CheckEnd::How::Exited, .exitCode = 69});
  // The comparison is exact, so it also proves that the line passed to say() is not added once a
  // report has arrived.
  EXPECT_EQ(shownReport(), withCrLf(kTwoEnginesReport));
  EXPECT_EQ(status(), "Done: an engine could not run (see its line below).");

  support::Press(checkForm(), "cmdCopyReport");
  // The clipboard gets bare LF, where the text box showed CR LF.
  EXPECT_EQ(clipboard.text(), kTwoEnginesReport) << "Copy as Text copies the whole report";
}

TEST_F(CheckWindowTest, WithoutABrowserSaysWhichAreMissingAndStillShowsQtWebEngine) {
  // Leaves the runner with no installed browser to name, so Qt WebEngine must stand alone in the
  // busy line.
  checkRunner.browsers.clear();
  press("cmdCheck");
  EXPECT_EQ(status(), "Checking in Qt WebEngine\xE2\x80\xA6 (Escape cancels)");
  checkRunner.output(kQtAlone);
  checkRunner.finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
  // "asked" is null in this report, so the heading has no requested size. The engine column is as
  // wide as its longest name plus two spaces: qt is followed by two spaces here, but by eight when
  // chromium (eight letters) shares the column.
  EXPECT_EQ(shownReport(),
            withCrLf("Launch form link (a mouse click on the link):\n"
                     "  qt  popup window, the window got 300 x 400\n"
                     "Not installed here: Chromium, Firefox and WebKit. To check in them too: sudo "
                     "apt install chromium firefox-esr webkit2gtk-driver\n"));
  EXPECT_EQ(status(), "Done: every launch form opened a popup window.");
}

// How a check that could not run is reported: the status line and what the report adds.
struct EndCase {
  // Becomes the last part of the test's name, so GoogleTest needs it unique within the suite and
  // made of letters, digits or underscores.
  const char* name;
  platform::CheckEnd end;
  const char* status;
  const char* reportSays;  // "" when the report is brisklet-gen's own
  // Looked at only when reportSays is not empty.
  bool saysHowToInstall;
};

// Joins the window fixture with a parameter, so that a TEST_P can use both the helpers and
// GetParam().
class CheckEnds : public CheckWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CheckEnds, SayWhatHappenedAndWhatToInstall) {
  press("cmdCheck");
  // The message is given in every case, but no JSON is, so the outcome rests on the CheckEnd
  // alone.
  checkRunner.say("brisklet-gen: the engine check could not run\n");
  checkRunner.finish(GetParam().end);
  EXPECT_EQ(status(), GetParam().status);
  if (*GetParam().reportSays == '\0') {
    // "apt-get" singles out the help for a check that could not run; the list of browsers not
    // installed says "apt install" and must not trip this test.
    EXPECT_THAT(shownReport(), Not(HasSubstr("apt-get")));
  } else {
    EXPECT_THAT(shownReport(), HasSubstr(GetParam().reportSays));
    EXPECT_THAT(shownReport(), HasSubstr("brisklet-gen: the engine check could not run"))
        << "without a report, what brisklet-gen said is shown";
    // Compares the search result with the flag, so it works both ways: NoEngine and NoBriskletGen
    // must carry the install command, and Crash must not.
    EXPECT_EQ(window->checkWindow()->report().find("apt-get install libqt6webengine6") !=
                  std::string::npos,
              GetParam().saysHowToInstall)
        << "the copied report says how to install what is missing";
  }
}

// An exit is judged by its code: 0 counts as done and 69 as no engine at all. NotFound and Crashed
// carry their reason in detail, which must reappear in the report.
INSTANTIATE_TEST_SUITE_P(
    CheckWindow, CheckEnds,
    ::testing::Values(EndCase{"Popups",
                              {.how = platform::CheckEnd::How::Exited, .exitCode = 0},
                              "Done: every launch form opened a popup window.",
                              "",
                              false},
                      EndCase{"NoEngine",
                              {.how = platform::CheckEnd::How::Exited, .exitCode = 69},
                              "No browser engine could run: what is missing is below.",
                              "No browser engine could run",
                              true},
                      EndCase{"NoBriskletGen",
                              {.how = platform::CheckEnd::How::NotFound,
                               .detail = "brisklet-gen was not found beside this program."},
                              "The check could not run: how to get it is below.",
                              "brisklet-gen was not found beside this program.",
                              true},
                      EndCase{"Crash",
                              {.how = platform::CheckEnd::How::Crashed,
                               .detail = "brisklet-gen stopped."},
                              "The check stopped: see below.",
                              "brisklet-gen stopped.",
                              false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The ways a user closes the check window while it runs; each cancels the check.
struct CloseCase {
  const char* name;
  // Receives the fixture as well as the form to close; the cases below need only the form.
  std::function<void(CheckWindowTest&, platform::Form&)> close;
};

// Adds the closing action to the window fixture as a parameter.
class ClosingTheCheck : public CheckWindowTest, public ::testing::WithParamInterface<CloseCase> {
 public:
  // Static and public, so that the table outside the class can take its address as an ordinary
  // function.
  static void escape(CheckWindowTest&, platform::Form& form) { key(form, Qt::Key_Escape); }
};

TEST_P(ClosingTheCheck, CancelsItAndEndsTheWindow) {
  press("cmdCheck");
  // Leaves an unfinished report behind, which the check started at the end of this test must not
  // show.
  checkRunner.output(std::string(kTwoEngines).substr(0, 40));
  ASSERT_TRUE(checkRunner.Running());
  GetParam().close(*this, checkForm());
  EXPECT_EQ(checkRunner.cancels, 1);
  EXPECT_FALSE(checkRunner.Running());
  // checkForm() is asked again after the close, so the generator window must still hold the hidden
  // check window.
  EXPECT_FALSE(checkForm().IsVisible());
  press("cmdCheck");
  EXPECT_EQ(shownReport(), "") << "a new check starts with an empty report";
}

// Escape arrives as a key press, CloseButton through the window's own command, and Frame through
// QWidget::close(), which sends the same close event as the title bar's button.
INSTANTIATE_TEST_SUITE_P(CheckWindow, ClosingTheCheck,
                         ::testing::Values(CloseCase{"Escape", &ClosingTheCheck::escape},
                                           CloseCase{"CloseButton",
                                                     [](CheckWindowTest&, platform::Form& form) {
                                                       support::Press(form, "cmdCloseCheck");
                                                     }},
                                           CloseCase{"Frame",
                                                     [](CheckWindowTest&, platform::Form& form) {
                                                       windowOf(form)->close();
                                                     }}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CheckWindowTest, LeavesGenerateGrabCodeAndTheLocksAsTheyWere) {
  // Both rounds use the same window, so the order matters: the first sees the settings open for
  // editing, the second sees them as Generate leaves them.
  for (const bool generated : {false, true}) {
    SCOPED_TRACE(generated ? "after Generate" : "before Generate");
    if (generated) pressGenerate();
    // Taken after Generate, so that the locks it sets are in both snapshots and only the check can
    // make a difference.
    const std::vector<std::string> before = generatorState();
    press("cmdCheck");
    checkRunner.output(kQtAlone);
    checkRunner.finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
    EXPECT_EQ(generatorState(), before);
    EXPECT_TRUE(clipboard.texts.empty());
  }
  press("cmdCopycode");
  // The count covers the whole test, so exactly one copy also means that neither check wrote to
  // the clipboard.
  EXPECT_EQ(clipboard.texts.size(), 1u) << "Grab Code still copies the code";
}

TEST_F(CheckWindowTest, TheCommandIsNamedAndOnTheKeyboardPath) {
  QWidget* button = widget("cmdCheck");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->accessibleName().toStdString(), "Check in Browsers");
  // Masked because a policy such as StrongFocus combines Tab with click focus; comparing the whole
  // value would reject it.
  EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

}  // namespace
}  // namespace brisklet::windows::generator
