#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "generator/builtin_texts.h"
#include "generator_window_fixture.h"
#include "windows/generator/instructions.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> kMenuItems = {"mnuOnLoad", "mnuUnload", "mnuStandardLink",
                                             "mnuButtonclick"};

class CommandsTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  std::vector<std::string> marked() {
    std::vector<std::string> names;
    for (const std::string& item : kMenuItems) {
      if (form().menuItem(item).Checked()) names.push_back(item);
    }
    return names;
  }
  std::string method() { return form().label("lblCurrentmethod").Caption(); }
  void pick(const std::string& item) {
    popupMenu.picks.push_back(item);
    window->txtLaunchfromLink_Click();
  }
};

// Picks in turn from the launch menu, and the marks and label after the last one.
struct MenuCase {
  const char* name;
  std::vector<std::string> picks;
  std::vector<std::string> marked;
  const char* label;
};

class LaunchMenu : public CommandsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(LaunchMenu, LeavesAtMostOneMark) {
  for (const std::string& item : GetParam().picks) pick(item);
  EXPECT_EQ(marked(), GetParam().marked);
  EXPECT_EQ(method(), GetParam().label);
  EXPECT_THAT(popupMenu.menusShown, ::testing::Each(std::string("mnuLaunch")));
}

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
        MenuCase{"Dismissed", {""}, {"mnuStandardLink"}, "Current Method: LINK"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, ButtonClickPickedFromTheMenuWritesTheButtonSnippet) {
  pick("mnuOnLoad");
  pick("mnuButtonclick");
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(),
            "<input type='button'name='B1'value='Popup'onClick=\"tovaPopup('http://',"
            "'tovaWindow','300','400','','front');\">");
}

TEST_F(CommandsTest, ClearedMarkFallsBackToTheLinkAtGenerate) {
  pick("mnuButtonclick");
  pick("mnuButtonclick");
  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  EXPECT_EQ(marked(), std::vector<std::string>{"mnuStandardLink"});
  EXPECT_EQ(method(), "Current Method : LINK");
}

TEST_F(CommandsTest, ClickOnTheLaunchSnippetSelectsAllOfItAndCopiesNothing) {
  pressGenerate();
  window->txtLaunchcode_Click();
  EXPECT_EQ(textBox("txtLaunchcode").SelText(), defaultLink());
  EXPECT_THAT(clipboard.texts, IsEmpty());
}

TEST_F(CommandsTest, GrabCodeCopiesExactlyTheScript) {
  pressGenerate();
  window->cmdCopyCode_Click();
  EXPECT_THAT(clipboard.texts, ElementsAre(workedExampleScript()));
  EXPECT_EQ(textBox("txtHTML").SelText(), workedExampleScript());
}

TEST_F(CommandsTest, GrabCodeTellsTheUserWhenTheClipboardRefuses) {
  pressGenerate();
  clipboard.failing = true;
  window->cmdCopyCode_Click();
  ASSERT_EQ(messageBox.texts.size(), 1u);
  EXPECT_THAT(messageBox.texts[0], ::testing::HasSubstr("could not be copied"));
  EXPECT_TRUE(control("cmdCopycode").Enabled());
}

// The eight size and position fields after Generate and Reset, by the mode box that was ticked.
struct ResetCase {
  const char* name;
  const char* ticked;  // "" for none
  bool sizeFieldsOpen;
  bool positionFieldsOpen;
};

class ResetAfterGenerate : public CommandsTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetAfterGenerate, UnlocksTheWindowForTheNextPopup) {
  if (*GetParam().ticked != '\0') checkBox(GetParam().ticked).setValue(1);
  pick("mnuOnLoad");
  pressGenerate();
  window->cmdReset_Click();

  EXPECT_EQ(textBox("txtHTML").Text(), BuildInstructions());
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
  for (const char* name :
       {"chkPopupsize", "chkFullscreen", "chkPosition", "chkAutocenter", "chkRandom"}) {
    EXPECT_EQ(checkBox(name).Value(), 0) << name;
  }
  for (const char* name : {"UpDownWidth", "UpDownHeight", "txtWidth", "txtHeight"}) {
    EXPECT_EQ(control(name).Enabled(), GetParam().sizeFieldsOpen) << name;
  }
  for (const char* name : {"UpDownTop", "UpDownLeft", "txtTop", "txtLeft"}) {
    EXPECT_EQ(control(name).Enabled(), GetParam().positionFieldsOpen) << name;
  }
  EXPECT_EQ(marked(), std::vector<std::string>{"mnuStandardLink"});
  EXPECT_EQ(method(), "Current Method : LINK");
}

