/*
 * Supplies the instruction text that tests compare with what the window shows. The lines live in
 * one list, and the full text is joined from that list on each call, so a wording change is made
 * in one place and reaches both forms. Neither function calls the code under test.
 */
#include "expected_instructions.h"

namespace brisklet::windows::generator {

const std::vector<std::string>& ExpectedInstructionLines() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Adjacent literals with no comma between them join into one element, so a comma added or lost
  // changes the number of lines. The empty string is a line of its own.
  static const std::vector<std::string> kLines = {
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
  return kLines;
}

std::string ExpectedInstructions() {
  std::string text;
  // The last line gets its CR LF as well, so the text ends in a line break.
  for (const std::string& line : ExpectedInstructionLines()) text += line + "\r\n";
  return text;
}

}  // namespace brisklet::windows::generator
