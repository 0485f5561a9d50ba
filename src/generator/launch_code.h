#pragma once

#include <string>

#include "generator/popup_settings.h"

namespace brisklet::generator {

// The one-line HTML that starts the popup function, in the form settings.Mode chooses; it
// never contains a line break, so pasting it leaves nothing after its closing bracket.
std::string BuildLaunchCode(const PopupSettings& settings);

}  // namespace brisklet::generator
