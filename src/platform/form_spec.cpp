/*
 * Fills a ControlSpec from six values, moving the strings and font in; other members keep what the
 * type's own initialisation gives them.
 */
#include "platform/form_spec.h"

#include <utility>

namespace brisklet::platform {

ControlSpec MakeControl(std::string name, Kind kind, std::string container, Rect rect,
                        std::string text, FontSpec font) {
  ControlSpec spec;
  spec.name = std::move(name);
  spec.kind = kind;
  spec.container = std::move(container);
  spec.rect = rect;
  spec.text = std::move(text);
  spec.font = std::move(font);
  return spec;
}

}  // namespace brisklet::platform
