#include "generator/popup_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer_defaults.h"
#include "generator/builtin_texts.h"

namespace brisklet::generator {
namespace {

using fakes::designerDefaults;

// Cuts at CR LF pairs only, so a lone CR or LF stays inside its line. The text after the last
// break is pushed even when it is empty: "a\r\n" gives "a" and "", and an empty script gives one
// empty line.
std::vector<std::string> splitLines(const std::string& script) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = script.find("\r\n", start);
    // On the last line end is npos, and substr cuts the oversized count down to what is left.
    lines.push_back(script.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

// One output line although it is written as several literals: no break separates the closing brace
// from settings=. The values are all "no" because of the designer defaults together with "no" as
// the location argument.
const std::string kDefaultLine18 =
    "else if((pos!='center' && pos!='random') || pos==null){LeftPosition=100;TopPosition=100;}"
    "settings='width='+ w + ',height='+ h + ',top=' + TopPosition + ',left=' + LeftPosition + "
    "',location=no,directories=no,menubar=no,toolbar=no,status=no,scrollbars=no,resizable=no,"
    "dependent=no';";

// The 22 CR LF pairs here make 23 lines. A line added or removed shifts the indexes that the tests
// below use.
std::string defaultScript() {
  return "<script language='javascript'>\r\n"
         "<!--\r\n"
         "/********************************************\r\n"
         "AUTHOR:" +
         std::string(kAuthorCredit) +
         "\r\n"
         "URL:" +
         std::string(kSiteAddress) +
         "\r\n"
         "\r\n"
         "Download your FREE CGI/Perl Scripts today!\r\n"
         "( " +
         std::string(kSiteAddress) +
         "/scripts.htm )\r\n"
         "****************************************************/\r\n"
         " var tovaPopupWindow=null;\r\n"
         "function tovaPopup(mypage,myname,w,h,pos,infocus){\r\n"
         "if(pos=='random'){\r\n"
         "LeftPosition=(screen.width)?Math.floor(Math.random()*(screen.width-w)):100;\r\n"
         "TopPosition=(screen.height)?Math.floor(Math.random()*((screen.height-h)-75)):100;}\r\n"
         "if(pos=='center'){\r\n"
         "LeftPosition=(screen.width)?(screen.width-w)/2:100;\r\n"
         "TopPosition=(screen.height)?(screen.height-h)/2:100;}\r\n" +
         kDefaultLine18 +
         "\r\n"
         "tovaPopupWindow=window.open('',myname,settings);\r\n"
         "if(infocus=='front'){tovaPopupWindow.focus();tovaPopupWindow.location='http://';}\r\n"
         "}\r\n"
         "//-->\r\n"
         "</script>";
}

// Compares the whole string, so one changed space fails it. The tests that use defaultScript() as
// their baseline lean on this one.
TEST(PopupScript, DesignerDefaultsGiveTheDefaultScriptToTheCharacter) {
  EXPECT_EQ(BuildPopupScript(designerDefaults(), "no"), defaultScript());
}

TEST(PopupScript, HasTwentyThreeLinesAndNoLineBreakBeforeTheFirstOrAfterTheLast) {
  const std::string script = BuildPopupScript(designerDefaults(), "no");
  // A break after the closing tag would give a 24th, empty element.
  EXPECT_EQ(splitLines(script).size(), 23u);
  EXPECT_TRUE(script.starts_with("<script language='javascript'>\r\n<!--"));
  EXPECT_TRUE(script.ends_with("//-->\r\n</script>"));
}

TEST(PopupScript, EveryLineBreakIsCrLf) {
  const std::string script = BuildPopupScript(designerDefaults(), "no");
  // The first check finds a CR without its LF, the second an LF without its CR. At the last
  // character substr returns just that one, so a script ending in a bare CR fails.
  for (std::string::size_type i = 0; i < script.size(); ++i) {
    if (script[i] == '\r') {
      EXPECT_EQ(script.substr(i, 2), "\r\n") << "at " << i;
    }
    if (script[i] == '\n') {
      EXPECT_EQ(script[i - 1], '\r') << "at " << i;
    }
    EXPECT_NE(script[i], '\t') << "at " << i;
  }
}

TEST(PopupScript, FullScreenInBackChangesOnlyLines18And20) {
  PopupSettings settings = designerDefaults();
  settings.UseFullScreen = true;
  settings.FocusFront = false;
  const std::vector<std::string> expected = splitLines(defaultScript());
  const std::vector<std::string> actual = splitLines(BuildPopupScript(settings, "no"));
  // Must stop the test on a mismatch, since the loop indexes expected by the length of actual.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (line == 18) {
      EXPECT_EQ(actual[i],
                "else if((pos!='center' && pos!='random') || "
                "pos==null){LeftPosition=100;TopPosition=100;}settings='width='+ w + ',height='+ "
                "h + ',top=' + TopPosition + ',left=' + LeftPosition + ',fullscreen';");
    } else if (line == 20) {
      EXPECT_EQ(actual[i],
                "if(infocus=='back'){tovaPopupWindow.blur();tovaPopupWindow.location='http://';"
                "tovaPopupWindow.blur();}");
    } else {
      EXPECT_EQ(actual[i], expected[i]) << "line " << line;
    }
  }
}

// All eight values are equal, so the order of the members in WindowFeatures plays no part here.
PopupSettings withEveryFeatureTicked() {
  PopupSettings settings = designerDefaults();
  settings.Features = {true, true, true, true, true, true, true, true};
  return settings;
}

TEST(PopupScript, EveryFeatureTickedWritesYesForEach) {
  // The location value comes from the second argument and not from its box, so "yes" is passed
  // along with the ticks.
  const std::string line18 = splitLines(BuildPopupScript(withEveryFeatureTicked(), "yes"))[17];
  EXPECT_TRUE(line18.ends_with(
      "+ LeftPosition + ',location=yes,directories=yes,menubar=yes,toolbar=yes,status=yes,"
      "scrollbars=yes,resizable=yes,dependent=yes';"))
      << line18;
}

TEST(PopupScript, EachFeatureBoxSetsOnlyItsOwnValue) {
  // Location has no row because its box does not set the value. The last piece ends in a quote
  // where the others have a comma, as dependent closes the string.
  const std::vector<std::pair<bool WindowFeatures::*, std::string>> rows = {
      {&WindowFeatures::Directories, ",directories=yes,"},
      {&WindowFeatures::Menubar, ",menubar=yes,"},
      {&WindowFeatures::Toolbar, ",toolbar=yes,"},
      {&WindowFeatures::Status, ",status=yes,"},
      {&WindowFeatures::Scrollbars, ",scrollbars=yes,"},
      {&WindowFeatures::Resizable, ",resizable=yes,"},
      {&WindowFeatures::Dependent, ",dependent=yes'"},
  };
  for (const auto& [flag, piece] : rows) {
    // Fresh defaults in each round keep the ticks from adding up.
    PopupSettings settings = designerDefaults();
    settings.Features.*flag = true;
    const std::string line18 = splitLines(BuildPopupScript(settings, "no"))[17];
    EXPECT_NE(line18.find(piece), std::string::npos) << piece;
    // The first and the last "=yes" at the same position means there is exactly one.
    EXPECT_EQ(line18.find("=yes"), line18.rfind("=yes")) << line18;
  }
}

TEST(PopupScript, LocationValueIsTheWindowsLocationSetting) {
  PopupSettings settings = designerDefaults();
  settings.Features.Location = false;
  const std::string line18 = splitLines(BuildPopupScript(settings, "yes"))[17];
  EXPECT_NE(line18.find("',location=yes,directories=no,"), std::string::npos) << line18;
}

TEST(PopupScript, FullScreenIgnoresTheFeatureBoxes) {
  PopupSettings plain = designerDefaults();
  plain.UseFullScreen = true;
  PopupSettings ticked = withEveryFeatureTicked();
  ticked.UseFullScreen = true;
  // The location arguments differ as well, so equality shows that neither they nor the boxes reach
  // a full-screen script.
  EXPECT_EQ(BuildPopupScript(ticked, "yes"), BuildPopupScript(plain, "no"));
}

// The script picks its branch from the pos argument when it runs, so UseRandom leaves the text
// alone. The left and top texts are copied as typed, even "abc".
TEST(PopupScript, PositionBranchesAreAlwaysWrittenAndOnlyLeftAndTopVary) {
  PopupSettings settings = designerDefaults();
  settings.UseRandom = true;
  settings.LeftText = "-5";
  settings.TopText = "abc";
  const std::vector<std::string> lines = splitLines(BuildPopupScript(settings, "no"));
  const std::vector<std::string> expected = splitLines(defaultScript());
  for (int i = 11; i <= 16; ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_TRUE(
      lines[17].starts_with("else if((pos!='center' && pos!='random') || "
                            "pos==null){LeftPosition=-5;TopPosition=abc;}settings="))
      << lines[17];
}

TEST(PopupScript, TheAddressIsEscapedWhereItWouldEndTheStringOrTheScript) {
  PopupSettings settings = designerDefaults();
  settings.FunctionName = "my_popup2";
  // A raw quote or line break would end the string literal, and </script> would end the element
  // even inside a string. Each such character becomes a \x escape with its two-digit hex code, so
  // ' turns into \x27.
  settings.PopupUrl = "http://x.example/it's\"here</script>\r\n%27&amp;";
  const std::vector<std::string> lines = splitLines(BuildPopupScript(settings, "no"));
  // Still 23 lines: the CR LF inside the address did not become a real break.
  EXPECT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[9], " var my_popup2Window=null;");
  EXPECT_EQ(lines[10], "function my_popup2(mypage,myname,w,h,pos,infocus){");
  EXPECT_EQ(lines[18], "my_popup2Window=window.open('',myname,settings);");
  // In a script element percent signs and ampersands mean nothing: they stay as typed.
  EXPECT_EQ(lines[19],
            "if(infocus=='front'){my_popup2Window.focus();my_popup2Window.location="
            "'http://x.example/it\\x27s\\x22here\\x3C/script\\x3E\\x0D\\x0A%27&amp;';}");
}

// The function receives these values as myname, w, h and pos, so they belong to the call and not
// to its definition.
TEST(PopupScript, WindowNameSizeAndPositionModeStayOutOfTheScript) {
  PopupSettings settings = designerDefaults();
  settings.WindowName = "uniqueWindowName";
  settings.WidthText = "777";
  settings.HeightText = "888";
  settings.UseAutoCenter = true;
  EXPECT_EQ(BuildPopupScript(settings, "no"), defaultScript());
}

}  // namespace
}  // namespace brisklet::generator
