#include "windows/closers/davuvirav_design.h"

#include <string>
#include <utility>
#include <vector>

#include "generator/builtin_texts.h"
#include "generator/closer_texts.h"

namespace brisklet::windows::closers {
namespace {

using brisklet::generator::Banner;
using platform::CheckBoxRow;
using platform::CommandButtonRow;
using platform::ControlDesign;
using platform::FontDesign;
using platform::FrameRow;
using platform::LabelRow;
using platform::TextBoxRow;

const FontDesign kWindowFont{.name = "Arial", .size = 9.75};
// Frame1's font; its four check boxes take it over.
const FontDesign kFrame1Font{.name = "MS Sans Serif", .size = 8.25};
const FontDesign kSmallArial{.name = "Arial", .size = 8.25};
const FontDesign kCodeFont{.name = "Courier New", .size = 9.75};

const char kStartInstruction[] =
    "Instructions: Follow the instruction contained within the text area below. Remove the "
    "instructions after copying the code into your HTML document.";

// chkCloseWindow belongs to the window, not to Frame1: it comes after the frame so that it lies
// over the frame's first row and shows above it.
std::vector<ControlDesign> controls() {
  // The text area holds several lines under a vertical scroll bar.
  ControlDesign txtHTML1 = TextBoxRow("txtHTML1", "", {0, 3120, 8415, 3375}, Banner(), kCodeFont);
  txtHTML1.multiLine = true;
  txtHTML1.accessibleName = "Snippet";

  // The frames and the text area carry no caption that would name them to a screen reader.
  ControlDesign frame1 = FrameRow("Frame1", {120, 120, 8295, 1095}, kFrame1Font);
  frame1.accessibleName = "Kind of closer";
  ControlDesign frame2 = FrameRow("Frame2", {240, 1320, 8295, 1215});
  frame2.accessibleName = "Instructions";

  return {
      frame1,
      CheckBoxRow("chkCloseWindow", "", {240, 360, 2055, 255}, "Close Window Link"),
      CheckBoxRow("chkClosewindowbtn", "Frame1", {2880, 240, 2175, 255}, "Close Window Button",
                  kFrame1Font),
      CheckBoxRow("chkCloseTimer", "Frame1", {6000, 240, 2175, 255}, "Close Window Timer",
                  kFrame1Font),
      CheckBoxRow("chkWindowImage", "Frame1", {120, 600, 2535, 375}, "Image to close a Link",
                  kFrame1Font),
      CheckBoxRow("chkWindowAnywhere", "Frame1", {2880, 600, 3255, 375},
                  "Click Anywhere to Close a Popup", kFrame1Font),
      // Not in the original layout: in the free place under the timer, moving nothing else.
      // Ticked, the boxes write the strict-CSP closers, as the generator's Modern Code mark.
      CheckBoxRow("chkModernCode", "Frame1", {6000, 600, 2175, 375}, "Modern Code (strict CSP)",
                  kFrame1Font),
      frame2,
      LabelRow("lblInstruction", "Frame2", {120, 240, 8055, 855}, kStartInstruction),
      CommandButtonRow("cmdCopyCode1", {120, 2640, 1575, 375}, "Grab Text"),
      LabelRow("Label1", "", {2280, 2760, 3615, 255},
               "Then use Control-C to paste into your document.", kSmallArial),
      CommandButtonRow("cmdCloseWindow", {6720, 2640, 1575, 375}, "Close Window"),
      txtHTML1,
  };
}

}  // namespace

platform::FormDesign DavuviravDesign() {
  platform::FormDesign design;
  design.name = "Davuvirav";
  design.caption = "Tova Popup Generator - Popup Closers - By: " +
                   std::string(brisklet::generator::kAuthorCredit);
  design.clientWidth = 8535;
  design.clientHeight = 6435;
  design.centred = false;
  design.sizable = true;
  design.font = kWindowFont;
  design.controls = controls();
  return design;
}

}  // namespace brisklet::windows::closers
