#include <string>
#include <variant>
#include <vector>

#include "generator_window_fixture.h"
#include "windows/generator/instructions.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::uint32_t kButtonFace = 0x8000000F;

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

class GenerateTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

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

  std::vector<std::string> lengths(const std::string& member) {
    std::vector<std::string> written;
    for (const auto& write : demoBrowser().lengthWrites) {
      if (write.member != member) continue;
      if (const double* number = std::get_if<double>(&write.value)) {
        written.push_back("double " + std::to_string(*number));
      } else if (const auto* text = std::get_if<std::string>(&write.value)) {
        written.push_back("text " + *text);
      } else {
        written.push_back("int16 " + std::to_string(std::get<std::int16_t>(write.value)));
      }
    }
    return written;
  }
};

TEST_F(GenerateTest, DefaultsDriveTheDemoBrowserAndWriteBothTexts) {
  pressGenerate();
  EXPECT_THAT(demoBrowser().calls, ElementsAreArray(kDefaultDemoCalls));
  EXPECT_THAT(lengths("Width"), ElementsAre("text 300"));
  EXPECT_THAT(lengths("Top"), ElementsAre("text 100"));
  EXPECT_TRUE(demoBrowser().Visible());
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_THAT(messageBox.texts, IsEmpty());
  EXPECT_THAT(automation.calls,
              ElementsAre("CreateObject InternetExplorer.Application", "GetObject IE.Application"));
  EXPECT_EQ(window->locationSetting(), "no");
  expectLocked();
}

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
  EXPECT_THAT(demoBrowser().calls,
              ElementsAre("Application", "Visible true", "Navigate about:blank", "Width 300",
                          "Height 400", "FullScreen true", "MenuBar false", "ToolBar false",
                          "StatusBar false", "Resizable false", "Visible true"));
  EXPECT_THAT(textBox("txtHTML").Text(), HasSubstr("+ ',fullscreen';"));
}

struct CentreCase {
  const char* width;
  const char* height;
  const char* top;
  const char* left;
};

