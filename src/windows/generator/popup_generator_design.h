#pragma once

#include <string_view>

#include "generator/popup_form.h"
#include "platform/form_design.h"

namespace brisklet::windows::generator {

// The spinners run from 0 to this; a box mirrors onto its spinner only a value within it.
inline constexpr int kSpinnerMax = 4300;

// The lock groups of the rows (ControlDesign::group). Generate locks both, so that the options
// cannot drift from the code it wrote; Reset unlocks the options, and the size and position
// boxes with their spinners stay locked until their own check box is ticked.
inline constexpr std::string_view kLockedUntilReset = "locked until Reset";
inline constexpr std::string_view kLockedUntilTicked = "locked until ticked";

// The name of the check box that sets a window feature (an option of WindowFeatureRows): the
// window finds its feature boxes through it, so a new feature needs only its row here and in the
// generator's feature table. Throws std::invalid_argument for an option that is no feature.
std::string_view FeatureBoxName(brisklet::generator::Option option);

// The generator window as designed: its frame, its controls in designed order and its hidden
// launch-mode menu.
platform::FormDesign PopupGeneratorDesign();

}  // namespace brisklet::windows::generator
