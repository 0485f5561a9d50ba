#pragma once

#include <vector>

#include "platform/form_design.h"

namespace brisklet::windows::generator {

// What a screen reader calls the generator window's controls that carry no caption of their
// own: each box after the label beside it, the boxes without a label after what they hold, the
// frames after what they group.
std::vector<platform::AccessibleName> PopupGeneratorAccessibleNames();

}  // namespace brisklet::windows::generator
