#pragma once

#include <QColor>
#include <cstdint>

namespace brisklet::platform::qt {

// A colour in the windows' notation: &H800000nn is the desktop's system colour nn (drawn with
// the matching palette role, so it follows the theme), else 0x00BBGGRR. Throws
// PlatformError(kErrInvalidProperty) for a value that is neither.
QColor colourFor(std::uint32_t color);

}  // namespace brisklet::platform::qt
