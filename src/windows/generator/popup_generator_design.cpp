#include "windows/generator/popup_generator_design.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "generator/builtin_texts.h"
#include "generator/launch_mode.h"
#include "generator/popup_settings.h"
#include "platform/system_colours.h"
#include "windows/generator/accessible_names.h"

namespace brisklet::windows::generator {
namespace {

namespace gen = brisklet::generator;

using platform::CheckBoxRow;
using platform::CommandButtonRow;
using platform::ControlDesign;
using platform::FontDesign;
using platform::FrameRow;
using platform::LabelRow;
using platform::MenuDesign;
using platform::MenuRow;
using platform::OptionButtonRow;
using platform::ScrollBarRow;
using platform::TextBoxRow;
using platform::WebBrowserRow;

const FontDesign kDefault{};
const FontDesign kWindowFont{.name = "Arial", .size = 8};
const FontDesign kArial9{.name = "Arial", .size = 9};
const FontDesign kArial9Bold{.name = "Arial", .size = 9, .bold = true};
const FontDesign kArial975{.name = "Arial", .size = 9.75};
const FontDesign kArial975Bold{.name = "Arial", .size = 9.75, .bold = true};
const FontDesign kArial975Underlined{.name = "Arial", .size = 9.75, .underline = true};
const FontDesign kSansSerif975{.name = "MS Sans Serif", .size = 9.75};

// A control that starts locked: the size and position boxes and their spinners, Grab Code and
// Reset. The boxes are also borderless and in the menu colour.
ControlDesign locked(ControlDesign design) {
  design.enabled = false;
  if (design.kind == platform::Kind::TextBox) {
    design.backColor = platform::kMenuColour;
    design.borderless = true;
  }
  return design;
}

// The feature boxes and the launch-mode items take their captions from the generator's tables.
std::string caption(gen::Option option) {
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    if (row.Box == option) return std::string(row.Caption);
  }
  throw std::invalid_argument("not a window feature");
}

std::string caption(gen::LaunchMode mode) {
  return std::string(gen::LaunchModeItemFor(mode).Caption);
}

std::vector<ControlDesign> controls() {
  ControlDesign txtHTML = TextBoxRow("txtHTML", "", {120, 5280, 7215, 1575}, "", kArial975);
  txtHTML.multiLine = true;

  ControlDesign txtLaunchfromLink = TextBoxRow("txtLaunchfromLink", "", {120, 6960, 1935, 240},
                                               "Select Launch Method", kArial975Underlined);
  txtLaunchfromLink.borderless = true;
  txtLaunchfromLink.backColor = platform::kButtonFaceColour;
  txtLaunchfromLink.link = true;

  ControlDesign chkHints =
      CheckBoxRow("chkHints", "", {6240, 6960, 855, 255}, "Hints", kArial975Underlined);
  chkHints.value = 1;
  chkHints.alignRight = true;

  ControlDesign txtLaunchcode =
      TextBoxRow("txtLaunchcode", "", {120, 7320, 5655, 375},
                 "Launch code that will be used to trigger popup.", kSansSerif975);

  return {
      WebBrowserRow("WebBrowser1", {0, 0, 7455, 1455}),
      FrameRow("Frame1", {120, 1560, 1575, 1695}),
      LabelRow("lblFunctionname", "Frame1", {120, 240, 1335, 255}, "Function Name", kArial9Bold),
      TextBoxRow("txtFunctionname", "Frame1", {120, 480, 1335, 285}, "tovaPopup"),
      LabelRow("lblPopupname", "Frame1", {120, 960, 1215, 255}, "PopUp Name", kArial9Bold),
      TextBoxRow("txtPopupname", "Frame1", {120, 1200, 1335, 285}, "tovaWindow"),
      FrameRow("Frame2", {1800, 1560, 1935, 1695}),
      CheckBoxRow("chkPopupsize", "Frame2", {120, 120, 1575, 375}, "Popupsize", kArial9Bold),
      locked(TextBoxRow("txtWidth", "Frame2", {240, 600, 735, 285}, "300")),
      locked(ScrollBarRow("UpDownWidth", "Frame2", {720, 600, 375, 255}, 300, 0, kSpinnerMax)),
      LabelRow("lblWidth", "Frame2", {1200, 600, 495, 255}, "Width", kDefault),
      locked(TextBoxRow("txtHeight", "Frame2", {240, 960, 735, 285}, "400")),
      locked(ScrollBarRow("UpDownHeight", "Frame2", {720, 960, 375, 255}, 400, 0, kSpinnerMax)),
      LabelRow("lblHeight", "Frame2", {1200, 960, 495, 255}, "Height", kDefault),
      CheckBoxRow("chkFullscreen", "Frame2", {120, 1320, 1575, 255}, "Full Screen", kArial9Bold),
      FrameRow("Frame3", {3840, 1560, 1815, 2295}),
      CheckBoxRow("chkPosition", "Frame3", {120, 120, 1575, 375}, "Position", kArial9Bold),
      locked(TextBoxRow("txtTop", "Frame3", {240, 600, 495, 285}, "100")),
      locked(ScrollBarRow("UpDownTop", "Frame3", {720, 600, 375, 255}, 100, 0, kSpinnerMax)),
      LabelRow("lblTop", "Frame3", {1200, 600, 495, 255}, "Top", kDefault),
      locked(TextBoxRow("txtLeft", "Frame3", {240, 960, 615, 255}, "100")),
      locked(ScrollBarRow("UpDownLeft", "Frame3", {720, 960, 375, 255}, 100, 0, kSpinnerMax)),
      LabelRow("lblLeft", "Frame3", {1200, 960, 375, 255}, "Left", kDefault),
      CheckBoxRow("chkAutocenter", "Frame3", {120, 1440, 1455, 255}, "Auto-Center", kArial9Bold),
      CheckBoxRow("chkRandom", "", {3960, 3480, 1335, 255}, "Random", kArial9Bold),
      FrameRow("Frame4", {120, 3240, 3615, 615}),
      LabelRow("lblFocus", "Frame4", {240, 240, 735, 255}, "Focus :", kArial9Bold),
      OptionButtonRow("optFront", "Frame4", {1200, 240, 975, 255}, "In Front", kArial975, true),
      OptionButtonRow("optBack", "Frame4", {2400, 240, 975, 255}, "In Back", kArial975, false),
      FrameRow("Frame5", {5760, 1560, 1575, 3135}),
      CheckBoxRow("chkLocation", "Frame5", {120, 120, 1095, 375}, caption(gen::Option::Location),
                  kArial9Bold),
      CheckBoxRow("chkDirectories", "", {5880, 2040, 1335, 375}, caption(gen::Option::Directories),
                  kArial9Bold),
      CheckBoxRow("chkMenubar", "", {5880, 2400, 1215, 375}, caption(gen::Option::Menubar),
                  kArial9Bold),
      CheckBoxRow("chkToolbar", "", {5880, 2760, 1095, 375}, caption(gen::Option::Toolbar),
                  kArial9Bold),
      CheckBoxRow("chkStatusbar", "", {5880, 3120, 1215, 375}, caption(gen::Option::Status),
                  kArial9Bold),
      CheckBoxRow("chkScrollbar", "", {5880, 3480, 1095, 375}, caption(gen::Option::Scrollbars),
                  kArial9Bold),
      CheckBoxRow("chkResizable", "", {5880, 3840, 1215, 375}, caption(gen::Option::Resizable),
                  kArial9Bold),
      CheckBoxRow("chkDependent", "", {5880, 4200, 1215, 375}, caption(gen::Option::Dependent),
                  kArial9Bold),
      FrameRow("Frame6", {120, 3840, 5535, 855}),
      LabelRow("lblPopupURL", "Frame6", {120, 360, 1335, 255}, "PopUp URL:", kArial9Bold),
      TextBoxRow("txtPopupURL", "", {1440, 4200, 3975, 285}, "http://"),
      CommandButtonRow("cmdBuildcode", {120, 4800, 1215, 375}, "Generate", kArial975Bold),
      locked(CommandButtonRow("cmdCopycode", {1560, 4800, 1215, 375}, "Grab Code", kArial975)),
      locked(CommandButtonRow("cmdReset", {3000, 4800, 1215, 375}, "Reset", kArial975)),
      CommandButtonRow("cmdVisitSite", {4440, 4800, 1215, 375}, "Visit Site", kArial975),
      CommandButtonRow("cmdCloseCodes", {5880, 4800, 1335, 375}, "Close Codes", kArial975),
      txtHTML,
      txtLaunchfromLink,
      LabelRow("lblCurrentmethod", "", {2280, 6960, 3375, 255}, "Current Method: LINK", kArial975),
      chkHints,
      txtLaunchcode,
      CommandButtonRow("cmdClose", {6000, 7320, 1335, 375}, "Close", kArial975Bold),
      LabelRow("lblLaunchfromlink", "", {120, 7800, 4695, 255},
               "Place this code in the <BODY> of your HTML document.", kArial9),
      // Not in the original layout: in the free corner under Close, moving nothing else.
      CommandButtonRow("cmdAbout", {6000, 7755, 1335, 300}, "About", kArial9),
      // Not in the original layout: in the free place left of About, moving nothing else. F5
      // presses it; its name says what it does.
      CommandButtonRow("cmdCheck", {4860, 7755, 1095, 300}, "Check", kArial9),
  };
}

// Said on the two launch forms that today's browsers stop: the choice stays the user's.
constexpr char kOnLoadHint[] =
    "Blocked by today's browsers: their popup blockers stop a window opened as the page loads, "
    "without a click. Use Standard Link or Button Click.";
constexpr char kOnUnloadHint[] =
    "Blocked by today's browsers: none opens a window while the page unloads. Use Standard Link "
    "or Button Click.";

MenuDesign withHint(MenuDesign menu, std::string hint) {
  menu.hint = std::move(hint);
  return menu;
}

std::vector<MenuDesign> menus() {
  return {
      MenuRow("mnuLaunch", "Launch Mode", "", false, false),
      withHint(MenuRow("mnuOnLoad", caption(gen::LaunchMode::OnLoad), "mnuLaunch", true, false),
               kOnLoadHint),
      withHint(MenuRow("mnuUnload", caption(gen::LaunchMode::OnUnload), "mnuLaunch", true, false),
               kOnUnloadHint),
      MenuRow("mnuStandardLink", caption(gen::LaunchMode::StandardLink), "mnuLaunch", true, true),
      MenuRow("mnuButtonclick", caption(gen::LaunchMode::ButtonClick), "mnuLaunch", true, false),
      // Not a launch method: marked, Generate writes the modern code (no inline script).
      MenuRow("mnuModernCode", "Modern Code (strict CSP)", "mnuLaunch", true, false),
  };
}

}  // namespace

platform::FormDesign PopupGeneratorDesign() {
  platform::FormDesign design;
  design.name = "PopupGenerator";
  design.caption = "Tova Popup Generator - By: " + std::string(brisklet::generator::kAuthorCredit);
  design.clientWidth = 7425;
  design.clientHeight = 8085;
  design.centred = true;
  design.sizable = true;
  design.font = kWindowFont;
  design.icon = ":/brisklet/icon";
  design.controls = controls();
  design.menus = menus();
  design.helpButton = "cmdAbout";
  design.refreshButton = "cmdCheck";
  design.accessibleNames = PopupGeneratorAccessibleNames();
  return design;
}

}  // namespace brisklet::windows::generator
