#include "windows/closers/davuvirav_design.h"

#include <string>
#include <utility>

#include "generator/builtin_texts.h"
#include "windows/closers/closer_texts.h"

namespace brisklet::closers {
namespace {

using platform::ControlDesign;
using platform::FontDesign;
using platform::Kind;

const FontDesign kWindowFont{.name = "Arial", .size = 9.75};
// Frame1's font; its four check boxes take it over.
const FontDesign kFrame1Font{.name = "MS Sans Serif", .size = 8.25};
const FontDesign kSmallArial{.name = "Arial", .size = 8.25};
const FontDesign kCodeFont{.name = "Courier New", .size = 9.75};

const char kStartInstruction[] =
    "Instructions: Follow the instruction contained within the text area below. Remove the "
    "instructions after copying the code into your HTML document.";

}  // namespace

platform::FormDesign DavuviravDesign() {
  platform::FormDesign design;
  design.name = "Davuvirav";
  design.caption =
      "Tova Popup Generator - Popup Closers - By: " + std::string(generator::AuthorCredit);
  design.clientWidth = 8535;
  design.clientHeight = 6435;
  design.centred = false;
  design.sizable = true;
  design.font = kWindowFont;
  // chkCloseWindow belongs to the window, not to Frame1: it comes after the frame so that it
  // lies over the frame's first row and shows above it.
  design.controls = {
      platform::MakeControl("Frame1", Kind::Frame, "", {120, 120, 8295, 1095}, "", kFrame1Font),
      platform::MakeControl("chkCloseWindow", Kind::CheckBox, "", {240, 360, 2055, 255},
                            "Close Window Link"),
      platform::MakeControl("chkClosewindowbtn", Kind::CheckBox, "Frame1", {2880, 240, 2175, 255},
                            "Close Window Button", kFrame1Font),
      platform::MakeControl("chkCloseTimer", Kind::CheckBox, "Frame1", {6000, 240, 2175, 255},
                            "Close Window Timer", kFrame1Font),
      platform::MakeControl("chkWindowImage", Kind::CheckBox, "Frame1", {120, 600, 2535, 375},
                            "Image to close a Link", kFrame1Font),
      platform::MakeControl("chkWindowAnywhere", Kind::CheckBox, "Frame1", {2880, 600, 3255, 375},
                            "Click Anywhere to Close a Popup", kFrame1Font),
      platform::MakeControl("Frame2", Kind::Frame, "", {240, 1320, 8295, 1215}),
      platform::MakeControl("lblInstruction", Kind::Label, "Frame2", {120, 240, 8055, 855},
                            kStartInstruction),
      platform::MakeControl("cmdCopyCode1", Kind::CommandButton, "", {120, 2640, 1575, 375},
                            "Grab Text"),
      platform::MakeControl("Label1", Kind::Label, "", {2280, 2760, 3615, 255},
                            "Then use Control-C to paste into your document.", kSmallArial),
      platform::MakeControl("cmdCloseWindow", Kind::CommandButton, "", {6720, 2640, 1575, 375},
                            "Close Window"),
      platform::MakeControl("txtHTML1", Kind::TextBox, "", {0, 3120, 8415, 3375}, Banner(),
                            kCodeFont),
  };
  // txtHTML1, the last control, holds several lines under a vertical scroll bar.
  design.controls.back().multiLine = true;
  // The frames and the text area carry no caption that would name them to a screen reader.
  design.accessibleNames = {
      {"Frame1", "Kind of closer"},
      {"Frame2", "Instructions"},
      {"txtHTML1", "Snippet"},
  };
  return design;
}

}  // namespace brisklet::closers
