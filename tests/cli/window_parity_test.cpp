// brisklet-gen writes what the windows write: the same options set on the real generator window
// and pressed through "Generate", and the same answers given to the closers window, against the
// command line run in process.
#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "cli/brisklet_gen.h"
#include "cli/command_line.h"
#include "generator/popup_form.h"
#include "generator_window_fixture.h"
#include "windows/closers/davuvirav.h"
#include "windows/generator/popup_form_view.h"
#include "windows/generator/popup_generator_design.h"

namespace brisklet::cli {
namespace {

namespace gen = brisklet::generator;
using windows::generator::CheckBoxFor;
using windows::generator::GeneratorWindowTest;
using windows::generator::MenuItemFor;

// Has the same three parts as ProcessResult, filled by a call inside this process.
struct CommandRun {
  int exitCode;
  std::string out;
  std::string err;
};

// The streams are new for each call, so a comparison sees the text of one run alone.
CommandRun runCommand(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunBriskletGen(args, out, err);
  return {code, out.str(), err.str()};
}

// The window shows its messages in boxes, while the command writes one per line to standard error.
// No messages give an empty string, which is what a successful run must leave there.
std::string lines(const std::vector<std::string>& messages) {
  std::string joined;
  for (const std::string& message : messages) joined += message + "\n";
  return joined;
}

// Each entry is used twice: parsed into settings for the window, and run as it stands. It
// therefore has to be valid usage, even when its values are refused later; an entry that the
// parser rejects stops the test at the ASSERT on Request.
const std::vector<std::vector<std::string>> kPopupCommandLines = {
    {},
    {"--back"},
    {"--center", "--width", "301", "--height", "401", "--launch", "button"},
    {"--random", "--center", "--launch", "onload"},
    {"--fullscreen", "--center", "--location", "--toolbar", "--launch", "onunload"},
    {"--location", "--directories", "--menubar", "--toolbar", "--status", "--scrollbars",
     "--resizable", "--dependent", "--back"},
    {"--function", "openHelp", "--name", "  help  ", "--url", "https://example.org/a.html"},
    {"--name", "", "--width", "", "--height", "", "--top", "", "--left", ""},
    {"--name", "   "},
    // Texts the window's spinners do not rewrite (a whole number from 0 to 4300 typed in another
    // form, 0250 or 250.5, is rewritten in its box as the spinner takes it).
    {"--top", "-20", "--left", "4301", "--width", "abc"},
    {"--function", ""},
    {"--function", "a,b"},
    {"--name", "two words"},
    {"--name", "a/b"},
    {"--name", "", "--function", "x'y"},
    {"--url", "http://example.org/it's \"new\"</script>\r\n%27.html", "--launch", "button"},
    {"--function", "1st"},
    {"--function", "open"},
    {"--name", "a\"b"},
    {"--left", "0;alert(1)//"},
    // The modern code: the window's "Modern Code" mark.
    {"--profile", "modern"},
    {"--profile", "modern", "--center", "--back", "--toolbar", "--launch", "button"},
    {"--profile", "modern", "--url", "http://e.org/it's \"x\"&amp;<y>", "--launch", "onload"},
    {"--profile", "modern", "--launch", "onunload"},
};

// Drives the real generator window from the same GenSettings that the command line parses to.
class PopupWindowParity : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // Sets the window's controls as the options say, as a user could (the interlocks do not stop
  // a value written to a locked box).
  void setWindow(const GenSettings& settings) {
    // The texts go in unchanged, with their spaces and odd characters, since judging them is the
    // window's work when Generate is pressed.
    textBox("txtFunctionname").setText(settings.Function);
    textBox("txtPopupname").setText(settings.Name);
    textBox("txtPopupURL").setText(settings.Url);
    textBox("txtWidth").setText(settings.Width);
    textBox("txtHeight").setText(settings.Height);
    textBox("txtTop").setText(settings.Top);
    textBox("txtLeft").setText(settings.Left);
    checkBox("chkFullscreen").setValue(settings.Fullscreen ? 1 : 0);
    checkBox("chkAutocenter").setValue(settings.Center ? 1 : 0);
    checkBox("chkRandom").setValue(settings.Random ? 1 : 0);
    // The table ties a box to its flag through a pointer to member, so a row added there is set
    // here with no further code.
    for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
      CheckBoxFor(window->controls(), row.Box).setValue(settings.Features.*row.Flag ? 1 : 0);
    }
    form().optionButton(settings.Back ? "optBack" : "optFront").setValue(true);
    // The items are written both ways, marked and unmarked, because the mark the window starts
    // with would otherwise stay beside the wanted one.
    for (const gen::LaunchModeItem& item : gen::LaunchModeItems()) {
      MenuItemFor(window->controls(), item.Mode).setChecked(item.Mode == settings.Launch);
    }
    form().menuItem("mnuModernCode").setChecked(settings.Profile == gen::OutputProfile::Modern);
  }
};