class AutoCentre : public GenerateTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(AutoCentre, HandsOverHalfTheFreeScreenAsANumber) {
  screen.widthPixels = 1024;
  screen.heightPixels = 768;
  textBox("txtWidth").setText(GetParam().width);
  textBox("txtHeight").setText(GetParam().height);
  checkBox("chkAutocenter").setValue(1);
  pressGenerate();
  EXPECT_THAT(lengths("Top"), ElementsAre(std::string("double ") + GetParam().top));
  EXPECT_THAT(lengths("Left"), ElementsAre(std::string("double ") + GetParam().left));
  EXPECT_THAT(textBox("txtLaunchcode").Text(), HasSubstr("','center','front');"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutoCentre,
                         ::testing::Values(CentreCase{"300", "400", "184.000000", "362.000000"},
                                           CentreCase{"301", "401", "183.500000", "361.500000"}));

TEST_F(GenerateTest, AutoCentreWithLettersInHeightSetsOnlyLeft) {
  textBox("txtHeight").setText("tall");
  checkBox("chkAutocenter").setValue(1);
  pressGenerate();
  EXPECT_THAT(lengths("Top"), IsEmpty());
  EXPECT_THAT(lengths("Left"), ElementsAre("double 362.000000"));
  EXPECT_THAT(textBox("txtLaunchcode").Text(), HasSubstr("','300','tall','center',"));
}

TEST_F(GenerateTest, InBackMakesNoFocusCallAndWritesBack) {
  form().optionButton("optBack").setValue(true);
  pressGenerate();
  EXPECT_THAT(demoBrowser().calls, ElementsAreArray(kDefaultDemoCalls));
  EXPECT_THAT(textBox("txtHTML").Text(),
              HasSubstr("if(infocus=='back'){tovaPopupWindow.blur();"
                        "tovaPopupWindow.location='http://';tovaPopupWindow.blur();}"));
  EXPECT_THAT(textBox("txtLaunchcode").Text(), HasSubstr("','','back');"));
}

TEST_F(GenerateTest, TickedBarsReachTheDemoBrowser) {
  for (const char* name : {"chkMenubar", "chkToolbar", "chkStatusbar", "chkResizable"}) {
    checkBox(name).setValue(1);
  }
  pressGenerate();
  EXPECT_TRUE(demoBrowser().MenuBar());
  EXPECT_TRUE(demoBrowser().ToolBar());
  EXPECT_TRUE(demoBrowser().StatusBar());
  EXPECT_TRUE(demoBrowser().Resizable());
  EXPECT_THAT(textBox("txtHTML").Text(),
              HasSubstr(",location=no,directories=no,menubar=yes,toolbar=yes,status=yes,"
                        "scrollbars=no,resizable=yes,dependent=no';"));
}

struct FailingCheck {
  const char* name;
  const char* functionName;
  const char* windowName;
  const char* message;
};

class FailingCheckTest : public GenerateTest, public ::testing::WithParamInterface<FailingCheck> {};

TEST_P(FailingCheckTest, StopsAfterItsMessageWithTheWindowLocked) {
  textBox("txtFunctionname").setText(GetParam().functionName);
  textBox("txtPopupname").setText(GetParam().windowName);
  pressGenerate();
  EXPECT_THAT(messageBox.texts, ElementsAre(GetParam().message));
  EXPECT_EQ(textBox("txtHTML").Text(), BuildInstructions());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), "Launch code that will be used to trigger popup.");
  EXPECT_THAT(demoBrowser().calls, IsEmpty());
  expectLocked();
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FailingCheckTest,
    ::testing::Values(FailingCheck{"EmptyFunctionName", "", "tovaWindow",
                                   "You must provide a function name of atleast one character"},
                      FailingCheck{"SpecialCharInFunctionName", "tova,Popup", "tovaWindow",
                                   "Function names cannot contain special characters."},
                      FailingCheck{"SpaceInWindowName", "tovaPopup", "tova Window",
                                   "Window names cannot contain spaces."},
                      FailingCheck{"SpecialCharInWindowName", "tovaPopup", "tova'Window",
                                   "Window names cannot contain special characters."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerateTest, EmptyWindowNameOnlyWarns) {
  textBox("txtPopupname").setText("");
  pressGenerate();
  EXPECT_THAT(messageBox.texts,
              ElementsAre("A window name is optional, but windows without names will open "
                          "multiple instances when a link is re-clicked."));
  EXPECT_THAT(textBox("txtLaunchcode").Text(), HasSubstr("('http://','','300',"));
}

TEST_F(GenerateTest, WindowNameIsTrimmedInItsBox) {
  textBox("txtPopupname").setText("  tovaWindow  ");
  pressGenerate();
  EXPECT_EQ(textBox("txtPopupname").Text(), "tovaWindow");
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
}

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
  form().label("lblCurrentmethod").setCaption("Current Method : UNLOAD");
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_TRUE(form().menuItem("mnuStandardLink").Checked());
  EXPECT_EQ(form().label("lblCurrentmethod").Caption(), "Current Method : LINK");
}

TEST_F(GenerateTest, MarkedLaunchModeLeavesMenuAndLabelAlone) {
  form().menuItem("mnuStandardLink").setChecked(false);
  form().menuItem("mnuOnLoad").setChecked(true);
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(),
            "<body onLoad=\"tovaPopup('http://','tovaWindow','300','400','','front');\">");
  EXPECT_FALSE(form().menuItem("mnuStandardLink").Checked());
  EXPECT_EQ(form().label("lblCurrentmethod").Caption(), "Current Method: LINK");
}

TEST_F(GenerateTest, RunningBrowserMakesAFreshDemoBrowser) {
  auto running = std::make_shared<fakes::FakeBrowserObject>();
  automation.answerGetObject(running);
  pressGenerate();
  EXPECT_TRUE(window->browserRunning());
  ASSERT_EQ(automation.created.size(), 2u);
  EXPECT_THAT(automation.created[0]->calls, IsEmpty());
  EXPECT_THAT(automation.created[1]->calls, ElementsAreArray(kDefaultDemoCalls));
}

}  // namespace
}  // namespace brisklet::windows::generator
