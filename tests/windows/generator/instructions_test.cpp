#include "windows/generator/instructions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace brisklet::windows::generator {
namespace {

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
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

TEST(Instructions, ReadWordForWord) {
  const std::vector<std::string> expected = {
      "Configure the popup window with the options above.  See the mouse-over Hints for "
      "explanations of each option.",
      "Press the 'Build Code' button to create the code in this window.",
      "",
      "Use the 'Copy Code' button to copy the code to your clipboard.",
      "Then paste the entire <script> ... </script> into the <head> ... </head> of the html in "
      "the page that will launch the popup window.",
      "Launch code samples are shown in the bottom window.  To select the type of launch, click "
      "on 'Launch Mode?' and choose from the menu.  A 'Copy...' button is to the right.",
      "Copy link and mouseover launches directly into the body area  of the launch page.",
      "For onload and onunload launches, include the event in your <body> tag, as shown.",
      "Use the Reset button to clear the current code.",
      "IMPORTANT: Remember to *close* any open popup *before* you make new code.",
      "Controls and features are interactive and automatic.  The application will disable "
      "buttons, check boxes, and features as needed so that inappropriate selections cannot be "
      "made.",
      "Not all features and parameters work identically in all browsers. (Netscape, for "
      "instance, has no true fullscreen mode.)  The code generated creates the best over-all "
      "compromise for all browsers.  Code is cross-browser compatible; but always test on the "
      "platforms and browser versions on which you intend the code to be used.",
      "Check the box next to Hints to enable Help Tags and messages that will guide you in using "
      "this application.  They also provide a number of helpful coding tips and reminders, as "
      "well.  Place your mouse over labels and features to see the hints.",
      "Enabling the Hints also shows these instructions on each Reset.",
  };
  std::string text;
  for (const std::string& line : expected) text += line + "\r\n";
  EXPECT_EQ(BuildInstructions(), text);
}

}  // namespace
}  // namespace brisklet::windows::generator
