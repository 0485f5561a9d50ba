/*
 * Builds the popup generator's window as plain data: PopupGeneratorForm fills in the window's own
 * settings and takes the control and menu lists, built afresh on each call. Small helpers turn one
 * row of the control list into a ControlDesign, fixing what its kind has in common here. Controls
 * name their container by text, and the hints are looked up by these same control names, so a
 * control renamed here alone loses its hint without an error.
 */
#include "windows/generator/popup_generator_form.h"

#include <cstdint>
#include <string>
#include <utility>

#include "generator/builtin_texts.h"
#include "windows/generator/accessible_names.h"

namespace brisklet::windows::generator {
namespace {

using platform::ControlDesign;
using platform::FontDesign;
using platform::Kind;
using platform::MenuDesign;

constexpr std::uint32_t kMenuColour = 0x80000004;
constexpr std::uint32_t kButtonFaceColour = 0x8000000F;

// Not the same as kDefaultFont: the Width, Height, Top and Left labels pass this unset font, while
// kDefaultFont becomes the font of the form itself.
const FontDesign kDefault{};
const FontDesign kDefaultFont{"Arial", 8, false, false};
const FontDesign kArial9{"Arial", 9, false, false};
const FontDesign kArial9Bold{"Arial", 9, true, false};
const FontDesign kArial975{"Arial", 9.75, false, false};
const FontDesign kArial975Bold{"Arial", 9.75, true, false};
const FontDesign kArial975Underlined{"Arial", 9.75, false, true};
const FontDesign kSansSerif975{"MS Sans Serif", 9.75, false, false};

// The empty container puts a frame straight on the window, so its rectangle is in window
// coordinates.
ControlDesign frame(std::string name, platform::Rect rect) {
  return platform::MakeControl(std::move(name), Kind::Frame, "", rect);
}

ControlDesign label(std::string name, std::string container, platform::Rect rect,
                    std::string caption, FontDesign font) {
  return platform::MakeControl(std::move(name), Kind::Label, std::move(container), rect,
                               std::move(caption), std::move(font));
}

// Check boxes get bold Arial 9 here; chkHints has its font replaced afterwards in controls().
ControlDesign checkBox(std::string name, std::string container, platform::Rect rect,
                       std::string caption) {
  return platform::MakeControl(std::move(name), Kind::CheckBox, std::move(container), rect,
                               std::move(caption), kArial9Bold);
}

ControlDesign textBox(std::string name, std::string container, platform::Rect rect,
                      std::string text) {
  return platform::MakeControl(std::move(name), Kind::TextBox, std::move(container), rect,
                               std::move(text));
}

// The size and position boxes start locked, borderless and in the menu colour.
ControlDesign lockedNumberBox(std::string name, std::string container, platform::Rect rect,
                              std::string text) {
  ControlDesign design = textBox(std::move(name), std::move(container), rect, std::move(text));
  design.enabled = false;
  design.backColor = kMenuColour;
  design.borderless = true;
  return design;
}

// The value has to repeat the text of the box beside it, such as 300 for UpDownWidth and "300" for
// txtWidth, as nothing here ties the two together.
ControlDesign spinner(std::string name, std::string container, platform::Rect rect, int value) {
  ControlDesign design =
      platform::MakeControl(std::move(name), Kind::ScrollBar, std::move(container), rect);
  design.enabled = false;
  design.value = value;
  design.min = 0;
  // The same limit as kSpinnerMax in popup_generator_design.h, written out as a number, so a
  // change to one needs the same change to the other.
  design.max = 4300;
  return design;
}

// Places the button in Frame4, so its rectangle is relative to that frame: optFront at 1200, 240
// lands at 1320, 3480 in the window. A value of 1 marks the selected button, so pass true for just
// one of them.
ControlDesign optionButton(std::string name, platform::Rect rect, std::string caption,
                           bool selected) {
  ControlDesign design = platform::MakeControl(std::move(name), Kind::OptionButton, "Frame4", rect,
                                               std::move(caption), kArial975);
  design.value = selected ? 1 : 0;
  return design;
}

ControlDesign button(std::string name, platform::Rect rect, std::string caption, FontDesign font,
                     bool enabled) {
  ControlDesign design = platform::MakeControl(std::move(name), Kind::CommandButton, "", rect,
                                               std::move(caption), std::move(font));
  design.enabled = enabled;
  return design;
}

// The parent is the name of another menu item; an empty one makes a top-level menu.
MenuDesign menuItem(std::string name, std::string caption, std::string parent, bool visible,
                    bool checked) {
  MenuDesign design;
  design.name = std::move(name);
  design.caption = std::move(caption);
  design.parent = std::move(parent);
  design.visible = visible;
  design.checked = checked;
  return design;
}

std::vector<ControlDesign> controls() {
  // These four controls are built ahead of the list because they need fields the helpers don't
  // take. The list holds copies of them, so their settings must be complete before the return.
  ControlDesign txtHTML = textBox("txtHTML", "", {120, 5280, 7215, 1575}, "");
  txtHTML.font = kArial975;
  txtHTML.multiLine = true;

  ControlDesign txtLaunchfromLink =
      textBox("txtLaunchfromLink", "", {120, 6960, 1935, 240}, "Select Launch Method");
  txtLaunchfromLink.font = kArial975Underlined;
  txtLaunchfromLink.borderless = true;
  txtLaunchfromLink.backColor = kButtonFaceColour;
  txtLaunchfromLink.link = true;

  ControlDesign chkHints = checkBox("chkHints", "", {6240, 6960, 855, 255}, "Hints");
  chkHints.font = kArial975Underlined;
  chkHints.value = 1;
  chkHints.alignRight = true;

  ControlDesign txtLaunchcode = textBox("txtLaunchcode", "", {120, 7320, 5655, 375},
                                        "Launch code that will be used to trigger popup.");
  txtLaunchcode.font = kSansSerif975;

  // Rectangles are left, top, width and height, measured from the container's corner. Some
  // controls that sit over a frame have no container and use window coordinates: chkRandom at
  // 3960, 3480 is 120 to the right of Frame3's corner and 1920 below it. To move such a control
  // into its frame, subtract the frame's corner first, or it lands far from its place.
  return {
      platform::MakeControl("WebBrowser1", Kind::WebBrowser, "", {0, 0, 7455, 1455}),
      frame("Frame1", {120, 1560, 1575, 1695}),
      label("lblFunctionname", "Frame1", {120, 240, 1335, 255}, "Function Name", kArial9Bold),
      textBox("txtFunctionname", "Frame1", {120, 480, 1335, 285}, "tovaPopup"),
      label("lblPopupname", "Frame1", {120, 960, 1215, 255}, "PopUp Name", kArial9Bold),
      textBox("txtPopupname", "Frame1", {120, 1200, 1335, 285}, "tovaWindow"),
      frame("Frame2", {1800, 1560, 1935, 1695}),
      checkBox("chkPopupsize", "Frame2", {120, 120, 1575, 375}, "Popupsize"),
      lockedNumberBox("txtWidth", "Frame2", {240, 600, 735, 285}, "300"),
      spinner("UpDownWidth", "Frame2", {720, 600, 375, 255}, 300),
      label("lblWidth", "Frame2", {1200, 600, 495, 255}, "Width", kDefault),
      lockedNumberBox("txtHeight", "Frame2", {240, 960, 735, 285}, "400"),
      spinner("UpDownHeight", "Frame2", {720, 960, 375, 255}, 400),
      label("lblHeight", "Frame2", {1200, 960, 495, 255}, "Height", kDefault),
      checkBox("chkFullscreen", "Frame2", {120, 1320, 1575, 255}, "Full Screen"),
      frame("Frame3", {3840, 1560, 1815, 2295}),
      checkBox("chkPosition", "Frame3", {120, 120, 1575, 375}, "Position"),
      lockedNumberBox("txtTop", "Frame3", {240, 600, 495, 285}, "100"),
      spinner("UpDownTop", "Frame3", {720, 600, 375, 255}, 100),
      label("lblTop", "Frame3", {1200, 600, 495, 255}, "Top", kDefault),
      lockedNumberBox("txtLeft", "Frame3", {240, 960, 615, 255}, "100"),
      spinner("UpDownLeft", "Frame3", {720, 960, 375, 255}, 100),
      label("lblLeft", "Frame3", {1200, 960, 375, 255}, "Left", kDefault),
      checkBox("chkAutocenter", "Frame3", {120, 1440, 1455, 255}, "Auto-Center"),
      checkBox("chkRandom", "", {3960, 3480, 1335, 255}, "Random"),
      frame("Frame4", {120, 3240, 3615, 615}),
      label("lblFocus", "Frame4", {240, 240, 735, 255}, "Focus :", kArial9Bold),
      optionButton("optFront", {1200, 240, 975, 255}, "In Front", true),
      optionButton("optBack", {2400, 240, 975, 255}, "In Back", false),
      frame("Frame5", {5760, 1560, 1575, 3135}),
      checkBox("chkLocation", "Frame5", {120, 120, 1095, 375}, "Location"),
      checkBox("chkDirectories", "", {5880, 2040, 1335, 375}, "Directories"),
      checkBox("chkMenubar", "", {5880, 2400, 1215, 375}, "Menu Bar"),
      checkBox("chkToolbar", "", {5880, 2760, 1095, 375}, "Tool Bar"),
      checkBox("chkStatusbar", "", {5880, 3120, 1215, 375}, "Status Bar"),
      checkBox("chkScrollbar", "", {5880, 3480, 1095, 375}, "Scrollbar"),
      checkBox("chkResizable", "", {5880, 3840, 1215, 375}, "Resizable"),
      checkBox("chkDependent", "", {5880, 4200, 1215, 375}, "Dependent"),
      frame("Frame6", {120, 3840, 5535, 855}),
      label("lblPopupURL", "Frame6", {120, 360, 1335, 255}, "PopUp URL:", kArial9Bold),
      textBox("txtPopupURL", "", {1440, 4200, 3975, 285}, "http://"),
      button("cmdBuildcode", {120, 4800, 1215, 375}, "Generate", kArial975Bold, true),
      button("cmdCopycode", {1560, 4800, 1215, 375}, "Grab Code", kArial975, false),
      button("cmdReset", {3000, 4800, 1215, 375}, "Reset", kArial975, false),
      button("cmdVisitSite", {4440, 4800, 1215, 375}, "Visit Site", kArial975, true),
      button("cmdCloseCodes", {5880, 4800, 1335, 375}, "Close Codes", kArial975, true),
      txtHTML,
      txtLaunchfromLink,
      label("lblCurrentmethod", "", {2280, 6960, 3375, 255}, "Current Method: LINK", kArial975),
      chkHints,
      txtLaunchcode,
      button("cmdClose", {6000, 7320, 1335, 375}, "Close", kArial975Bold, true),
      label("lblLaunchfromlink", "", {120, 7800, 4695, 255},
            "Place this code in the <BODY> of your HTML document.", kArial9),
      // Not in the original layout: in the free corner under Close, moving nothing else.
      button("cmdAbout", {6000, 7755, 1335, 300}, "About", kArial9, true),
  };
}

// The items name mnuLaunch as their parent, which is itself not visible although they are.
// Standard Link starts checked to agree with the caption "Current Method: LINK" of
// lblCurrentmethod, so change the two together.
std::vector<MenuDesign> menus() {
  return {
      menuItem("mnuLaunch", "Launch Mode", "", false, false),
      menuItem("mnuOnLoad", "On Load", "mnuLaunch", true, false),
      menuItem("mnuUnload", "On UnLoad", "mnuLaunch", true, false),
      menuItem("mnuStandardLink", "Standard Link", "mnuLaunch", true, true),
      menuItem("mnuButtonclick", "Button Click", "mnuLaunch", true, false),
      // Not a launch method: marked, Generate writes the modern code (no inline script).
      menuItem("mnuModernCode", "Modern Code (strict CSP)", "mnuLaunch", true, false),
  };
}

}  // namespace

platform::FormDesign PopupGeneratorForm() {
  platform::FormDesign design;
  design.name = "PopupGenerator";
  // The credit is made a std::string first, because + needs one on at least one side to join text.
  design.caption = "Tova Popup Generator - By: " + std::string(brisklet::generator::AuthorCredit);
  design.clientWidth = 7425;
  // The lowest control, cmdAbout, ends at 7755 + 300 = 8055, which leaves 30 units below it;
  // anything placed lower needs a taller window.
  design.clientHeight = 8085;
  design.centred = true;
  design.sizable = true;
  design.font = kDefaultFont;
  design.icon = ":/brisklet/icon";
  design.controls = controls();
  design.menus = menus();
  // Must match the button's name in controls(). That button's hint promises the user that F1 works
  // like a click on it.
  design.helpButton = "cmdAbout";
  design.accessibleNames = PopupGeneratorAccessibleNames();
  return design;
}

}  // namespace brisklet::windows::generator
