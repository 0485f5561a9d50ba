/*
 * Builds the rows of a window's design table and returns them by value. The control builders all
 * go through MakeControl, which fills the six leading fields; those for option buttons and scroll
 * bars then set further fields on the row they get back. Strings come in by value and are moved
 * along, so a temporary is not copied. Container and parent names are stored as given, without a
 * lookup, so the caller keeps them matching and in table order.
 */
#include "platform/form_design.h"

#include <utility>

namespace brisklet::platform {

ControlDesign MakeControl(std::string name, Kind kind, std::string container, Rect rect,
                          std::string text, FontDesign font) {
  // Starts from the struct's own initialisers, so a field not assigned below keeps its default:
  // enabled stays true, value, min and max stay 0, and backColor stays unset.
  ControlDesign design;
  design.name = std::move(name);
  design.kind = kind;
  design.container = std::move(container);
  design.rect = rect;
  design.text = std::move(text);
  design.font = std::move(font);
  return design;
}

ControlDesign FrameRow(std::string name, Rect rect, FontDesign font) {
  // The empty container puts the frame directly in the window; a nested frame needs its container
  // set on the returned row.
  return MakeControl(std::move(name), Kind::Frame, "", rect, "", std::move(font));
}

ControlDesign LabelRow(std::string name, std::string container, Rect rect, std::string caption,
                       FontDesign font) {
  return MakeControl(std::move(name), Kind::Label, std::move(container), rect, std::move(caption),
                     std::move(font));
}

ControlDesign TextBoxRow(std::string name, std::string container, Rect rect, std::string text,
                         FontDesign font) {
  return MakeControl(std::move(name), Kind::TextBox, std::move(container), rect, std::move(text),
                     std::move(font));
}

ControlDesign CheckBoxRow(std::string name, std::string container, Rect rect, std::string caption,
                          FontDesign font) {
  return MakeControl(std::move(name), Kind::CheckBox, std::move(container), rect,
                     std::move(caption), std::move(font));
}

ControlDesign OptionButtonRow(std::string name, std::string container, Rect rect,
                              std::string caption, FontDesign font, bool selected) {
  ControlDesign design = MakeControl(std::move(name), Kind::OptionButton, std::move(container),
                                     rect, std::move(caption), std::move(font));
  design.value = selected ? 1 : 0;
  return design;
}

ControlDesign CommandButtonRow(std::string name, Rect rect, std::string caption, FontDesign font) {
  return MakeControl(std::move(name), Kind::CommandButton, "", rect, std::move(caption),
                     std::move(font));
}

ControlDesign ScrollBarRow(std::string name, std::string container, Rect rect, int value, int min,
                           int max) {
  ControlDesign design = MakeControl(std::move(name), Kind::ScrollBar, std::move(container), rect);
  // Stored as given, without clamping to the range: 12 with a range of 0 to 10 stays 12.
  design.value = value;
  design.min = min;
  design.max = max;
  return design;
}

ControlDesign WebBrowserRow(std::string name, Rect rect) {
  return MakeControl(std::move(name), Kind::WebBrowser, "", rect);
}

MenuDesign MenuRow(std::string name, std::string caption, std::string parent, bool visible,
                   bool checked) {
  MenuDesign design;
  design.name = std::move(name);
  design.caption = std::move(caption);
  design.parent = std::move(parent);
  design.visible = visible;
  design.checked = checked;
  return design;
}

}  // namespace brisklet::platform
