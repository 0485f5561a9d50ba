/*
 * Checks the instruction text that the window builds, first its shape and then its wording. The
 * text is cut at each CR LF, and the pieces are compared with the list kept for the tests.
 */
#include "windows/generator/instructions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "expected_instructions.h"

namespace brisklet::windows::generator {
namespace {

// Text after the last CR LF becomes a final piece, even when empty, so "a\r\nb\r\n" gives "a", "b"
// and "". Fourteen ended lines therefore give fifteen pieces.
std::vector<std::string> splitAtCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(Instructions, AreFourteenLinesEachEndingInCrLf) {
  const std::vector<std::string> lines = splitAtCrLf(BuildInstructions());
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines.back(), "") << "the last line ends in CR LF too";
  EXPECT_EQ(lines[2], "") << "line 3 is empty";
  // A lone CR or LF does not split the text, so it would remain inside a piece and be found here.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

TEST(Instructions, ReadWordForWord) {
  const std::vector<std::string> lines = splitAtCrLf(BuildInstructions());
  const std::vector<std::string>& expected = ExpectedInstructionLines();
  // Must stop the test on a mismatch, because the loop indexes both lists by the expected length.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(BuildInstructions(), ExpectedInstructions());
}

// The double spaces are part of the text; a reflowed line loses them first.
TEST(Instructions, KeepTheirDoubleSpaces) {
  const std::string text = BuildInstructions();
  for (const char* piece :
       {"above.  See", "area  of", "window.  To", "menu.  A", "automatic.  The", "mode.)  The",
        "browsers.  Code", "application.  They", "well.  Place"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece;
  }
}

}  // namespace
}  // namespace brisklet::windows::generator
