// The closers' timer script with any bytes as the user's answer: the answer goes in exactly as
// typed, in its one place, and the rest of the script does not move.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "generator/closer_texts.h"

namespace brisklet::fuzz {
namespace {

// The script for an empty answer serves as a frame: the script for the fuzzed answer must equal it
// with the answer spliced in, and single-line answers then get a line-by-line check.
constexpr std::string_view kAssignment = "var StayAlive = ";
constexpr std::string_view kAfterAnswer = "; // Number of seconds to keep window open";

void checkTimerScript(std::string_view answer) {
  const std::string script = generator::TimerScript(answer);
  const std::string frame = generator::TimerScript("");
  const std::size_t at = frame.find(kAssignment);
  Require(at != std::string::npos, "the script assigns StayAlive");
  // Just past the space after the equals sign, where the answer begins in the script.
  const std::size_t cut = at + kAssignment.size();

  // Comes first because it keeps cut + answer.size() within the script, so the substr calls below
  // cannot throw.
  Require(script.size() == frame.size() + answer.size(), "the answer adds only itself");
  Require(std::string_view(script).substr(0, cut) == std::string_view(frame).substr(0, cut),
          "the script before the answer is unchanged");
  Require(std::string_view(script).substr(cut, answer.size()) == answer,
          "the answer appears as typed");
  Require(
      std::string_view(script).substr(cut + answer.size()) == std::string_view(frame).substr(cut),
      "the script after the answer is unchanged");

  // An answer such as "1\r\n2" would itself add a line, making 19.
  if (HasLineBreak(answer)) return;
  const std::vector<std::string_view> lines = SplitCrLf(script);
  Require(lines.size() == 18, "the timer script has 18 lines when the answer has no line break");
  std::size_t assignments = 0;
  for (std::string_view line : lines) {
    Require(!HasLineBreak(line), "no stray CR or LF");
    // Comparing whole lines means an answer that quotes the assignment still counts once.
    if (line == std::string(kAssignment) + std::string(answer) + std::string(kAfterAnswer)) {
      ++assignments;
    }
  }
  Require(assignments == 1, "one line assigns the answer");
}

}  // namespace
}  // namespace brisklet::fuzz

// The explicit length keeps NUL bytes in the answer; empty input compares the frame with itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brisklet::fuzz::checkTimerScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
