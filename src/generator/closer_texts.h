#pragma once

#include <string>
#include <string_view>

#include "generator/modern_profile.h"

namespace brisklet::generator {

// The texts the closers window writes into its text area and instruction label. They are what
// the user pastes into a popup's page, so every character counts; lines end in CR LF.

// The text area's content when the window opens: seven lines, the first with a leading space,
// every line (the last too) ended by CR LF.
std::string Banner();

// What the instruction label shows once the checked box has been cleared.
std::string ClearedInstruction();

// Text link closing the popup.
std::string LinkInstruction();
std::string LinkSnippet();

// Form button closing the popup.
std::string ButtonInstruction();
std::string ButtonSnippet();

// Image link closing the popup.
std::string ImageInstruction();
std::string ImageSnippet();

// Body handlers that close the popup on any click or when it loses the focus.
std::string AnywhereInstruction();
std::string AnywhereSnippet();

// Two-step timer: a script for the head that closes the popup after `answer` seconds, and the
// body tag that starts it. The answer goes in exactly as the user typed it.
std::string TimerInstruction();
std::string TimerScript(std::string_view answer);

// Browsers hold a setTimeout delay in a signed 32-bit number of milliseconds and fire a longer
// one at once, which would close the popup as soon as it opens: the longest stay the timer
// takes, in seconds, and the timer's two refusals.
inline constexpr double kLongestStaySeconds = 2147483;
std::string_view NotPositiveMessage();
std::string_view TooLongMessage();

// What the closers do with a timer answer.
enum class SecondsVerdict {
  Accepted,     // the timer script is written
  NotANumber,   // the window does nothing at all (the command line calls it bad usage)
  NotPositive,  // the window says NotPositiveMessage()
  TooLong,      // more than a browser's setTimeout holds: the window says TooLongMessage()
};
SecondsVerdict JudgeSeconds(std::string_view answer);

// The modern closer's text: its markup, a line end, and the element that brings the closers'
// script in. For the timer, `seconds` is an answer JudgeSeconds accepted.
std::string ModernCloserText(ModernCloser closer, std::string_view seconds,
                             const ScriptPlacement& placement);

}  // namespace brisklet::generator