TEST_F(PopupWindowParity, TheCommandWritesWhatGenerateWritesForTheSameOptions) {
  for (const std::vector<std::string>& args : kPopupCommandLines) {
    SCOPED_TRACE(::testing::PrintToString(args));
    // The window is made anew for each command line so that no text or mark survives from the one
    // before. The message list belongs to the fixture and outlives the window, so it is emptied
    // separately.
    window.reset();
    messageBox.texts.clear();
    open();
    // The state before Generate is the yardstick: if txtHTML still holds this text afterwards, the
    // window has refused the settings.
    const std::string instructions = textBox("txtHTML").Text();
    const std::string resetLaunch = textBox("txtLaunchcode").Text();

    const ParsedCommandLine parsed = ParseCommandLine(args);
    // Has to be an ASSERT, since the next line dereferences Request.
    ASSERT_TRUE(parsed.Request);
    setWindow(parsed.Request->Settings);
    pressGenerate();
    const CommandRun command = runCommand(args);

    // Compared for both outcomes: a refusal must give the same messages in the same order, and a
    // success none at all.
    EXPECT_EQ(command.err, lines(messageBox.texts));
    // The window decides which outcome is expected, so no list of refused settings is kept here.
    // For --profile modern --launch onunload, for example, the command exits with 2 and prints
    // nothing, so the window must leave both of its boxes as they were.
    if (textBox("txtHTML").Text() == instructions) {
      EXPECT_EQ(command.exitCode, 2);
      EXPECT_EQ(command.out, "");
      EXPECT_EQ(textBox("txtLaunchcode").Text(), resetLaunch);
    } else {
      EXPECT_EQ(command.exitCode, 0);
      // The window has two boxes where the command has one stream: script first, then launch code,
      // each closed with CR LF.
      EXPECT_EQ(command.out,
                textBox("txtHTML").Text() + "\r\n" + textBox("txtLaunchcode").Text() + "\r\n");
    }
  }
}

