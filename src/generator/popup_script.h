#pragma once

#include <string>
#include <string_view>

#include "generator/popup_settings.h"

namespace brisklet::generator {

// The <script> block for the head of the launching page: 23 lines joined by CR LF, no line
// break after the last.
//
// `locationSetting` is the generator window's LocationSetting ("yes" or "no"), written as the
// location value instead of settings.Features.Location: the window keeps that text itself, and
// the script carries it unchanged. With full screen no feature value is written at all.
std::string BuildPopupScript(const PopupSettings& settings, std::string_view locationSetting);

}  // namespace brisklet::generator
