/*
 * Describes the generator window as plain data, without touching a live control. The lists of
 * controls and menus are built through small helpers that take a row, change a few fields and hand
 * it back, so they can be nested; PopupGeneratorDesign joins both lists with the frame's size,
 * font and special buttons. Names tie the parts together: containers, menu parents, the help and
 * refresh buttons and the lookups in PopupGeneratorControls all go by the texts given here, so a
 * rename has to reach each of them.
 */
#include "windows/generator/popup_generator_design.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/builtin_texts.h"
#include "generator/launch_mode.h"
#include "generator/popup_settings.h"
#include "platform/system_colours.h"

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

// Sets no field, so FontDesign's own defaults hold. The plain labels beside the four spinners use
// it.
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
  // Spinners and buttons are only disabled and keep their look: UpDownWidth changes in one field,
  // txtWidth in three.
  if (design.kind == platform::Kind::TextBox) {
    design.backColor = platform::kMenuColour;
    design.borderless = true;
  }
  return design;
}

// What a row says beyond its place and look: the hint over the control, its name for assistive
// tools where its caption does not say what it is (labels keep their colon on screen; a name
// reads better without it), and its lock group.
struct Facts {
  // Lines are broken with CR LF. The balloon width in Hints (kMaxTipWidth, 800) counts on short
  // lines, so a line longer than the present ones may wrap there. A control left without a hint
  // has an empty text in its balloon.
  std::string hint;
  std::string accessibleName;
  // Empty for a row in no lock group, otherwise one of the kLockedUntil constants, because
  // PopupGeneratorControls compares the text exactly. A view is enough here, as row() copies it
  // into the design.
  std::string_view group;
};

// Overwrites all three fields, even with the empty text of a fact left out, so a design should
// pass through here once: a second call giving only a hint would erase the group set by the first.
// It combines with locked() in either order, since the two touch different fields.
ControlDesign row(ControlDesign design, Facts facts) {
  design.hint = std::move(facts.hint);
  design.accessibleName = std::move(facts.accessibleName);
  design.group = std::string(facts.group);
  return design;
}

// The window feature boxes by the option each sets.
struct FeatureBox {
  gen::Option option;
  // Points at a string literal, so the view FeatureBoxName returns stays valid for the whole run.
  std::string_view name;
};
// The names cannot be derived from the options: Status goes with chkStatusbar and Scrollbars with
// chkScrollbar. Every feature in WindowFeatureRows needs an entry here and a featureBox row in
// controls(), because PopupGeneratorControls walks the feature rows, asks for the name and then
// looks that box up in the form.
constexpr FeatureBox kFeatureBoxes[] = {
    {gen::Option::Location, "chkLocation"},   {gen::Option::Directories, "chkDirectories"},
    {gen::Option::Menubar, "chkMenubar"},     {gen::Option::Toolbar, "chkToolbar"},
    {gen::Option::Status, "chkStatusbar"},    {gen::Option::Scrollbars, "chkScrollbar"},
    {gen::Option::Resizable, "chkResizable"}, {gen::Option::Dependent, "chkDependent"},
};

// The feature boxes and the launch-mode items take their captions from the generator's tables.
std::string caption(gen::Option option) {
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    if (row.Box == option) return std::string(row.Caption);
  }
  // Reached when a box is designed for an option the feature rows lack. The exception stops the
  // whole design from being built, so no box appears without a caption.
  throw std::invalid_argument("not a window feature");
}

// A window feature's box: its name and caption from the tables, the look and lock group every
// feature box shares.
ControlDesign featureBox(gen::Option option, std::string container, platform::Rect rect,
                         std::string hint) {
  // The name and the caption come from two different tables, and either lookup throws if its table
  // lacks the option. The box starts enabled, as it does not go through locked(); its group is
  // what lets Generate lock it later and Reset free it.
  return row(CheckBoxRow(std::string(FeatureBoxName(option)), std::move(container), rect,
                         caption(option), kArial9Bold),
             {.hint = std::move(hint), .group = kLockedUntilReset});
}