INSTANTIATE_TEST_SUITE_P(Modes, ResetAfterGenerate,
                         ::testing::Values(ResetCase{"NoneTicked", "", false, false},
                                           ResetCase{"FullScreen", "chkFullscreen", true, true},
                                           ResetCase{"AutoCenter", "chkAutocenter", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, ResetKeepsWhatTheUserTyped) {
  textBox("txtFunctionname").setText("myPopup");
  textBox("txtPopupname").setText("myWindow");
  textBox("txtPopupURL").setText("https://example.org/");
  textBox("txtWidth").setText("320");
  textBox("txtTop").setText("40");
  checkBox("chkToolbar").setValue(1);
  form().optionButton("optBack").setValue(true);
  pressGenerate();
  window->cmdReset_Click();
  EXPECT_EQ(textBox("txtFunctionname").Text(), "myPopup");
  EXPECT_EQ(textBox("txtPopupname").Text(), "myWindow");
  EXPECT_EQ(textBox("txtPopupURL").Text(), "https://example.org/");
  EXPECT_EQ(textBox("txtWidth").Text(), "320");
  EXPECT_EQ(form().scrollBar("UpDownWidth").Value(), 320);
  EXPECT_EQ(textBox("txtTop").Text(), "40");
  EXPECT_EQ(checkBox("chkToolbar").Value(), 1);
  EXPECT_TRUE(form().optionButton("optBack").Value());
  EXPECT_EQ(checkBox("chkHints").Value(), 1);
}

TEST_F(CommandsTest, ResetHidesTheDemoBrowserOnceNoRunningBrowserIsFound) {
  pressGenerate();
  demoBrowser().calls.clear();
  window->cmdReset_Click();
  EXPECT_TRUE(window->browserRunning());
  EXPECT_THAT(demoBrowser().calls, ElementsAre("Application", "Visible false"));
  EXPECT_FALSE(demoBrowser().Visible());
}

TEST_F(CommandsTest, ResetAfterTheDemoWindowWasClosedIsSilent) {
  pressGenerate();
  demoBrowser().close();
  window->cmdReset_Click();
  EXPECT_THAT(messageBox.texts, IsEmpty());
  EXPECT_TRUE(control("cmdBuildcode").Enabled());
}

const std::vector<std::string> kSiteCalls = {
    "Application", "Visible false", "Navigate " + std::string(brisklet::generator::SiteAddress),
    "Width 420",   "Height 360",    "Visible true"};

TEST_F(CommandsTest, FirstVisitSiteShowsTheSiteInTheStartUpBrowser) {
  window->cmdVisitSite_Click();
  EXPECT_EQ(automation.created.size(), 1u);
  EXPECT_EQ(demoBrowser().calls, kSiteCalls);
  EXPECT_TRUE(window->browserRunning());
}

TEST_F(CommandsTest, LaterVisitSiteMakesAFreshBrowser) {
  window->cmdVisitSite_Click();
  window->cmdVisitSite_Click();
  ASSERT_EQ(automation.created.size(), 2u);
  EXPECT_EQ(automation.created[1]->calls, kSiteCalls);
  EXPECT_EQ(demoBrowser().calls, kSiteCalls) << "the first browser is left alone";
}

TEST_F(CommandsTest, VisitSiteAfterTheBrowserWasClosedShowsNothingAndSaysNothing) {
  demoBrowser().close();
  window->cmdVisitSite_Click();
  EXPECT_EQ(automation.created.size(), 1u);
  EXPECT_THAT(messageBox.texts, IsEmpty());
  EXPECT_TRUE(window->browserRunning());
}

int visibleWindowsNamed(const QString& name) {
  int count = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    count += top->objectName() == name && top->isVisible();
  }
  return count;
}

TEST_F(CommandsTest, CloseCodesTwiceOpensOneClosersWindow) {
  window->cmdCloseCodes_Click();
  window->cmdCloseCodes_Click();
  EXPECT_EQ(visibleWindowsNamed(QStringLiteral("Davuvirav")), 1);
  EXPECT_TRUE(form().IsVisible()) << "the generator window is not blocked or hidden";
}

TEST_F(CommandsTest, CloseEndsTheProgramWithoutUnloading) {
  window->cmdClose_Click();
  EXPECT_EQ(app.endCalls, 1);
  EXPECT_TRUE(form().IsLoaded());
  EXPECT_TRUE(tooltips.Destroys().empty()) << "no unload handler ran";
}

}  // namespace
}  // namespace brisklet::windows::generator
