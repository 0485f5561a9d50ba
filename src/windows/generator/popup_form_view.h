#pragma once

#include "generator/form_reading.h"
#include "generator/gen_settings.h"
#include "generator/launch_mode.h"
#include "generator/popup_form.h"
#include "windows/generator/popup_generator_controls.h"

namespace brisklet::windows::generator {

// Which control of the generator window holds each field, option and launch mode the core
// speaks of. This file is the only place that maps them, but for the window feature boxes,
// which the controls find by their option (PopupGeneratorControls::featureBoxes).
platform::TextBox& TextBoxFor(const PopupGeneratorControls& controls,
                              brisklet::generator::Field field);
platform::CheckBox& CheckBoxFor(const PopupGeneratorControls& controls,
                                brisklet::generator::Option option);
platform::MenuItem& MenuItemFor(const PopupGeneratorControls& controls,
                                brisklet::generator::LaunchMode mode);

// The launch mode whose menu item carries the mark (the first in menu order), or the Standard
// Link when none does.
brisklet::generator::LaunchModeChoice MarkedLaunchMode(const PopupGeneratorControls& controls);

// The options as the controls hold them, for the core: texts as they stand, ticks, the focus
// choice, the marked launch mode and the Modern Code mark.
brisklet::generator::GenSettings ReadGenSettings(const PopupGeneratorControls& controls);

// Writes into their boxes the texts of `written` that differ from `read` (what Generate refilled
// or trimmed), in the order Generate makes them: the size and position boxes, then the window
// name. A box that refuses the write is passed over.
void WriteBackTexts(const PopupGeneratorControls& controls,
                    const brisklet::generator::GenSettings& read,
                    const brisklet::generator::GenSettings& written);

}  // namespace brisklet::windows::generator
