#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisklet::platform {

enum class Kind {
  Frame,
  Label,
  TextBox,
  CheckBox,
  OptionButton,
  CommandButton,
  ScrollBar,   // horizontal, used as a spinner
  WebBrowser,  // embedded browser pane
};

// Twips (1/1440 inch), relative to the container.
struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// An empty name means the window's default font.
struct FontDesign {
  std::string name;
  double size = 0;  // points
  bool bold = false;
  bool underline = false;
};

// One control of a window's designed table. Fields are in the order designated initialisers use.
struct ControlDesign {
  std::string name;
  Kind kind = Kind::Label;
  std::string container;  // "" for the window itself, else the name of a frame
  Rect rect;
  std::string text;  // caption or text at start
  FontDesign font;
  bool enabled = true;
  int value = 0;  // check box 0/1, option button 0/1 (1 = selected), scroll bar value
  int min = 0;    // scroll bar range
  int max = 0;
  std::optional<std::uint32_t> backColor;  // &H800000nn = system colour nn, else 0x00BBGGRR
  bool borderless = false;                 // text box without border
  bool multiLine = false;                  // text box: several lines with a vertical scroll bar
  bool alignRight = false;                 // check box: box to the right of its caption
  // Text box made to look like a link: it takes no typing, and a click, or Return, Space,
  // Shift+F10 or the Menu key while it has the focus, runs its Click.
  bool link = false;
  // The window's mouse-over hint for the control, CR LF where a line breaks; "" for none.
  std::string hint;
  // The name assistive tools announce when the caption does not tell what the control is (a text
  // box named after the label beside it, a frame after what it groups); "" keeps the caption.
  std::string accessibleName;
  // The window's own name for a set of controls its code treats alike (the generator's lock
  // groups); "" for none. The layer does not read it.
  std::string group;
};

// A control row from its six leading fields, the rest left at their defaults.
ControlDesign MakeControl(std::string name, Kind kind, std::string container, Rect rect,
                          std::string text = {}, FontDesign font = {});

// The rows of the windows' tables, one builder per kind, each taking what every control of that
// kind states; a row sets whatever else differs on the row the builder gives. Container "" is
// the window itself, an empty font the window's default font.
ControlDesign FrameRow(std::string name, Rect rect, FontDesign font = {});
ControlDesign LabelRow(std::string name, std::string container, Rect rect, std::string caption,
                       FontDesign font = {});
ControlDesign TextBoxRow(std::string name, std::string container, Rect rect, std::string text,
                         FontDesign font = {});
ControlDesign CheckBoxRow(std::string name, std::string container, Rect rect, std::string caption,
                          FontDesign font = {});
ControlDesign OptionButtonRow(std::string name, std::string container, Rect rect,
                              std::string caption, FontDesign font, bool selected);
ControlDesign CommandButtonRow(std::string name, Rect rect, std::string caption,
                               FontDesign font = {});
ControlDesign ScrollBarRow(std::string name, std::string container, Rect rect, int value, int min,
                           int max);
ControlDesign WebBrowserRow(std::string name, Rect rect);

// A menu item; parent "" makes a top-level menu.
struct MenuDesign {
  std::string name;
  std::string caption;
  std::string parent;
  bool visible = true;
  bool checked = false;
  // What a user should know before choosing the item, said where the choice is made: its
  // tooltip in the menu and its description for assistive tools; "" for none.
  std::string hint;
};

MenuDesign MenuRow(std::string name, std::string caption, std::string parent, bool visible,
                   bool checked);

struct FormDesign {
  std::string name;  // the window's own name, e.g. "PopupGenerator"
  std::string caption;
  double clientWidth = 0;  // twips
  double clientHeight = 0;
  // Centred on the screen at first showing; else cascaded from the main window, as the program
  // puts every new window.
  bool centred = false;
  bool sizable = true;  // sizable frame with minimise and maximise boxes
  FontDesign font;      // the window's default font
  std::string icon;     // resource path of the window icon, or of a folder of its sizes; "" none
  std::vector<ControlDesign> controls;  // designed order; frames before their contents
  std::vector<MenuDesign> menus;        // in order; items after their parent
  std::string helpButton;               // the command button the F1 key presses, "" for none
  std::string refreshButton;            // the command button the F5 key presses, "" for none
  std::string cancelButton;             // the command button Escape presses, "" for none
};

}  // namespace brisklet::platform
