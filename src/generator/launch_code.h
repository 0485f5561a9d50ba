#pragma once

#include <string>

#include "generator/popup_settings.h"

namespace brisklet::generator {

// The one-line HTML that starts the popup function, in the form settings.Mode chooses; it
// never contains a line break, so pasting it leaves nothing after its closing bracket. The
// address is written as SnippetStringText; the other texts as they are (the checks refuse what
// would break the snippet).
std::string BuildLaunchCode(const PopupSettings& settings);

}  // namespace brisklet::generator
