/*
 * Plays random actions against the generator window and checks each result against a small model
 * kept in the test. The model stores nothing: accepted() foretells from the name boxes whether
 * Generate will be refused, and expectedLaunchCode() rebuilds the launch code from what the
 * controls show. The test body draws an action, skips it when its control is locked, performs it,
 * compares the texts and then calls expectInvariants(). One seeded generator feeds every draw, so
 * the order of the draws is the test case.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>

#include "expected_instructions.h"
#include "generator/name_checks.h"
#include "generator/script_text.h"
#include "generator_window_fixture.h"

// A seeded run of thousands of random user actions on the generator window: ticks, typing,
// menu picks, Generate, Reset, Grab Code. After every one the window's rules must still hold.
namespace brisklet::windows::generator {
namespace {

constexpr int kCycles = 2000;
// A fixed seed brings a failing cycle up again on the next run. How the distributions use the
// generator is left to the standard library, so another library can give another sequence.
constexpr unsigned kSeed = 20240610;

constexpr std::array kBoxes = {"chkPopupsize", "chkFullscreen", "chkPosition",    "chkAutocenter",
                               "chkRandom",    "chkLocation",   "chkDirectories", "chkMenubar",
                               "chkToolbar",   "chkStatusbar",  "chkScrollbar",   "chkResizable",
                               "chkDependent"};
constexpr std::array kNameBoxes = {"txtFunctionname", "txtPopupname", "txtPopupURL"};
constexpr std::array kMenuItems = {"mnuStandardLink", "mnuButtonclick", "mnuOnLoad", "mnuUnload"};

// Pieces of script names first (a name that starts with a digit is still refused), then
// multi-byte text, blanks and refused characters; no line breaks.
constexpr std::size_t kSafePieces = 6;
// The count in the type must match the list: a shorter list would still compile and leave empty
// strings at the end.
const std::array<std::string, 15> kPieces = {
    "a",       "Z", "_", "7", "q", "Y", "\xC3\xA9", "\xE4\xB8\xAD",
    "http://", "-", " ", "@", "'", "/", ";"};

class SoakTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  // Mostly names the checks accept, now and then one with a blank or a refused character.
  std::string randomText() {
    // One draw in four may use every piece, up to index 14; the others stop at index 5, the last
    // of the name pieces.
    const bool anything = std::uniform_int_distribution(0, 3)(random) == 0;
    const std::size_t last = anything ? kPieces.size() - 1 : kSafePieces - 1;
    std::string text;
    // Only the wide draw can give an empty text: it takes 0 to 6 pieces, the narrow one 1 to 6.
    for (int n = std::uniform_int_distribution(anything ? 0 : 1, 6)(random); n > 0; --n) {
      text += kPieces[std::uniform_int_distribution<std::size_t>(0, last)(random)];
    }
    return text;
  }

  bool enabled(const char* name) { return control(name).Enabled(); }

  std::string expectedLaunchCode() {
    const bool randomPosition = checkBox("chkRandom").Value() != 0;
    // Full screen cancels centring, and a random position wins over both: with all three boxes
    // ticked the argument is 'random', with Autocenter and Fullscreen alone it is empty.
    const bool centred =
        checkBox("chkAutocenter").Value() != 0 && checkBox("chkFullscreen").Value() == 0;
    // The URL passes through SnippetStringText because it may hold quotes; the two names go in as
    // their boxes show them, since this is called only after a Generate that accepted() foretold.
    const std::string call = textBox("txtFunctionname").Text() + "('" +
                             brisklet::generator::SnippetStringText(textBox("txtPopupURL").Text()) +
                             "','" + textBox("txtPopupname").Text() + "','" +
                             textBox("txtWidth").Text() + "','" + textBox("txtHeight").Text() +
                             "','" +
                             (randomPosition ? "random"
                              : centred      ? "center"
                                             : "") +
                             "','front');";
    if (form().menuItem("mnuButtonclick").Checked()) {
      return "<input type='button'name='B1'value='Popup'onClick=\"" + call + "\">";
    }
    if (form().menuItem("mnuOnLoad").Checked()) return "<body onLoad=\"" + call + "\">";
    if (form().menuItem("mnuUnload").Checked()) return "<body onUnload=\"" + call + "\">";
    return "<a href=\"javascript:" + call + "\">Click Here</a>";
  }

  // The popup name is a copy because it is trimmed here. A name of blanks only becomes empty: the
  // first erase removes everything, and the second starts at npos + 1, which wraps to 0.
  static bool accepted(const std::string& name, std::string window) {
    window.erase(0, window.find_first_not_of(' '));
    window.erase(window.find_last_not_of(' ') + 1);
    return !name.empty() &&
           brisklet::generator::IsValidString(name, brisklet::generator::kInvalidNameChars) &&
           brisklet::generator::IsScriptName(name) && window.find(' ') == std::string::npos &&
           brisklet::generator::IsValidString(window, brisklet::generator::kInvalidNameChars) &&
           brisklet::generator::IsSnippetName(window);
  }

  void expectInvariants(int cycle, const std::string& action) {
    const std::string where = "cycle " + std::to_string(cycle) + " after " + action;
    // Either the options are open for a Generate, or there is code to grab and reset.
    EXPECT_NE(enabled("cmdBuildcode"), enabled("cmdCopycode")) << where;
    EXPECT_EQ(enabled("cmdCopycode"), enabled("cmdReset")) << where;
    // No mark at all is allowed; two would make the launch code depend on the order in which
    // expectedLaunchCode() asks.
    const auto marks = std::count_if(kMenuItems.begin(), kMenuItems.end(), [&](const char* item) {
      return form().menuItem(item).Checked();
    });
    EXPECT_LE(marks, 1) << where;
  }

  // Shared by the action picks and the texts, so one extra draw anywhere shifts the rest of the
  // run.
  std::mt19937 random{kSeed};
};

TEST_F(SoakTest, TwoThousandRandomActionsKeepTheWindowsRules) {
  std::uniform_int_distribution<int> pick(0, 6);
  int generated = 0, refused = 0, resets = 0, grabs = 0;
  // A pick whose control is locked does nothing and does not count as a cycle.
  for (int cycle = 0; cycle < kCycles && !HasFailure();) {
    std::string action;
    switch (pick(random)) {
      case 0:
      case 1: {
        const char* box =
            kBoxes[std::uniform_int_distribution<std::size_t>(0, kBoxes.size() - 1)(random)];
        // This continue belongs to the for loop, so it passes by both the increment and the
        // invariant check at the bottom.
        if (!enabled(box)) continue;
        action = std::string("click ") + box;
        checkBox(box).setValue(checkBox(box).Value() == 0 ? 1 : 0);
        break;
      }
      case 2: {
        const char* name = kNameBoxes[std::uniform_int_distribution<std::size_t>(
            0, kNameBoxes.size() - 1)(random)];
        if (!enabled(name)) continue;
        const std::string text = randomText();
        action = std::string("type into ") + name + ": " + text;
        textBox(name).setText(text);
        EXPECT_EQ(textBox(name).Text(), text) << action;
        break;
      }
      case 3: {
        switch (std::uniform_int_distribution(0, 3)(random)) {
          case 0:
            press("mnuStandardLink");
            break;
          case 1:
            press("mnuButtonclick");
            break;
          case 2:
            press("mnuOnLoad");
            break;
          default:
            press("mnuUnload");
            break;
        }
        action = "menu pick";
        break;
      }
      case 4: {
        if (!enabled("cmdBuildcode")) continue;
        const bool valid =
            accepted(textBox("txtFunctionname").Text(), textBox("txtPopupname").Text());
        const std::string before = textBox("txtHTML").Text();
        action = "Generate";
        pressGenerate();
        if (valid) {
          ++generated;
          const std::string script = textBox("txtHTML").Text();
          // The line count is the same whatever is ticked or typed, which holds only while no
          // piece in kPieces contains a line break.
          EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 22) << cycle;
          EXPECT_THAT(script, ::testing::HasSubstr("\r\n var " + textBox("txtFunctionname").Text() +
                                                   "Window=null;\r\n"))
              << cycle;
          EXPECT_EQ(textBox("txtLaunchcode").Text(), expectedLaunchCode()) << cycle;
        } else {
          ++refused;
          EXPECT_EQ(textBox("txtHTML").Text(), before) << "a refused Generate writes nothing";
        }
        break;
      }
      case 5: {
        if (!enabled("cmdReset")) continue;
        action = "Reset";
        ++resets;
        press("cmdReset");
        EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions()) << cycle;
        EXPECT_EQ(textBox("txtLaunchcode").Text(),
                  "Launch code used in launching page to trigger popup")
            << cycle;
        break;
      }
      default: {
        if (!enabled("cmdCopycode")) continue;
        action = "Grab Code";
        ++grabs;
        press("cmdCopycode");
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(clipboard.texts.empty());
        EXPECT_EQ(clipboard.texts.back(), textBox("txtHTML").Text()) << cycle;
        break;
      }
    }
    expectInvariants(cycle++, action);
  }
  // The seed gives every kind of outcome many times over.
  EXPECT_GT(generated, 50);
  // Each outcome must occur at least 51 times, so that a changed seed, pick or piece list cannot
  // quietly leave a branch untested.
  EXPECT_GT(refused, 50);
  EXPECT_GT(resets, 50);
  EXPECT_GT(grabs, 50);
}

}  // namespace
}  // namespace brisklet::windows::generator
