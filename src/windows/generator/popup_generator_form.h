#pragma once

#include "platform/form_design.h"

namespace brisklet::windows::generator {

// The generator window as designed: its frame, its controls in designed order and its hidden
// launch-mode menu.
platform::FormDesign PopupGeneratorForm();

}  // namespace brisklet::windows::generator
