/*
 * Presses Generate in the popup generator window and checks the outcome: which controls are
 * locked, which calls reach the demonstration browser, and what lands in the script and
 * launch-code boxes. The tests set controls through the fixture, press the button, then read the
 * boxes, the recorded browser and automation calls, and the message texts. GenerateTest opens the
 * window before each of its tests, and the parameterized fixtures build on it; the first two tests
 * open the window themselves. Opening already requests one browser object, so a test that wants
 * that first request to fail must set the failure up and open the window again.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "expected_instructions.h"
#include "generator/popup_settings.h"
#include "generator_window_fixture.h"
#include "windows/generator/popup_form_view.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Back colour that expectLocked requires on the four size and position boxes, which are recoloured
// as well as disabled.
constexpr std::uint32_t kButtonFace = 0x8000000F;

// The order matters, as the tests compare the whole list. TickedFeature also counts on the last
// five entries being the four bars and the closing "Visible true", so a call added among or after
// them means changing its offset.
const std::vector<std::string> kDefaultDemoCalls = {
    "Application",     "Visible true", "Navigate about:blank", "Width 300",     "Height 400",
    "Top 100",         "Left 100",     "MenuBar false",        "ToolBar false", "StatusBar false",
    "Resizable false", "Visible true"};

// Every option control that Generate locks.
const std::vector<std::string> kLockedByGenerate = {
    "chkFullscreen", "chkAutocenter",   "chkPopupsize", "chkPosition",  "UpDownWidth",
    "UpDownHeight",  "txtWidth",        "txtHeight",    "txtTop",       "txtLeft",
    "UpDownTop",     "UpDownLeft",      "chkRandom",    "chkLocation",  "chkDirectories",
    "chkMenubar",    "chkToolbar",      "chkStatusbar", "chkScrollbar", "chkResizable",
    "chkDependent",  "txtFunctionname", "txtPopupname", "txtPopupURL",  "optFront",
    "optBack"};

// What Generate reads and writes goes to the box, check box or menu item that shows it.
TEST_F(GeneratorWindowTest, EachFieldOptionAndLaunchModeIsItsOwnControl) {
  namespace gen = brisklet::generator;
  open();
  const PopupGeneratorControls& controls = window->controls();
  const std::vector<std::pair<gen::Field, std::string>> fields = {
      {gen::Field::FunctionName, "txtFunctionname"},
      {gen::Field::WindowName, "txtPopupname"},
      {gen::Field::PopupUrl, "txtPopupURL"},
      {gen::Field::Width, "txtWidth"},
      {gen::Field::Height, "txtHeight"},
      {gen::Field::Top, "txtTop"},
      {gen::Field::Left, "txtLeft"}};
  // Comparing names instead of addresses makes a failure show which control was returned for the
  // field.
  for (const auto& [field, name] : fields) EXPECT_EQ(TextBoxFor(controls, field).Name(), name);
  const std::vector<std::pair<gen::Option, std::string>> options = {
      {gen::Option::FullScreen, "chkFullscreen"},   {gen::Option::AutoCenter, "chkAutocenter"},
      {gen::Option::Random, "chkRandom"},           {gen::Option::Location, "chkLocation"},
      {gen::Option::Directories, "chkDirectories"}, {gen::Option::Menubar, "chkMenubar"},
      {gen::Option::Toolbar, "chkToolbar"},         {gen::Option::Status, "chkStatusbar"},
      {gen::Option::Scrollbars, "chkScrollbar"},    {gen::Option::Resizable, "chkResizable"},
      {gen::Option::Dependent, "chkDependent"}};
  for (const auto& [option, name] : options) {
    EXPECT_EQ(CheckBoxFor(controls, option).Name(), name);
  }
  const std::vector<std::pair<gen::LaunchMode, std::string>> modes = {
      {gen::LaunchMode::StandardLink, "mnuStandardLink"},
      {gen::LaunchMode::ButtonClick, "mnuButtonclick"},
      {gen::LaunchMode::OnLoad, "mnuOnLoad"},
      {gen::LaunchMode::OnUnload, "mnuUnload"}};
  for (const auto& [mode, name] : modes) EXPECT_EQ(MenuItemFor(controls, mode).Name(), name);
}

// Every setting the code is made from, as the core names it: a field or option added to the
// window with no lock group on its row would stay open after Generate and could drift from the
// code on screen. Reset frees all but the size and position boxes, which wait for their own
// check box.
TEST_F(GeneratorWindowTest, GenerateLocksEverySettingOfTheCodeAndResetFreesTheOptions) {
  namespace gen = brisklet::generator;
  open();
  const PopupGeneratorControls& controls = window->controls();
  // The bool tells whether the control must be enabled again after Reset. Keeping pointers is
  // enough because the window stays open for the whole test.
  std::vector<std::pair<platform::Control*, bool>> settings;  // and free again after Reset
  for (gen::Field field : {gen::Field::FunctionName, gen::Field::WindowName, gen::Field::PopupUrl})
    settings.emplace_back(&TextBoxFor(controls, field), true);
  for (gen::Field field :
       {gen::Field::Width, gen::Field::Height, gen::Field::Top, gen::Field::Left})
    settings.emplace_back(&TextBoxFor(controls, field), false);
  for (gen::Option option : {gen::Option::FullScreen, gen::Option::AutoCenter, gen::Option::Random})
    settings.emplace_back(&CheckBoxFor(controls, option), true);
  // The remaining options come from the core's own table, so a row added there is checked here
  // without touching this test. The three options before it are listed by hand.
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows())
    settings.emplace_back(&CheckBoxFor(controls, row.Box), true);
  settings.emplace_back(&controls.optFront, true);
  settings.emplace_back(&controls.optBack, true);

  pressGenerate();
  // EXPECT rather than ASSERT lets the loop go on, so one run names every setting that was left
  // open.
  for (const auto& setting : settings) {
    EXPECT_FALSE(setting.first->Enabled()) << setting.first->Name();
  }
  press("cmdReset");
  for (const auto& [control, freedByReset] : settings) {
    EXPECT_EQ(control->Enabled(), freedByReset) << control->Name();
  }
}

// Base of the remaining tests. The window is already open when a test body starts, so changes a
// body makes to the screen or the automation fake take effect only on what happens after opening.
class GenerateTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // Holds after a finished Generate and equally after one stopped by a check or run without a
  // browser object. Generate itself is disabled, while Copy and Reset are enabled.
  void expectLocked() {
    EXPECT_FALSE(control("cmdBuildcode").Enabled());
    EXPECT_TRUE(control("cmdCopycode").Enabled());
    EXPECT_TRUE(control("cmdReset").Enabled());
    for (const std::string& name : kLockedByGenerate) {
      EXPECT_FALSE(control(name).Enabled()) << name;
    }
    for (const char* name : {"txtTop", "txtLeft", "txtWidth", "txtHeight"}) {
      EXPECT_EQ(textBox(name).BackColor(), kButtonFace) << name;
    }
  }

  // Returns the values written to one member in the order of writing, each prefixed with its type.
  // The prefix keeps the text 300 apart from the number 300, and std::to_string gives a double six
  // decimals, so 184 reads "double 184.000000". An empty result means the member was never
  // written.
  std::vector<std::string> lengths(const std::string& member) {
    std::vector<std::string> written;
    for (const auto& write : demoBrowser().lengthWrites) {
      if (write.member != member) continue;
      if (const double* number = std::get_if<double>(&write.value)) {
        written.push_back("double " + std::to_string(*number));
      } else if (const auto* text = std::get_if<std::string>(&write.value)) {
        written.push_back("text " + *text);
      } else {
        // The last alternative is taken without a test; std::get throws if the variant ever holds
        // a further type, so a new one needs its own branch.
        written.push_back("int16 " + std::to_string(std::get<std::int16_t>(write.value)));
      }
    }
    return written;
  }
};

TEST_F(GenerateTest, DefaultsDriveTheDemoBrowserAndWriteBothTexts) {
  pressGenerate();
  EXPECT_THAT(demoBrowser().calls, ElementsAreArray(kDefaultDemoCalls));
  // Sizes and typed positions are handed over as the text of their boxes. Only Auto-Center writes
  // numbers, as the AutoCentre cases show.
  EXPECT_THAT(lengths("Width"), ElementsAre("text 300"));
  EXPECT_THAT(lengths("Height"), ElementsAre("text 400"));
  EXPECT_THAT(lengths("Top"), ElementsAre("text 100"));
  EXPECT_THAT(lengths("Left"), ElementsAre("text 100"));
  EXPECT_TRUE(demoBrowser().Visible());
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_THAT(messageBox.texts, IsEmpty());
  // The first request comes from opening the window, the second from Generate looking for a
  // running browser. Left unanswered, the second leads to no new object.
  EXPECT_THAT(automation.calls,
              ElementsAre("CreateObject InternetExplorer.Application", "GetObject IE.Application"));
  EXPECT_EQ(window->locationSetting(), "no");
  expectLocked();
}

// Emptied boxes get 300, 400, 100 and 100 back. The launch code equals the default one, so the
// refill must happen before the code is built.
TEST_F(GenerateTest, EmptySizeAndPositionBoxesAreRefilled) {
  for (const char* name : {"txtWidth", "txtHeight", "txtTop", "txtLeft"}) {
    textBox(name).setText("");
  }
  pressGenerate();
  EXPECT_EQ(textBox("txtWidth").Text(), "300");
  EXPECT_EQ(textBox("txtHeight").Text(), "400");
  EXPECT_EQ(textBox("txtTop").Text(), "100");
  EXPECT_EQ(textBox("txtLeft").Text(), "100");
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
}

TEST_F(GenerateTest, FullScreenSetsTheSizeThenFullScreenAndNoPosition) {
  checkBox("chkFullscreen").setValue(1);
  pressGenerate();
  // Compared with the default calls, "FullScreen true" stands where Top and Left were, after the
  // size and before the bars.
  EXPECT_THAT(demoBrowser().calls,
              ElementsAre("Application", "Visible true", "Navigate about:blank", "Width 300",
                          "Height 400", "FullScreen true", "MenuBar false", "ToolBar false",
                          "StatusBar false", "Resizable false", "Visible true"));
  EXPECT_THAT(textBox("txtHTML").Text(), HasSubstr("+ ',fullscreen';"));
}

// Auto-Center: the texts in the size boxes, the screen, and what reaches Top and Left. The size
// texts are converted half to even; the halves of the free screen are handed over as they are.
struct CentreCase {
  const char* name;
  const char* width;
  const char* height;
  // The bars are put first at the values the texts name, so that the texts stay as typed.
  int widthBar;
  int heightBar;
  double twipsPerPixelX;
  double twipsPerPixelY;
  std::vector<std::string> top;  // lengths written, empty when the conversion failed
  std::vector<std::string> left;
};

class AutoCentre : public GenerateTest, public ::testing::WithParamInterface<CentreCase> {};

// Top is half of the screen height less the popup height, Left the same with the widths: (768 -
// 400) / 2 = 184 and (1024 - 300) / 2 = 362. Odd sizes keep their half, (768 - 401) / 2 = 183.5.
// The text 401.5 becomes 402 first and gives 183. A size of 40000 exceeds 32767, the 16-bit limit,
// so its axis gets no write while the other axis is still set.
TEST_P(AutoCentre, HandsOverHalfTheFreeScreenAsANumber) {
  const CentreCase& c = GetParam();
  screen.widthPixels = 1024;
  screen.heightPixels = 768;
  screen.twipsPerPixelX = c.twipsPerPixelX;
  screen.twipsPerPixelY = c.twipsPerPixelY;
  form().scrollBar("UpDownWidth").setValue(c.widthBar);
  form().scrollBar("UpDownHeight").setValue(c.heightBar);
  textBox("txtWidth").setText(c.width);
  textBox("txtHeight").setText(c.height);
  // Moving a bar can rewrite its box. If the text were no longer the typed one, the expectations
  // below would test another size, so the test ends here.
  ASSERT_EQ(textBox("txtWidth").Text(), c.width);
  ASSERT_EQ(textBox("txtHeight").Text(), c.height);
  checkBox("chkAutocenter").setValue(1);
  pressGenerate();
  EXPECT_EQ(lengths("Top"), c.top);
  EXPECT_EQ(lengths("Left"), c.left);
  // The rounding serves the centring only. The size itself reaches the browser as typed, for
  // instance "text 300.5".
  EXPECT_THAT(lengths("Width"), ElementsAre(std::string("text ") + c.width));
  EXPECT_THAT(lengths("Height"), ElementsAre(std::string("text ") + c.height));
  // Top is set before Left, both after the size and before the bars.
  std::vector<std::string> position;
  // Height and MenuBar are kept as fences around the two position calls, and the value is cut off
  // so that only the order is compared.
  for (const std::string& call : demoBrowser().calls) {
    if (call.starts_with("Top ") || call.starts_with("Left ") || call.starts_with("Height ") ||
        call.starts_with("MenuBar ")) {
      position.push_back(call.substr(0, call.find(' ')));
    }
  }
  std::vector<std::string> expected = {"Height"};
  // An axis whose conversion failed drops out of the expected order. HeightBeyond16Bits, for
  // example, leaves Height, Left, MenuBar.
  if (!c.top.empty()) expected.push_back("Top");
  if (!c.left.empty()) expected.push_back("Left");
  expected.push_back("MenuBar");
  EXPECT_EQ(position, expected);
  // The launch code carries the sizes as typed and the word center, even when one axis could not
  // be converted. That failure shows no message either.
  EXPECT_THAT(textBox("txtLaunchcode").Text(),
              HasSubstr("','" + std::string(c.width) + "','" + c.height + "','center','front');"));
  EXPECT_THAT(messageBox.texts, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AutoCentre,
    ::testing::Values(
        CentreCase{
            "Even", "300", "400", 300, 400, 15, 15, {"double 184.000000"}, {"double 362.000000"}},
        CentreCase{
            "Odd", "301", "401", 301, 401, 15, 15, {"double 183.500000"}, {"double 361.500000"}},
        // 400.5 and 300.5 go down to the even 400 and 300; 401.5 and 301.5 up to 402 and 302.
        CentreCase{"HalvesDownToEven",
                   "300.5",
                   "400.5",
                   300,
                   400,
                   15,
                   15,
                   {"double 184.000000"},
                   {"double 362.000000"}},
        CentreCase{"HalvesUpToEven",
                   "301.5",
                   "401.5",
                   302,
                   402,
                   15,
                   15,
                   {"double 183.000000"},
                   {"double 361.000000"}},
        // Each axis in its own twips per pixel: 1024 by 768 pixels whatever the twips.
        CentreCase{"UnevenTwips",
                   "300",
                   "400",
                   300,
                   400,
                   12,
                   20,
                   {"double 184.000000"},
                   {"double 362.000000"}},
        CentreCase{
            "HeightBeyond16Bits", "300", "40000", 300, 400, 15, 15, {}, {"double 362.000000"}},
        // A width beyond 16 bits is a number the checks accept; 16 bits cannot hold it.
        CentreCase{
            "WidthBeyond16Bits", "40000", "400", 300, 400, 15, 15, {"double 184.000000"}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Choosing the back changes the generated texts but not the demonstration, whose calls stay equal
// to the default ones.
TEST_F(GenerateTest, InBackMakesNoFocusCallAndWritesBack) {
  form().optionButton("optBack").setValue(true);
  pressGenerate();
  EXPECT_THAT(demoBrowser().calls, ElementsAreArray(kDefaultDemoCalls));
  EXPECT_THAT(textBox("txtHTML").Text(),
              HasSubstr("if(infocus=='back'){tovaPopupWindow.blur();"
                        "tovaPopupWindow.location='http://';tovaPopupWindow.blur();}"));
  // The empty argument before 'back' is the place where Auto-Center writes 'center'.
  EXPECT_THAT(textBox("txtLaunchcode").Text(), HasSubstr("','','back');"));
}

// One feature box ticked alone: its keyword turns "yes" in the script, and only the four bars
// the demonstration window has reach it, each from its own box.
struct FeatureCase {
  // Name of the check box, which also serves as the test's name suffix, so a box can appear in
  // only one case.
  const char* box;
  const char* keyword;
  const char* browserCall;  // "" when the feature does not reach the demonstration window
};

class TickedFeature : public GenerateTest, public ::testing::WithParamInterface<FeatureCase> {};

// For chkMenubar the script must hold ",location=no,directories=no,menubar=yes,toolbar=no" and so
// on to dependent, and the browser must get "MenuBar true" with the other three bars false. For
// chkLocation all four bars stay false, and the choice shows in the script and in locationSetting.
TEST_P(TickedFeature, TurnsItsKeywordOnAndOnlyItsOwnBar) {
  const FeatureCase& c = GetParam();
  checkBox(c.box).setValue(1);
  pressGenerate();
  std::string features;
  // The keywords are listed in the order the script writes them, because the whole run is matched
  // as one piece up to its closing quote.
  for (const char* keyword : {"location", "directories", "menubar", "toolbar", "status",
                              "scrollbars", "resizable", "dependent"}) {
    // One side is made a std::string so that the characters are compared; two plain char pointers
    // would be compared by address.
    features += std::string(",") + keyword + (keyword == std::string(c.keyword) ? "=yes" : "=no");
  }
  EXPECT_THAT(textBox("txtHTML").Text(), HasSubstr(features + "';"));
  std::vector<std::string> bars;
  for (const char* member : {"MenuBar", "ToolBar", "StatusBar", "Resizable"}) {
    bars.push_back(std::string(member) +
                   (member == std::string(c.browserCall) ? " true" : " false"));
  }
  std::vector<std::string> expected = kDefaultDemoCalls;
  // Overwrites the four bar entries in place. In the list of twelve, end() - 5 is index 7,
  // "MenuBar false", so indexes 7 to 10 are replaced and the closing "Visible true" at 11 stays.
  std::copy(bars.begin(), bars.end(), expected.end() - 5);
  EXPECT_EQ(demoBrowser().calls, expected);
  EXPECT_EQ(window->locationSetting(), c.keyword == std::string("location") ? "yes" : "no");
}

INSTANTIATE_TEST_SUITE_P(Boxes, TickedFeature,
                         ::testing::Values(FeatureCase{"chkLocation", "location", ""},
                                           FeatureCase{"chkDirectories", "directories", ""},
                                           FeatureCase{"chkMenubar", "menubar", "MenuBar"},
                                           FeatureCase{"chkToolbar", "toolbar", "ToolBar"},
                                           FeatureCase{"chkStatusbar", "status", "StatusBar"},
                                           FeatureCase{"chkScrollbar", "scrollbars", ""},
                                           FeatureCase{"chkResizable", "resizable", "Resizable"},
                                           FeatureCase{"chkDependent", "dependent", ""}),
                         [](const auto& testInfo) { return std::string(testInfo.param.box); });

// Shared by the three cases with a reserved window name, which must all show the same message.
constexpr const char* kTargetName =
    "Window names cannot be _self, _parent or _top: the link would open no popup and replace "
    "your page or its frame.";

// A check that stops Generate: the names typed, the one message, and the window-name box after
// the stop (trimmed from check 4 on).
struct FailingCheck {
  const char* name;
  const char* functionName;
  const char* windowName;
  const char* message;
  const char* windowNameAfter;
};

class FailingCheckTest : public GenerateTest, public ::testing::WithParamInterface<FailingCheck> {};

// Width and Left are emptied first so that the refill can be seen: both boxes are filled again
// although the check stops the run, so the refill comes before the checks. Both output boxes keep
// the texts they had on opening, and the browser gets no call.
TEST_P(FailingCheckTest, StopsAfterItsMessageWithTheWindowLocked) {
  textBox("txtFunctionname").setText(GetParam().functionName);
  textBox("txtPopupname").setText(GetParam().windowName);
  textBox("txtWidth").setText("");
  textBox("txtLeft").setText("");
  pressGenerate();
  // Exactly one message is allowed, so the first failing check ends the run and later checks do
  // not speak.
  EXPECT_THAT(messageBox.texts, ElementsAre(GetParam().message));
  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), "Launch code that will be used to trigger popup.");
  EXPECT_THAT(demoBrowser().calls, IsEmpty());
  EXPECT_THAT(automation.calls, ElementsAre("CreateObject InternetExplorer.Application"))
      << "no request for a running browser after a stop";
  EXPECT_EQ(textBox("txtPopupname").Text(), GetParam().windowNameAfter);
  EXPECT_EQ(textBox("txtWidth").Text(), "300") << "the refill stays";
  EXPECT_EQ(textBox("txtLeft").Text(), "100") << "the refill stays";
  expectLocked();
}

// The function-name cases leave " tovaWindow " with its spaces, as they stop before the trimming.
// The later cases show the trimmed name: "  tova Window " fails only for its inner space, and "
// _self " is refused once its outer spaces are gone. "_Top" is refused too, so the comparison
// ignores case, while the box keeps the capitals typed.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailingCheckTest,
    ::testing::Values(
        FailingCheck{"EmptyFunctionName", "", " tovaWindow ",
                     "You must provide a function name of atleast one character", " tovaWindow "},
        FailingCheck{"RefusedCharInFunctionName", "tova,Popup", " tovaWindow ",
                     "Function names cannot contain special characters.", " tovaWindow "},
        FailingCheck{"SpaceInWindowName", "tovaPopup", "  tova Window ",
                     "Window names cannot contain spaces.", "tova Window"},
        FailingCheck{"RefusedCharInWindowName", "tovaPopup", " tova'Window",
                     "Window names cannot contain special characters.", "tova'Window"},
        FailingCheck{"SelfAsWindowName", "tovaPopup", " _self ", kTargetName, "_self"},
        FailingCheck{"ParentAsWindowName", "tovaPopup", "_parent", kTargetName, "_parent"},
        FailingCheck{"TopAsWindowName", "tovaPopup", "_Top", kTargetName, "_Top"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Unlike the failing checks, this message does not stop the run: the launch code is still written,
// with '' as its second argument.
TEST_F(GenerateTest, EmptyWindowNameOnlyWarns) {
  textBox("txtPopupname").setText("");
  pressGenerate();
  EXPECT_THAT(messageBox.texts,
              ElementsAre("A window name is optional, but windows without names will open "
                          "multiple instances when a link is re-clicked."));
  EXPECT_THAT(textBox("txtLaunchcode").Text(), HasSubstr("('http://','','300',"));
}

// The trimmed name goes back into the box and is also the one used in the launch code, which
// therefore equals the default link.
TEST_F(GenerateTest, WindowNameIsTrimmedInItsBox) {
  textBox("txtPopupname").setText("  tovaWindow  ");
  pressGenerate();
  EXPECT_EQ(textBox("txtPopupname").Text(), "tovaWindow");
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
}

// Calls to a browser the user has closed may fail, yet that failure neither raises a message nor
// keeps the texts from being written.
TEST_F(GenerateTest, ClosedDemoBrowserStillGetsBothTextsWrittenSilently) {
  demoBrowser().close();
  pressGenerate();
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_THAT(messageBox.texts, IsEmpty());
  expectLocked();
}

TEST_F(GenerateTest, NoLaunchMarkFallsBackToTheStandardLink) {
  form().menuItem("mnuStandardLink").setChecked(false);
  // A caption that disagrees with the fallback makes the rewrite visible. The fallback writes
  // "Current Method : LINK" with a space before the colon, unlike the caption the window opens
  // with.
  form().label("lblCurrentmethod").setCaption("Current Method : UNLOAD");
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_TRUE(form().menuItem("mnuStandardLink").Checked());
  EXPECT_EQ(form().label("lblCurrentmethod").Caption(), "Current Method : LINK");
}

// The mark is set directly, without a menu click, so the label still says LINK while the launch
// code uses onLoad. Generate goes by the mark and updates the label only when it finds no mark.
TEST_F(GenerateTest, MarkedLaunchModeLeavesMenuAndLabelAlone) {
  form().menuItem("mnuStandardLink").setChecked(false);
  form().menuItem("mnuOnLoad").setChecked(true);
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(),
            "<body onLoad=\"tovaPopup('http://','tovaWindow','300','400','','front');\">");
  EXPECT_FALSE(form().menuItem("mnuStandardLink").Checked());
  EXPECT_EQ(form().label("lblCurrentmethod").Caption(), "Current Method: LINK");
}

// The running browser is announced after opening, so created[0] belongs to opening and created[1]
// to Generate. The whole demonstration goes to the second object, and the first gets no call at
// all.
TEST_F(GenerateTest, RunningBrowserMakesAFreshDemoBrowser) {
  auto running = std::make_shared<fakes::FakeBrowserObject>();
  automation.answerGetObject(running);
  pressGenerate();
  EXPECT_TRUE(window->browserRunning());
  // The size is asserted because the next lines index the list, and a missing second object would
  // make that an out-of-range access.
  ASSERT_EQ(automation.created.size(), 2u);
  EXPECT_THAT(automation.created[0]->calls, IsEmpty());
  EXPECT_THAT(automation.created[1]->calls, ElementsAreArray(kDefaultDemoCalls));
}

TEST_F(GenerateTest, RunningBrowserWithoutANewObjectKeepsTheOldOne) {
  automation.answerGetObject(std::make_shared<fakes::FakeBrowserObject>());
  // Set after opening, so the first object exists and only the request made by Generate fails.
  // createCount counts attempts and reaches 2, while created holds the one object that was handed
  // out.
  automation.failCreateObject();
  pressGenerate();
  EXPECT_TRUE(window->browserRunning());
  EXPECT_EQ(automation.createCount(), 2);
  ASSERT_EQ(automation.created.size(), 1u);
  EXPECT_EQ(window->demoBrowser(), automation.created[0]);
  EXPECT_THAT(demoBrowser().calls, ElementsAreArray(kDefaultDemoCalls));
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
}

TEST_F(GenerateTest, NoBrowserObjectAtAllStillWritesBothTextsSilently) {
  automation.failCreateObject();
  // SetUp has already opened a window that holds an object. It is dropped and opened anew so that
  // the first request fails as well.
  window.reset();
  open();
  // Without this condition the test would only repeat the default case, so it ends here if an
  // object was obtained after all.
  ASSERT_EQ(window->demoBrowser(), nullptr);
  pressGenerate();
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_THAT(messageBox.texts, IsEmpty());
  expectLocked();
}

}  // namespace
}  // namespace brisklet::windows::generator
