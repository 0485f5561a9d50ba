/*
 * Holds the strings that the closers window's output is compared with, spelled out in full so that
 * a change of wording in the window shows up as a difference. Each way of closing a popup has its
 * instruction, and the fixed snippets stand beside theirs, while the timer's script comes from a
 * function because it depends on what was typed. Only the banner is assembled, from the rule line
 * and the generator's built-in author credit and site address.
 */
#pragma once

#include <string>

#include "generator/builtin_texts.h"

// The closers window's texts as the user must get them, written out character by character.
namespace brisklet::windows::closers::expected {

inline const std::string kAuthor(generator::kAuthorCredit);
inline const std::string kSite(generator::kSiteAddress);
// Two slashes, a space and 47 asterisks make 50 characters.
inline const std::string kRule = "// " + std::string(47, '*');

// Only the first rule has a space in front, so it is 51 characters long and the closing one 50.
// Every line ends in CR LF, the last included.
inline const std::string kBanner = " " + kRule + "\r\n" + "// AUTHOR: " + kAuthor + "\r\n" +
                                   "// URL: " + kSite + "\r\n" + "\r\n" +
                                   "// Download your FREE CGI/Perl Scripts today!\r\n" + "// ( " +
                                   kSite + "/scripts.htm )\r\n" + kRule + "\r\n";

inline const std::string kStartInstruction =
    "Instructions: Follow the instruction contained within the text area below. Remove the "
    "instructions after copying the code into your HTML document.";
// The space before the colon belongs to the text; kStartInstruction has none there.
inline const std::string kClearedInstruction = "Instructions :";

inline const std::string kLinkInstruction =
    "Instructions: Insert the following code between the <BODY> and </BODY> tags of the popup "
    "window. ";
inline const std::string kLinkSnippet = "<a href=\"javascript:window.close()\">Close Window</a>";

inline const std::string kButtonInstruction =
    "Instructions: Insert the following code into the popup window where you want the link. ";
inline const std::string kButtonSnippet =
    "<form>\r\n<input type=\"button\" value=\"Close Window\" "
    "onClick=\"window.close();\">\r\n</form>";

// Differs from kLinkInstruction only in "tag" for "tags", so the two cannot share a constant.
inline const std::string kImageInstruction =
    "Instructions: Insert the following code between the <BODY> and </BODY> tag of the popup "
    "window. ";
inline const std::string kImageSnippet =
    "<a href=\"javascript:window.close()\"><img border=\"0\" src=\"imagename.gif\"></a>";

inline const std::string kAnywhereInstruction =
    "Instructions: Insert the following code into the <BODY> tag of the popup window. Then all "
    "the user has to do is click anywhere on the screen to close the window. ";
inline const std::string kAnywhereSnippet =
    "<body onBlur=\"self.close()\" onClick=\"self.close()\">";

inline const std::string kTimerInstruction =
    "Instructions : Step 1:Insert the following code between the <HEAD> and </HEAD> tags of the "
    "popup window. The length of time you want the window to remain open is set with the "
    "variable StayAlive.\r\nAdd the code present below Step 2 in the code window below to the "
    "<BODY> tag of the popup window.";

// The timer script with the answer as typed.
std::string TimerScript(const std::string& typed);

}  // namespace brisklet::windows::closers::expected
