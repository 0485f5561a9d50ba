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

// Two rows as brisklet-gen --check writes them.
constexpr char kRows[] =
    "Launch form link (a mouse click on the link): popup window\n"
    "  size: asked 300 x 400, the window got 300 x 400\n";
constexpr char kMoreRows[] = "Launch form onload (the page's load): blocked\n";

QWidget* windowOf(platform::Form& form) {
  return static_cast<platform::qt::QtForm&>(form).window();
}

// Sends the key to the window's focused control, as the keyboard does.
void key(platform::Form& form, Qt::Key key) {
  QWidget* top = windowOf(form);
  QApplication::setActiveWindow(top);
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QWidget* focused = top->focusWidget();
  QTest::keyClick(focused != nullptr ? focused : top, key);
}

class CheckWindowTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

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
  popupMenu.picks.push_back("mnuButtonclick");
  press("txtLaunchfromLink");
  popupMenu.picks.push_back("mnuModernCode");
  press("txtLaunchfromLink");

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

  key(form(), Qt::Key_F5);
  ASSERT_EQ(checkRunner.started.size(), 2u) << "F5 checks again";
  EXPECT_EQ(checkRunner.started[1], settings);
  EXPECT_EQ(checkRunner.cancels, 1) << "the check still running is cancelled first";
}

TEST_F(CheckWindowTest, ShowsTheRowsAsTheyArriveAndSaysWhenTheCheckEnded) {
  press("cmdCheck");
  EXPECT_THAT(status(), HasSubstr("Checking in Qt WebEngine"));
  checkRunner.output(kRows);
  EXPECT_EQ(shownReport(),
            "Launch form link (a mouse click on the link): popup window\r\n"
            "  size: asked 300 x 400, the window got 300 x 400\r\n");
  EXPECT_THAT(status(), HasSubstr("Checking in Qt WebEngine")) << "still running";
  checkRunner.output(kMoreRows);
  checkRunner.finish({.how = platform::CheckEnd::How::Exited, .exitCode = 3});
  EXPECT_THAT(shownReport(), HasSubstr("Launch form onload (the page's load): blocked\r\n"));
  EXPECT_EQ(status(), "Done: a launch form did not open a popup window (see its row).");

  support::Press(checkForm(), "cmdCopyReport");
  EXPECT_EQ(clipboard.text(), std::string(kRows) + kMoreRows) << "the report as written";
}

// How a check that could not run is reported: the status line and what the report adds.
struct EndCase {
  const char* name;
  platform::CheckEnd end;
  const char* status;
  const char* reportSays;  // "" when the report is brisklet-gen's own
  bool saysHowToInstall;
};

class CheckEnds : public CheckWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CheckEnds, SayWhatHappenedAndWhatToInstall) {
  press("cmdCheck");
  checkRunner.output("brisklet-gen: the engine check could not run\n");
  checkRunner.finish(GetParam().end);
  EXPECT_EQ(status(), GetParam().status);
  if (*GetParam().reportSays == '\0') {
    EXPECT_THAT(shownReport(), Not(HasSubstr("apt-get")));
  } else {
    EXPECT_THAT(shownReport(), HasSubstr(GetParam().reportSays));
    EXPECT_EQ(window->checkWindow()->report().find("apt-get install libqt6webengine6") !=
                  std::string::npos,
              GetParam().saysHowToInstall)
        << "the copied report says how to install what is missing";
  }
}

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
  std::function<void(CheckWindowTest&, platform::Form&)> close;
};

class ClosingTheCheck : public CheckWindowTest, public ::testing::WithParamInterface<CloseCase> {
 public:
  static void escape(CheckWindowTest&, platform::Form& form) { key(form, Qt::Key_Escape); }
};

TEST_P(ClosingTheCheck, CancelsItAndEndsTheWindow) {
  press("cmdCheck");
  checkRunner.output(kRows);
  ASSERT_TRUE(checkRunner.Running());
  GetParam().close(*this, checkForm());
  EXPECT_EQ(checkRunner.cancels, 1);
  EXPECT_FALSE(checkRunner.Running());
  EXPECT_FALSE(checkForm().IsVisible());
  press("cmdCheck");
  EXPECT_EQ(shownReport(), "") << "a new check starts with an empty report";
}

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
  for (const bool generated : {false, true}) {
    SCOPED_TRACE(generated ? "after Generate" : "before Generate");
    if (generated) pressGenerate();
    const std::vector<std::string> before = generatorState();
    press("cmdCheck");
    checkRunner.output(kRows);
    checkRunner.finish({.how = platform::CheckEnd::How::Exited, .exitCode = 0});
    EXPECT_EQ(generatorState(), before);
    EXPECT_TRUE(clipboard.texts.empty());
  }
  press("cmdCopycode");
  EXPECT_EQ(clipboard.texts.size(), 1u) << "Grab Code still copies the code";
}

TEST_F(CheckWindowTest, TheCommandIsNamedAndOnTheKeyboardPath) {
  QWidget* button = widget("cmdCheck");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->accessibleName().toStdString(), "Check in Browsers");
  EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

}  // namespace
}  // namespace brisklet::windows::generator