// Picked over the other overload by the type of its argument. Finding the item is left to
// LaunchModeItemFor, so there is no fallback here for a mode without one.
std::string caption(gen::LaunchMode mode) {
  return std::string(gen::LaunchModeItemFor(mode).Caption);
}

// The host name of the site, as Visit Site's hint names it: the address without its scheme.
std::string siteHost() {
  const std::string_view address = gen::kSiteAddress;
  const auto schemeEnd = address.find("://");
  return std::string(schemeEnd == std::string_view::npos ? address : address.substr(schemeEnd + 3));
}

// The order of the returned rows is the designed order that the lock lists in
// PopupGeneratorControls follow, so moving a row also moves its control in those lists.
std::vector<ControlDesign> controls() {
  // This row and the next three are built ahead of the list, since most of them need fields set
  // that the row builders are not given here. Their place in the window's order is where the list
  // below names them, not where they are built.
  ControlDesign txtHTML =
      row(TextBoxRow("txtHTML", "", {120, 5280, 7215, 1575}, "", kArial975),
          {.hint = "Code for the <script> appears here when 'Generate' \r\nis clicked. Paste this "
                   "script within the <head></head> tags in your page.",
           .accessibleName = "Generated script"});
  txtHTML.multiLine = true;

  // Like the code boxes and chkHints, this has no lock group, so neither Generate's nor Reset's
  // list contains it.
  ControlDesign txtLaunchfromLink =
      row(TextBoxRow("txtLaunchfromLink", "", {120, 6960, 1935, 240}, "Select Launch Method",
                     kArial975Underlined),
          {.hint = "Click to select launch mode type.", .accessibleName = "Select Launch Method"});
  txtLaunchfromLink.borderless = true;
  // The button face colour, not the menu colour that locked() gives: this box is borderless too,
  // but it is enabled and meant to be clicked.
  txtLaunchfromLink.backColor = platform::kButtonFaceColour;
  txtLaunchfromLink.link = true;

  ControlDesign chkHints =
      row(CheckBoxRow("chkHints", "", {6240, 6960, 855, 255}, "Hints", kArial975Underlined),
          {.hint = "Check to enable mouse over hints \r\nand helper messages."});
  // Starts ticked. Hints::chkHints_Click takes any value other than 0 as hints being on.
  chkHints.value = 1;
  chkHints.alignRight = true;

  ControlDesign txtLaunchcode =
      row(TextBoxRow("txtLaunchcode", "", {120, 7320, 5655, 375},
                     "Launch code that will be used to trigger popup.", kSansSerif975),
          {.hint = "Launch Code....", .accessibleName = "Launch code"});

  // A rectangle is left, top, width and height, counted from the container, or from the window
  // where the container is empty. So chkLocation at 120, 120 inside Frame5 (5760, 1560) lies at
  // 5880, 1680 in the window, and chkDirectories, placed straight on the window at 5880, 2040, is
  // the next box 360 below it; the other feature boxes keep that step. Each size or position box
  // starts with the same number as its spinner, such as "300" and 300 for the width, so change the
  // two together.
  return {
      row(WebBrowserRow("WebBrowser1", {0, 0, 7455, 1455}), {.accessibleName = "News"}),
      row(FrameRow("Frame1", {120, 1560, 1575, 1695}), {.accessibleName = "Names"}),
      LabelRow("lblFunctionname", "Frame1", {120, 240, 1335, 255}, "Function Name", kArial9Bold),
      row(TextBoxRow("txtFunctionname", "Frame1", {120, 480, 1335, 285}, "tovaPopup"),
          {.hint = "Usually the default function \r\nname, if however more than one instance "
                   "\r\nof the function is needed, change the name \r\nto prevent conflicts.",
           .accessibleName = "Function Name",
           .group = kLockedUntilReset}),
      LabelRow("lblPopupname", "Frame1", {120, 960, 1215, 255}, "PopUp Name", kArial9Bold),
      row(TextBoxRow("txtPopupname", "Frame1", {120, 1200, 1335, 285}, "tovaWindow"),
          {.hint = "Specify the popup window name. If more \r\nthan one popup is on a page "
                   "\r\nuse a different name for each.",
           .accessibleName = "PopUp Name",
           .group = kLockedUntilReset}),
      row(FrameRow("Frame2", {1800, 1560, 1935, 1695}), {.accessibleName = "Size"}),
      row(CheckBoxRow("chkPopupsize", "Frame2", {120, 120, 1575, 375}, "Popupsize", kArial9Bold),
          {.hint = "Check to specify the size \r\nof the popup window.",
           .group = kLockedUntilReset}),
      row(locked(TextBoxRow("txtWidth", "Frame2", {240, 600, 735, 285}, "300")),
          {.hint = "Set the width of the popup window.",
           .accessibleName = "Width",
           .group = kLockedUntilTicked}),
      row(locked(ScrollBarRow("UpDownWidth", "Frame2", {720, 600, 375, 255}, 300, 0, kSpinnerMax)),
          {.accessibleName = "Adjust Width", .group = kLockedUntilTicked}),
      LabelRow("lblWidth", "Frame2", {1200, 600, 495, 255}, "Width", kDefault),
      row(locked(TextBoxRow("txtHeight", "Frame2", {240, 960, 735, 285}, "400")),
          {.hint = "Set the height of the popup window.",
           .accessibleName = "Height",
           .group = kLockedUntilTicked}),
      row(locked(ScrollBarRow("UpDownHeight", "Frame2", {720, 960, 375, 255}, 400, 0, kSpinnerMax)),
          {.accessibleName = "Adjust Height", .group = kLockedUntilTicked}),
      LabelRow("lblHeight", "Frame2", {1200, 960, 495, 255}, "Height", kDefault),
      // What today's engines do with the two requests, as the engine check measures them.
      row(CheckBoxRow("chkFullscreen", "Frame2", {120, 1320, 1575, 255}, "Full Screen",
                      kArial9Bold),
          {.hint = "Check to set fullscreen mode.\r\nToday's browsers ignore it: the popup "
                   "\r\nopens at its size, as without it.",
           .group = kLockedUntilReset}),
      row(FrameRow("Frame3", {3840, 1560, 1815, 2295}), {.accessibleName = "Position"}),
      row(CheckBoxRow("chkPosition", "Frame3", {120, 120, 1575, 375}, "Position", kArial9Bold),
          {.hint = "Check to specify popup window \r\nscreen position.",
           .group = kLockedUntilReset}),
      row(locked(TextBoxRow("txtTop", "Frame3", {240, 600, 495, 285}, "100")),
          {.hint = "Set distance from top of screen.",
           .accessibleName = "Top",
           .group = kLockedUntilTicked}),
      row(locked(ScrollBarRow("UpDownTop", "Frame3", {720, 600, 375, 255}, 100, 0, kSpinnerMax)),
          {.accessibleName = "Adjust Top", .group = kLockedUntilTicked}),
      LabelRow("lblTop", "Frame3", {1200, 600, 495, 255}, "Top", kDefault),
      row(locked(TextBoxRow("txtLeft", "Frame3", {240, 960, 615, 255}, "100")),
          {.hint = "Set distance from left side of screen.",
           .accessibleName = "Left",
           .group = kLockedUntilTicked}),
      row(locked(ScrollBarRow("UpDownLeft", "Frame3", {720, 960, 375, 255}, 100, 0, kSpinnerMax)),
          {.accessibleName = "Adjust Left", .group = kLockedUntilTicked}),
      LabelRow("lblLeft", "Frame3", {1200, 960, 375, 255}, "Left", kDefault),
      row(CheckBoxRow("chkAutocenter", "Frame3", {120, 1440, 1455, 255}, "Auto-Center",
                      kArial9Bold),
          {.hint = "Check to make popup automatically \r\ncenter on screen.",
           .group = kLockedUntilReset}),
      row(CheckBoxRow("chkRandom", "", {3960, 3480, 1335, 255}, "Random", kArial9Bold),
          {.hint = "Check to make popup randomly positioned \r\non screen.",
           .group = kLockedUntilReset}),
      row(FrameRow("Frame4", {120, 3240, 3615, 615}), {.accessibleName = "Focus"}),
      LabelRow("lblFocus", "Frame4", {240, 240, 735, 255}, "Focus :", kArial9Bold),
      row(OptionButtonRow("optFront", "Frame4", {1200, 240, 975, 255}, "In Front", kArial975, true),
          {.hint = "Click to put the popup window in focus.", .group = kLockedUntilReset}),
      row(OptionButtonRow("optBack", "Frame4", {2400, 240, 975, 255}, "In Back", kArial975, false),
          {.hint = "Click to put the popup window out of focus.\r\nToday's browsers ignore it: "
                   "the popup \r\nopens in front of the page all the same.",
           .group = kLockedUntilReset}),
      row(FrameRow("Frame5", {5760, 1560, 1575, 3135}), {.accessibleName = "Window Features"}),
      featureBox(gen::Option::Location, "Frame5", {120, 120, 1095, 375},
                 "Check to show location bar \r\nin popup window."),
      featureBox(gen::Option::Directories, "", {5880, 2040, 1335, 375},
                 "Check to show directories bar \r\nin popup window."),
      featureBox(gen::Option::Menubar, "", {5880, 2400, 1215, 375},
                 "Check to show menu bar \r\nin popup window."),
      featureBox(gen::Option::Toolbar, "", {5880, 2760, 1095, 375},
                 "Check to show toolbar \r\nin popup window."),
      featureBox(gen::Option::Status, "", {5880, 3120, 1215, 375},
                 "Check to show status bar \r\nin popup window."),
      featureBox(gen::Option::Scrollbars, "", {5880, 3480, 1095, 375},
                 "Check to show scrollbars in popup window.\r\nThe demo popup will show "
                 "scrollbars even when not selected \r\n However, it will function correctly "
                 "on your site."),
      featureBox(gen::Option::Resizable, "", {5880, 3840, 1215, 375},
                 "Check to make popup \r\nwindow resizable."),
      featureBox(gen::Option::Dependent, "", {5880, 4200, 1215, 375},
                 "Check to make popup window \r\ndependent. (Rarely Used)."),
      row(FrameRow("Frame6", {120, 3840, 5535, 855}), {.accessibleName = "Address"}),
      LabelRow("lblPopupURL", "Frame6", {120, 360, 1335, 255}, "PopUp URL:", kArial9Bold),
      row(TextBoxRow("txtPopupURL", "", {1440, 4200, 3975, 285}, "http://"),
          {.hint = "Specify the URL to show in the popup window. ",
           .accessibleName = "PopUp URL",
           .group = kLockedUntilReset}),
      row(CommandButtonRow("cmdBuildcode", {120, 4800, 1215, 375}, "Generate", kArial975Bold),
          {.hint = "Click to create code \r\nand launch popup window."}),
      row(locked(CommandButtonRow("cmdCopycode", {1560, 4800, 1215, 375}, "Grab Code", kArial975)),
          {.hint = "Copies the HTML code generated onto the clipboard."}),
      row(locked(CommandButtonRow("cmdReset", {3000, 4800, 1215, 375}, "Reset", kArial975)),
          {.hint = "Click to return the application to defaults. "}),
      row(CommandButtonRow("cmdVisitSite", {4440, 4800, 1215, 375}, "Visit Site", kArial975),
          {.hint = "Click to see more cool tricks for webmasters at " + siteHost() + "."}),
      row(CommandButtonRow("cmdCloseCodes", {5880, 4800, 1335, 375}, "Close Codes", kArial975),
          {.hint = "Click to see more cool web tricks to close a window."}),
      txtHTML,
      txtLaunchfromLink,
      LabelRow("lblCurrentmethod", "", {2280, 6960, 3375, 255}, "Current Method: LINK", kArial975),
      chkHints,
      txtLaunchcode,
      row(CommandButtonRow("cmdClose", {6000, 7320, 1335, 375}, "Close", kArial975Bold),
          {.hint = "Click to close application. "}),
      LabelRow("lblLaunchfromlink", "", {120, 7800, 4695, 255},
               "Place this code in the <BODY> of your HTML document.", kArial9),
      // Not in the original layout: in the free corner under Close, moving nothing else.
      row(CommandButtonRow("cmdAbout", {6000, 7755, 1335, 300}, "About", kArial9),
          {.hint = "Click or press F1 to see the version, \r\nthe licence and the project's "
                   "address.",
           .accessibleName = "About brisklet"}),
      // Not in the original layout: in the free place left of About, moving nothing else. F5
      // presses it; its name says what it does.
      row(CommandButtonRow("cmdCheck", {4860, 7755, 1095, 300}, "Check", kArial9),
          {.accessibleName = "Check in Browsers"}),
      // Not in the original layout: the note on the code just generated, under everything
      // else, the whole width of the code box, with room for a second line when its findings
      // wrap; the window is that much taller for it, and no other control moves. Its text,
      // empty until Generate, is its description.
      row(LabelRow("lblCodeNote", "", {120, 8070, 7215, 450}, "", kArial9),
          {.accessibleName = "Note on the code"}),
  };
}

