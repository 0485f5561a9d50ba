#pragma once

#include "platform/form_spec.h"

namespace brisklet::windows::generator {

// The generator window as designed: its frame, its controls in designed order and its hidden
// launch-mode menu.
platform::FormSpec PopupGeneratorForm();

}  // namespace brisklet::windows::generator