// Compares the default GenSettings with the window's design data, with no window opened. A start
// value changed on one side alone fails here.
TEST(PopupWindowDefaults, AreTheWindowsDesignedStartValues) {
  const platform::FormDesign design = windows::generator::PopupGeneratorDesign();
  const GenSettings defaults;
  auto control = [&](std::string_view name) -> const platform::ControlDesign& {
    for (const platform::ControlDesign& c : design.controls) {
      if (c.name == name) return c;
    }
    // A renamed or missing control ends the test with its name instead of being passed over.
    throw std::logic_error("no control " + std::string(name));
  };
  EXPECT_EQ(control("txtFunctionname").text, defaults.Function);
  EXPECT_EQ(control("txtPopupname").text, defaults.Name);
  EXPECT_EQ(control("txtPopupURL").text, defaults.Url);
  EXPECT_EQ(control("txtWidth").text, defaults.Width);
  EXPECT_EQ(control("txtHeight").text, defaults.Height);
  EXPECT_EQ(control("txtTop").text, defaults.Top);
  EXPECT_EQ(control("txtLeft").text, defaults.Left);
  EXPECT_EQ(control("chkFullscreen").value == 1, defaults.Fullscreen);
  EXPECT_EQ(control("chkAutocenter").value == 1, defaults.Center);
  EXPECT_EQ(control("chkRandom").value == 1, defaults.Random);
  // Front and back are two option buttons in the window but one flag in the settings, hence the
  // negation.
  EXPECT_EQ(control("optFront").value == 1, !defaults.Back);
  // The feature boxes in the order of WindowFeatureRows.
  const std::string_view featureBoxes[] = {"chkLocation",  "chkDirectories", "chkMenubar",
                                           "chkToolbar",   "chkStatusbar",   "chkScrollbar",
                                           "chkResizable", "chkDependent"};
  // The loop below uses one index for both lists, so a difference in length must stop the test
  // before it reads past the shorter one.
  ASSERT_EQ(std::size(featureBoxes), gen::WindowFeatureRows().size());
  for (std::size_t i = 0; i < std::size(featureBoxes); ++i) {
    // Box and row are paired by position alone. Whoever reorders WindowFeatureRows has to reorder
    // the names above too; two swapped rows with the same default would not fail here.
    const gen::WindowFeatureRow& row = gen::WindowFeatureRows()[i];
    EXPECT_EQ(control(featureBoxes[i]).value == 1, defaults.Features.*row.Flag) << row.Keyword;
  }
  const std::pair<gen::LaunchMode, std::string_view> modeItems[] = {
      {gen::LaunchMode::StandardLink, "mnuStandardLink"},
      {gen::LaunchMode::ButtonClick, "mnuButtonclick"},
      {gen::LaunchMode::OnLoad, "mnuOnLoad"},
      {gen::LaunchMode::OnUnload, "mnuUnload"}};
  for (const platform::MenuDesign& menu : design.menus) {
    // An entry without a parent is a top-level menu, not an item that can stand for a launch mode.
    if (menu.parent.empty()) continue;
    // Becomes true just for the item of the default launch mode. An item that is not in modeItems
    // stays false, so it is required to start unchecked as well.
    bool marked = false;
    for (const auto& [mode, name] : modeItems)
      marked = marked || (mode == defaults.Launch && name == menu.name);
    EXPECT_EQ(menu.checked, marked) << menu.name;
  }
}

// What --help says of an option: the text after its name on its line, "" when no line names it.
std::string helpLine(const std::string& help, const std::string& option) {
  std::istringstream lines(help);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    if (name != option) continue;
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
  }
  return "";
}

// A window feature is named once, in the generator's feature table: the window's box and
// brisklet-gen's --help line both come from its row, and the box stands in the Window Features
// frame under the one before it.
TEST(WindowFeatureRows, EachHasItsBoxInTheFeaturesFrameAndItsHelpLine) {
  const platform::FormDesign design = windows::generator::PopupGeneratorDesign();
  auto control = [&](std::string_view name) -> const platform::ControlDesign& {
    for (const platform::ControlDesign& c : design.controls) {
      if (c.name == name) return c;
    }
    throw std::logic_error("no control " + std::string(name));
  };
  const platform::ControlDesign& frame = control("Frame5");
  // Where a box stands on the window: a box inside the frame is placed from the frame's corner.
  auto onWindow = [&](const platform::ControlDesign& box) {
    platform::Rect rect = box.rect;
    if (box.container == frame.name) {
      rect.left += frame.rect.left;
      rect.top += frame.rect.top;
    } else {
      EXPECT_EQ(box.container, "") << box.name;
    }
    return rect;
  };
  const std::string help = runCommand({"--help"}).out;
  std::optional<platform::Rect> above;
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    SCOPED_TRACE(row.Keyword);
    const platform::ControlDesign& box = control(windows::generator::FeatureBoxName(row.Box));
    EXPECT_EQ(box.kind, platform::Kind::CheckBox);
    EXPECT_EQ(box.text, row.Caption);
    EXPECT_EQ(box.group, windows::generator::kLockedUntilReset);
    const platform::Rect rect = onWindow(box);
    EXPECT_GE(rect.left, frame.rect.left);
    EXPECT_GE(rect.top, frame.rect.top);
    EXPECT_LE(rect.left + rect.width, frame.rect.left + frame.rect.width);
    EXPECT_LE(rect.top + rect.height, frame.rect.top + frame.rect.height);
    // One caption line (255 twips, the window's single-line check boxes) under the box above.
    if (above) {
      EXPECT_GE(rect.top, above->top + 255);
    }
    above = rect;
    EXPECT_EQ(helpLine(help, "--" + std::string(row.Keyword)),
              std::string(row.Help) + " (" + std::string(row.Caption) + ")");
  }
}

