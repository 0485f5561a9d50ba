/*
 * Checks the menu item that switches Generate from the classic script to the modern one. The tests
 * pick items through the launch menu, press Generate and read the two output boxes and the message
 * box. They show that the mark is independent of the launch method and survives a reset, and that
 * one method is refused in modern form.
 */
#include <string>

#include "generator/builtin_texts.h"
#include "generator_window_fixture.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The modern code is a checked item of the launch menu, apart from the four launch methods.
class ModernCodeChoice : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // The choice is queued before the press, because the menu opened by that press takes its answer
  // from the queue.
  void pick(const std::string& item) {
    popupMenu.picks.push_back(item);
    press("txtLaunchfromLink");
  }
  bool modernMarked() { return form().menuItem("mnuModernCode").Checked(); }
};

TEST_F(ModernCodeChoice, ToggleLeavesTheLaunchMethodAlone) {
  EXPECT_FALSE(modernMarked());
  pick("mnuButtonclick");
  pick("mnuModernCode");
  EXPECT_TRUE(modernMarked());
  EXPECT_TRUE(form().menuItem("mnuButtonclick").Checked());
  EXPECT_EQ(form().label("lblCurrentmethod").Caption(), "Current Method : BUTTON");
  pick("mnuOnLoad");  // choosing a method keeps the code's mark
  EXPECT_TRUE(modernMarked());
  // A second pick of the same item clears the mark, while the launch method stays at On Load.
  pick("mnuModernCode");
  EXPECT_FALSE(modernMarked());
  EXPECT_TRUE(form().menuItem("mnuOnLoad").Checked());
}

TEST_F(ModernCodeChoice, GenerateWritesTheModernScriptAndMarkup) {
  pick("mnuModernCode");
  pressGenerate();
  const std::string script = textBox("txtHTML").Text();
  EXPECT_THAT(script, StartsWith("<script nonce=\"NONCE\">\r\n// "));
  EXPECT_THAT(script, HasSubstr("  var key = 'tovaPopup';"));
  EXPECT_TRUE(script.ends_with("})();\r\n</script>"));
  EXPECT_THAT(textBox("txtLaunchcode").Text(),
              StartsWith("<a href=\"http://\" data-popup=\"tovaPopup\" "
                         "data-popup-window=\"tovaWindow\""));
  EXPECT_THAT(messageBox.texts, IsEmpty());
  EXPECT_TRUE(demoBrowser().Visible());  // the demonstration is the same for both
}

TEST_F(ModernCodeChoice, RefusesTheUnloadFormAndWritesNothing) {
  pick("mnuUnload");
  pick("mnuModernCode");
  // Read after the picks and before Generate, so the comparison below covers what Generate alone
  // does.
  const std::string before = textBox("txtHTML").Text();
  pressGenerate();
  EXPECT_THAT(messageBox.texts,
              ElementsAre("The modern code has no On UnLoad form: browsers open no window while "
                          "a page unloads. Choose Standard Link, Button Click or On Load."));
  EXPECT_EQ(textBox("txtHTML").Text(), before);
  EXPECT_FALSE(control("cmdBuildcode").Enabled());  // locked like any stopped Generate
  EXPECT_TRUE(control("cmdReset").Enabled());
}

// Generates without a pick first, which fixes the classic output as the default, then shows that
// the modern mark outlives the reset and still steers the next Generate.
TEST_F(ModernCodeChoice, ResetKeepsTheChoiceAndTheClassicCodeIsTheDefault) {
  pressGenerate();
  EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
  pick("mnuModernCode");
  press("cmdReset");
  EXPECT_TRUE(modernMarked());
  pressGenerate();
  EXPECT_THAT(textBox("txtLaunchcode").Text(), StartsWith("<a href=\"http://\" data-popup="));
}

}  // namespace
}  // namespace brisklet::windows::generator
