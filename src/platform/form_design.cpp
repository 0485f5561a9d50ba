#include "platform/form_design.h"

#include <utility>

namespace brisklet::platform {

ControlDesign MakeControl(std::string name, Kind kind, std::string container, Rect rect,
                          std::string text, FontDesign font) {
  ControlDesign design;
  design.name = std::move(name);
  design.kind = kind;
  design.container = std::move(container);
  design.rect = rect;
  design.text = std::move(text);
  design.font = std::move(font);
  return design;
}

}  // namespace brisklet::platform
