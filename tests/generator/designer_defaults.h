#pragma once

#include "generator/popup_settings.h"

namespace brisklet::generator::fakes {

// The record the untouched generator window gives: "tovaPopup", "tovaWindow", "http://",
// 300 by 400 at 100, 100, nothing ticked, "In Front", standard link.
PopupSettings designerDefaults();

}  // namespace brisklet::generator::fakes
