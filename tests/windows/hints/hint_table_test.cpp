/*
 * Compares the hint texts of the generator window's design, character by character, with a table
 * written out here. Lookups go through a small helper that asks the hints code for the text under
 * a control name; no window or tip is created. Further tests pin the length of one long line and
 * show that a name without an exact match gives the empty string. A change of wording in the
 * design therefore needs the same change in the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "windows/generator/popup_generator_design.h"
#include "windows/hints/hints.h"

namespace brisklet::windows::hints {
namespace {

// Both pointers refer to string literals, so rows can be held and copied without owning anything.
struct Row {
  const char* name;
  const char* text;
};

// The hint of the generator window's control of that name, as its design gives it.
std::string HintText(std::string_view name) {
  // Built on the first call and kept for the rest of the run, so the many lookups share one
  // design.
  static const platform::FormDesign design = windows::generator::PopupGeneratorDesign();
  // The qualifier is needed: the helper of the same name hides the two-argument function from a
  // plain call.
  return hints::HintText(design, name);
}

// Every hint as the user reads it, CR LF where a line breaks.
const Row kRows[] = {
    {"txtFunctionname",
     "Usually the default function \r\n"
     "name, if however more than one instance \r\n"
     "of the function is needed, change the name \r\n"
     "to prevent conflicts."},
    {"txtPopupname",
     "Specify the popup window name. If more \r\n"
     "than one popup is on a page \r\n"
     "use a different name for each."},
    {"txtPopupURL", "Specify the URL to show in the popup window. "},
    {"chkAutocenter", "Check to make popup automatically \r\ncenter on screen."},
    {"chkDependent", "Check to make popup window \r\ndependent. (Rarely Used)."},
    {"chkDirectories", "Check to show directories bar \r\nin popup window."},
    {"chkFullscreen",
     "Check to set fullscreen mode.\r\n"
     "Today's browsers ignore it: the popup \r\n"
     "opens at its size, as without it."},
    {"chkHints", "Check to enable mouse over hints \r\nand helper messages."},
    {"chkLocation", "Check to show location bar \r\nin popup window."},
    {"chkMenubar", "Check to show menu bar \r\nin popup window."},
    {"chkPopupsize", "Check to specify the size \r\nof the popup window."},
    {"chkPosition", "Check to specify popup window \r\nscreen position."},
    {"chkRandom", "Check to make popup randomly positioned \r\non screen."},
    {"chkResizable", "Check to make popup \r\nwindow resizable."},
    {"chkScrollbar",
     "Check to show scrollbars in popup window.\r\n"
     "The demo popup will show scrollbars even when not selected \r\n"
     " However, it will function correctly on your site."},
    {"chkStatusbar", "Check to show status bar \r\nin popup window."},
    {"chkToolbar", "Check to show toolbar \r\nin popup window."},
    {"cmdBuildcode", "Click to create code \r\nand launch popup window."},
    {"cmdClose", "Click to close application. "},
    {"cmdCloseCodes", "Click to see more cool web tricks to close a window."},
    {"cmdCopycode", "Copies the HTML code generated onto the clipboard."},
    {"cmdReset", "Click to return the application to defaults. "},
    {"cmdVisitSite", "Click to see more cool tricks for webmasters at brisklet.example."},
    {"optBack",
     "Click to put the popup window out of focus.\r\n"
     "Today's browsers ignore it: the popup \r\n"
     "opens in front of the page all the same."},
    {"optFront", "Click to put the popup window in focus."},
    {"txtHeight", "Set the height of the popup window."},
    {"txtHTML",
     "Code for the <script> appears here when 'Generate' \r\n"
     "is clicked. Paste this script within the <head></head> tags in your page."},
    {"txtLaunchcode", "Launch Code...."},
    {"txtLaunchfromLink", "Click to select launch mode type."},
    {"txtLeft", "Set distance from left side of screen."},
    {"txtTop", "Set distance from top of screen."},
    {"txtWidth", "Set the width of the popup window."},
};

// The comparison covers blanks before a line break and at the end of a text, so "Click to close
// application. " without its last blank would fail. EXPECT lets the loop go on, and the name in
// the message tells which rows differ.
TEST(HintTable, EveryControlHasItsTextToTheCharacter) {
  for (const Row& row : kRows) {
    EXPECT_EQ(HintText(row.name), row.text) << row.name;
  }
}

TEST(HintTable, LongestLineIsTheSecondOfTheScriptBoxHint) {
  const std::string text = HintText("txtHTML");
  // Skips the two characters of CR LF. This hint has a single break, so the rest of the text is
  // exactly the second line.
  const std::string second = text.substr(text.find("\r\n") + 2);
  // The count leaves out the line break: 73 characters from "is clicked." to "your page.".
  EXPECT_EQ(second.size(), 73u);
}

// Covers names in the wrong case, names with a blank before or after, names that have no row in
// the table above, and the empty name. All give the same empty string, so a caller cannot tell an
// unknown name from a control without a hint.
TEST(HintTable, LookupIsExactAndCaseSensitive) {
  for (const char* name : {"txtfunctionname", "TXTHTML", "txtHtml", "chkhints", " txtTop",
                           "txtTop ", "Frame1", "UpDownWidth", "lblFunctionname", ""}) {
    // The quotes in the message make leading and trailing blanks visible when a case fails.
    EXPECT_EQ(HintText(name), "") << '"' << name << '"';
  }
}

}  // namespace
}  // namespace brisklet::windows::hints
