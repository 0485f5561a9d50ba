/*
 * Builds the strings the closers window shows and the code a user pastes into a popup's page. Most
 * functions return a fixed text; joinLines puts the longer ones together, and creditBlock is
 * shared by Banner and TimerScript so that both carry the same credit. The timer depends on an
 * order of calls: JudgeSeconds has to accept the answer before TimerScript or ModernCloserText is
 * given it, since neither checks it here.
 */
#include "generator/closer_texts.h"

#include <initializer_list>

#include "generator/builtin_texts.h"
#include "platform/conversions.h"

namespace brisklet::generator {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kRule = "// ***********************************************";

// Puts CR LF between the lines and none after the last, so a joined block can itself be one item
// of another call. An empty item gives a blank line, and an empty list gives an empty string.
std::string joinLines(std::initializer_list<std::string> lines) {
  std::string joined;
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) joined += kCrLf;
    joined += line;
    first = false;
  }
  return joined;
}

// The credit block shared by the banner and the timer script, without a line end after its
// last line.
std::string creditBlock() {
  const std::string site(brisklet::generator::kSiteAddress);
  return joinLines({
      std::string(kRule),
      "// AUTHOR: " + std::string(brisklet::generator::kAuthorCredit),
      "// URL: " + site,
      "",
      "// Download your FREE CGI/Perl Scripts today!",
      "// ( " + site + "/scripts.htm )",
      std::string(kRule),
  });
}

}  // namespace

// Built by appending: GCC 12 warns (-Wrestrict, wrongly) about the inlined copies of
// `" " + std::string` at -O3.
std::string Banner() {
  std::string banner = " ";
  banner += creditBlock();
  // creditBlock leaves its last line open, so the banner has to close it here.
  banner += kCrLf;
  return banner;
}

std::string ClearedInstruction() { return "Instructions :"; }

std::string LinkInstruction() {
  return "Instructions: Insert the following code between the <BODY> and </BODY> tags of the "
         "popup window. ";
}

std::string LinkSnippet() {
  return R"html(<a href="javascript:window.close()">Close Window</a>)html";
}

std::string ButtonInstruction() {
  return "Instructions: Insert the following code into the popup window where you want the "
         "link. ";
}

std::string ButtonSnippet() {
  return joinLines({
      "<form>",
      R"html(<input type="button" value="Close Window" onClick="window.close();">)html",
      "</form>",
  });
}

std::string ImageInstruction() {
  return "Instructions: Insert the following code between the <BODY> and </BODY> tag of the "
         "popup window. ";
}

std::string ImageSnippet() {
  return R"html(<a href="javascript:window.close()"><img border="0" src="imagename.gif"></a>)html";
}

std::string AnywhereInstruction() {
  return "Instructions: Insert the following code into the <BODY> tag of the popup window. Then "
         "all the user has to do is click anywhere on the screen to close the window. ";
}

std::string AnywhereSnippet() {
  return R"html(<body onBlur="self.close()" onClick="self.close()">)html";
}

std::string TimerInstruction() {
  // The adjacent literals merge into one line; the only line break in the label is the CR LF added
  // after "StayAlive.".
  return "Instructions : Step 1:Insert the following code between the <HEAD> and </HEAD> tags of "
         "the popup window. "
         "The length of time you want the window to remain "
         "open is set with the variable StayAlive." +
         std::string(kCrLf) +
         "Add the code present below Step 2 in the code window "
         "below to the <BODY> tag of the popup window.";
}

// The answer is pasted unquoted into a JavaScript assignment, so it must read as a number there.
// An answer of 5 gives "var StayAlive = 5;" and a delay of 5 * 1000 = 5000 milliseconds.
std::string TimerScript(std::string_view answer) {
  return joinLines({
      "<!-- STEP 1 -->",
      "<SCRIPT LANGUAGE='JAVASCRIPT' TYPE='TEXT/JAVASCRIPT'>",
      creditBlock(),
      "",
      "var StayAlive = " + std::string(answer) + "; // Number of seconds to keep window open",
      "function KillMe(){",
      "setTimeout('self.close()',StayAlive * 1000);",
      "}",
      "",
      "</SCRIPT>",
      "<!-- STEP 2 -->",
      R"html(<BODY onLoad="KillMe();self.focus()">)html",
  });
}

std::string_view NotPositiveMessage() { return "Please enter a value greater than zero"; }

std::string_view TooLongMessage() { return "Please enter a value not greater than 2147483"; }

SecondsVerdict JudgeSeconds(std::string_view answer) {
  // An empty answer is settled first, so its verdict does not hang on what IsNumeric says of it.
  if (answer.empty() || !platform::IsNumeric(answer)) return SecondsVerdict::NotANumber;
  const double seconds = platform::LeadingNumber(answer);
  // The limit itself is accepted: 2147483 seconds is 2147483000 milliseconds, under the signed
  // 32-bit maximum of 2147483647, while 2147484 seconds would exceed it.
  if (seconds > kLongestStaySeconds) return SecondsVerdict::TooLong;
  // Fractions such as 0.5 pass; zero and negative numbers fall through to NotPositive.
  if (seconds > 0) return SecondsVerdict::Accepted;
  return SecondsVerdict::NotPositive;
}

std::string ModernCloserText(ModernCloser closer, std::string_view seconds,
                             const ScriptPlacement& placement) {
  return BuildModernCloserMarkup(closer, seconds) + std::string(kCrLf) +
         BuildModernScriptElement(BuildModernCloserSource(), placement);
}

}  // namespace brisklet::generator
