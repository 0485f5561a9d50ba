/*
 * Gives the hint text for a control's name from a fixed table. The table is built on the first
 * lookup and then only read, so later calls cost one search and there is nothing to set up
 * beforehand. The texts repeat the hints in the rows of PopupGeneratorDesign, so a change of
 * wording has to be made in both places to keep them alike.
 */
#include "windows/hints/hint_table.h"

#include <map>

#include "generator/builtin_texts.h"

namespace brisklet::windows::hints {
namespace {

// The host name of the site, as the hint names it: the address without its scheme.
std::string SiteHost() {
  const std::string_view address = generator::kSiteAddress;
  const auto schemeEnd = address.find("://");
  return std::string(schemeEnd == std::string_view::npos ? address : address.substr(schemeEnd + 3));
}

// The map sorts by key, so the order of the entries does not matter, but a key entered twice would
// keep only its first text. std::less<> lets find take a string_view directly, without making a
// std::string for each lookup.
std::map<std::string, std::string, std::less<>> BuildTable() {
  return {
      {"txtFunctionname",
       "Usually the default function \r\nname, if however more than one instance \r\nof the "
       "function is needed, change the name \r\nto prevent conflicts."},
      {"txtPopupname",
       "Specify the popup window name. If more \r\nthan one popup is on a page \r\nuse a "
       "different name for each."},
      {"txtPopupURL", "Specify the URL to show in the popup window. "},
      {"chkAutocenter", "Check to make popup automatically \r\ncenter on screen."},
      {"chkDependent", "Check to make popup window \r\ndependent. (Rarely Used)."},
      {"chkDirectories", "Check to show directories bar \r\nin popup window."},
      // What today's engines do with the two requests, as the engine check measures them.
      {"chkFullscreen",
       "Check to set fullscreen mode.\r\nToday's browsers ignore it: the popup "
       "\r\nopens at its size, as without it."},
      {"chkHints", "Check to enable mouse over hints \r\nand helper messages."},
      {"chkLocation", "Check to show location bar \r\nin popup window."},
      {"chkMenubar", "Check to show menu bar \r\nin popup window."},
      {"chkPopupsize", "Check to specify the size \r\nof the popup window."},
      {"chkPosition", "Check to specify popup window \r\nscreen position."},
      {"chkRandom", "Check to make popup randomly positioned \r\non screen."},
      {"chkResizable", "Check to make popup \r\nwindow resizable."},
      {"chkScrollbar",
       "Check to show scrollbars in popup window.\r\nThe demo popup will show scrollbars even "
       "when not selected \r\n However, it will function correctly on your site."},
      {"chkStatusbar", "Check to show status bar \r\nin popup window."},
      {"chkToolbar", "Check to show toolbar \r\nin popup window."},
      {"cmdAbout",
       "Click or press F1 to see the version, \r\nthe licence and the project's address."},
      {"cmdBuildcode", "Click to create code \r\nand launch popup window."},
      {"cmdClose", "Click to close application. "},
      {"cmdCloseCodes", "Click to see more cool web tricks to close a window."},
      {"cmdCopycode", "Copies the HTML code generated onto the clipboard."},
      {"cmdReset", "Click to return the application to defaults. "},
      {"cmdVisitSite", "Click to see more cool tricks for webmasters at " + SiteHost() + "."},
      {"optBack",
       "Click to put the popup window out of focus.\r\nToday's browsers ignore it: the popup "
       "\r\nopens in front of the page all the same."},
      {"optFront", "Click to put the popup window in focus."},
      {"txtHeight", "Set the height of the popup window."},
      {"txtHTML",
       "Code for the <script> appears here when 'Generate' \r\nis clicked. Paste this script "
       "within the <head></head> tags in your page."},
      {"txtLaunchcode", "Launch Code...."},
      {"txtLaunchfromLink", "Click to select launch mode type."},
      {"txtLeft", "Set distance from left side of screen."},
      {"txtTop", "Set distance from top of screen."},
      {"txtWidth", "Set the width of the popup window."},
  };
}

}  // namespace

std::string HintText(std::string_view name) {
  // A static local is initialised once, even if several threads make the first call together. If
  // building it throws, the next call tries again.
  static const auto table = BuildTable();
  const auto row = table.find(name);
  // Returns a copy, so the caller may keep or change it freely. "txtWidth" gives its sentence,
  // while "txtwidth" and "cmdCheck", which are not keys, give the empty text and no error.
  return row == table.end() ? std::string() : row->second;
}

}  // namespace brisklet::windows::hints
