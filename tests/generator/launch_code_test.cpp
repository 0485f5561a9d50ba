/*
 * Checks the classic snippets that open the popup: a link, a button, or a body tag with a load or
 * unload handler. Each test starts from the designer defaults, changes a few fields and compares
 * the built text. The full markup of each mode is compared once; most other tests strip the link
 * around the call and look at its arguments alone.
 */
#include "generator/launch_code.h"

#include <gtest/gtest.h>

#include <string>

#include "designer_defaults.h"

namespace brisklet::generator {
namespace {

using fakes::designerDefaults;

struct SnippetCase {
  LaunchMode mode;
  std::string snippet;
};

class LaunchCodeOfDefaults : public ::testing::TestWithParam<SnippetCase> {};

TEST_P(LaunchCodeOfDefaults, IsTheDefaultSnippetOfItsMode) {
  PopupSettings settings = designerDefaults();
  settings.Mode = GetParam().mode;
  EXPECT_EQ(BuildLaunchCode(settings), GetParam().snippet);
}

// The modes differ only in their wrapper: the call inside has the same six arguments, in the order
// address, window name, width, height, position mode and focus. Top and left are not among them.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, LaunchCodeOfDefaults,
    ::testing::Values(
        SnippetCase{LaunchMode::StandardLink,
                    "<a href=\"javascript:tovaPopup('http://','tovaWindow','300','400','','front');"
                    "\">Click Here</a>"},
        SnippetCase{LaunchMode::ButtonClick,
                    "<input type='button'name='B1'value='Popup'onClick=\"tovaPopup('http://',"
                    "'tovaWindow','300','400','','front');\">"},
        SnippetCase{LaunchMode::OnLoad,
                    "<body onLoad=\"tovaPopup('http://','tovaWindow','300','400','','front');\">"},
        SnippetCase{
            LaunchMode::OnUnload,
            "<body onUnload=\"tovaPopup('http://','tovaWindow','300','400','','front');\">"}));

// The call inside the link form, for checking the arguments alone.
std::string launchCallOf(const PopupSettings& settings) {
  // Settings must keep the StandardLink mode, because the other snippets do not have this prefix
  // and suffix.
  const std::string link = BuildLaunchCode(settings);
  const std::string prefix = "<a href=\"javascript:";
  const std::string suffix = "\">Click Here</a>";
  EXPECT_TRUE(link.starts_with(prefix) && link.ends_with(suffix)) << link;
  return link.substr(prefix.size(), link.size() - prefix.size() - suffix.size());
}

TEST(LaunchCode, CarriesPositionAndFocusModes) {
  PopupSettings centredBack = designerDefaults();
  centredBack.UseAutoCenter = true;
  centredBack.FocusFront = false;
  EXPECT_EQ(launchCallOf(centredBack),
            "tovaPopup('http://','tovaWindow','300','400','center','back');");

  PopupSettings random = designerDefaults();
  random.UseRandom = true;
  EXPECT_EQ(launchCallOf(random),
            "tovaPopup('http://','tovaWindow','300','400','random','front');");
}

TEST(LaunchCode, EmptyWindowNameGivesTwoApostrophes) {
  PopupSettings settings = designerDefaults();
  settings.WindowName.clear();
  // The empty name keeps its place as '', otherwise the width would move into the second argument.
  EXPECT_EQ(launchCallOf(settings), "tovaPopup('http://','','300','400','','front');");
}

TEST(LaunchCode, TheAddressIsEscapedWhereItWouldEndTheAttributeOrBeDecoded) {
  PopupSettings settings = designerDefaults();
  settings.WidthText = "wide";  // the checks refuse it; the builder writes what it is given
  settings.HeightText = "40";
  // The quote becomes \x22 and the apostrophe \x27. The percent sign becomes \x25, so %27 turns
  // into \x2527 and is not decoded to an apostrophe when the javascript: address is run. An
  // ampersand that starts a character reference, as in &#39; or &amp;, becomes \x26, while the one
  // in &b=2 starts none and stays.
  settings.PopupUrl = "http://a.example/\"q'%27&#39;&amp;?a=1&b=2";
  EXPECT_EQ(launchCallOf(settings),
            "tovaPopup('http://a.example/\\x22q\\x27\\x2527\\x26#39;\\x26amp;?a=1&b=2',"
            "'tovaWindow','wide','40','','front');");
}

TEST(LaunchCode, FullScreenStillPassesSizeAndPosition) {
  PopupSettings random = designerDefaults();
  random.UseRandom = true;
  PopupSettings randomFullScreen = random;
  randomFullScreen.UseFullScreen = true;
  // Full screen leaves the random position mode in the call, so the two snippets are identical.
  EXPECT_EQ(BuildLaunchCode(randomFullScreen), BuildLaunchCode(random));

  PopupSettings centredFullScreen = designerDefaults();
  centredFullScreen.UseAutoCenter = true;
  centredFullScreen.UseFullScreen = true;
  // Centring is treated differently from random: with full screen on, 'center' is dropped and the
  // fifth argument is empty.
  EXPECT_EQ(launchCallOf(centredFullScreen),
            "tovaPopup('http://','tovaWindow','300','400','','front');");
}

TEST(LaunchCode, NeverHoldsALineBreak) {
  for (LaunchMode mode : {LaunchMode::StandardLink, LaunchMode::ButtonClick, LaunchMode::OnLoad,
                          LaunchMode::OnUnload}) {
    PopupSettings settings = designerDefaults();
    settings.Mode = mode;
    const std::string snippet = BuildLaunchCode(settings);
    EXPECT_EQ(snippet.find_first_of("\r\n"), std::string::npos) << snippet;
    // Together with the check above, this rules out a trailing line break as well as a snippet cut
    // off before its tag closes.
    EXPECT_TRUE(snippet.ends_with(">")) << snippet;
  }
}

}  // namespace
}  // namespace brisklet::generator