// Said on the two launch forms that today's browsers stop: the choice stays the user's.
constexpr char kOnLoadHint[] =
    "Blocked by today's browsers: their popup blockers stop a window opened as the page loads, "
    "without a click. Use Standard Link or Button Click.";
// Both hints name Standard Link and Button Click in plain text, while the menu takes its captions
// from the generator's table, so a new caption there has to be carried over here by hand.
constexpr char kOnUnloadHint[] =
    "Blocked by today's browsers: none opens a window while the page unloads. Use Standard Link "
    "or Button Click.";

// Adds the hint after the row is built, as the MenuRow calls below pass none. HintText in Hints
// searches the control rows only, so it does not find a menu's hint.
MenuDesign withHint(MenuDesign menu, std::string hint) {
  menu.hint = std::move(hint);
  return menu;
}

// The first row is the menu itself and the others name it as their parent, so "mnuLaunch" has to
// stay the same text in all of them. mnuStandardLink is the one row with its last flag set, which
// agrees with the text lblCurrentmethod starts with, "Current Method: LINK"; a different default
// has to change both.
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

// Compares the option with each entry in turn, which is enough for eight of them. It is used on
// both sides, by featureBox to name the row and by PopupGeneratorControls to find the control, so
// the two cannot disagree on a name.
std::string_view FeatureBoxName(gen::Option option) {
  for (const FeatureBox& box : kFeatureBoxes) {
    if (box.option == option) return box.name;
  }
  // No empty name is returned for an unknown option, because the caller would carry it into a
  // control lookup and fail there with less to go on.
  throw std::invalid_argument("FeatureBoxName: not a window feature");
}

// Builds a new, independent design on each call and shares no state between calls. An exception
// from the caption or name lookups passes through to the caller.
platform::FormDesign PopupGeneratorDesign() {
  platform::FormDesign design;
  design.name = "PopupGenerator";
  design.caption = "Tova Popup Generator - By: " + std::string(brisklet::generator::kAuthorCredit);
  design.clientWidth = 7425;
  // Leaves 30 below the lowest control: lblCodeNote starts at 8070 and is 450 high, so it ends at
  // 8520. A row added under it, or a taller note, needs this raised as well.
  design.clientHeight = 8550;
  design.centred = true;
  design.sizable = true;
  design.font = kWindowFont;
  design.icon = ":/brisklet/icon";
  design.controls = controls();
  design.menus = menus();
  // Names a row of controls(), the button that F1 stands for according to its own hint. The name
  // is plain text, so renaming the row means changing it here too.
  design.helpButton = "cmdAbout";
  // The button that F5 presses, tied to its row by name in the same way.
  design.refreshButton = "cmdCheck";
  return design;
}

}  // namespace brisklet::windows::generator
