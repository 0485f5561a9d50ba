#pragma once

#include "platform/form_design.h"

namespace brisklet::windows::generator {

// The spinners run from 0 to this; a box mirrors onto its spinner only a value within it.
inline constexpr int kSpinnerMax = 4300;

// The generator window as designed: its frame, its controls in designed order and its hidden
// launch-mode menu.
platform::FormDesign PopupGeneratorDesign();

}  // namespace brisklet::windows::generator