// Holds the closers window open for a test; its text area is what the output of --closer is
// compared with.
class CloserWindowParity : public GeneratorWindowTest {
 protected:
  void SetUp() override {
    // The window is built on the fixture's services(), so that the tests can supply its answers
    // and see its messages.
    closers = std::make_unique<windows::closers::Davuvirav>(services());
    closers->Show();
  }
  std::string area() { return closers->form().textBox("txtHTML1").Text(); }
  // Stands for the user's click on a box. The tests read area() directly afterwards, so the window
  // must have written its snippet by the time setValue returns.
  void check(const std::string& box) { closers->form().checkBox(box).setValue(1); }

  std::unique_ptr<windows::closers::Davuvirav> closers;
};

TEST_F(CloserWindowParity, FixedSnippetsAreTheWindowsTexts) {
  // Pairs the word that --closer takes with the box that yields the same snippet.
  const std::vector<std::pair<std::string, std::string>> boxes = {{"link", "chkCloseWindow"},
                                                                  {"image", "chkWindowImage"},
                                                                  {"button", "chkClosewindowbtn"},
                                                                  {"page", "chkWindowAnywhere"}};
  for (const auto& [kind, box] : boxes) {
    // The same window serves all four kinds, and area() is compared whole, so a tick has to
    // replace the previous snippet and not add to it.
    check(box);
    const CommandRun command = runCommand({"--closer", kind});
    EXPECT_EQ(command.exitCode, 0) << kind;
    EXPECT_EQ(command.out, area() + "\r\n") << kind;
  }
}

// With Modern Code ticked, each box writes the strict-CSP closer of `--profile modern`, byte for
// byte, also for the box that was ticked when the mark changed.
TEST_F(CloserWindowParity, ModernClosersAreTheCommandsModernTexts) {
  check("chkCloseWindow");
  check("chkModernCode");
  EXPECT_EQ(runCommand({"--closer", "link", "--profile", "modern"}).out, area() + "\r\n")
      << "the ticked box rewritten under the mark";
  const std::vector<std::pair<std::string, std::string>> boxes = {{"link", "chkCloseWindow"},
                                                                  {"image", "chkWindowImage"},
                                                                  {"button", "chkClosewindowbtn"},
                                                                  {"page", "chkWindowAnywhere"}};
  for (const auto& [kind, box] : boxes) {
    check(box);
    const CommandRun command = runCommand({"--closer", kind, "--profile", "modern"});
    EXPECT_EQ(command.exitCode, 0) << kind;
    EXPECT_EQ(command.out, area() + "\r\n") << kind;
  }
  closers->form().checkBox("chkModernCode").setValue(0);
  EXPECT_EQ(runCommand({"--closer", "page"}).out, area() + "\r\n")
      << "clearing the mark writes the classic closer again";
}

class CloserTimerParity : public CloserWindowParity, public ::testing::WithParamInterface<bool> {};

// The timer keeps its limits in both styles: the same answers accepted, refused or ignored.
TEST_P(CloserTimerParity, TimerAnswersAreJudgedAsTheWindowJudgesThem) {
  const bool modern = GetParam();
  if (modern) check("chkModernCode");
  for (const std::string answer :
       {"12", " 5", "0.5", "1e2", "0", "-3", "2147483", "3000000", "soon", ""}) {
    SCOPED_TRACE("answer \"" + answer + "\"");
    const std::string before = area();
    messageBox.texts.clear();
    inputBox.answers = {answer};
    check("chkCloseTimer");
    std::vector<std::string> args = {"--closer", "timer", "--seconds", answer};
    if (modern) args.insert(args.end(), {"--profile", "modern"});
    const CommandRun command = runCommand(args);

    if (area() != before) {
      EXPECT_EQ(command.exitCode, 0);
      EXPECT_EQ(command.out, area() + "\r\n");
      EXPECT_EQ(command.err, "");
    } else if (!messageBox.texts.empty()) {
      EXPECT_EQ(command.exitCode, 2);
      EXPECT_EQ(command.err, lines(messageBox.texts));
    } else {
      // The window does nothing at all; the command says the answer is not a number.
      EXPECT_EQ(command.exitCode, 64);
      EXPECT_EQ(command.out, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, CloserTimerParity, ::testing::Values(false, true),
                         [](const auto& testInfo) {
                           return testInfo.param ? "Modern" : "Classic";
                         });

}  // namespace
}  // namespace brisklet::cli
