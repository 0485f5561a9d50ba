#pragma once

#include <QColor>
#include <cstdint>

namespace brisklet::platform::qt {

// A colour in the windows' notation: &H800000nn is the desktop's system colour nn (drawn with
// the matching palette role, so it follows the theme), else 0x00BBGGRR. Throws
// PlatformError(kErrInvalidProperty) for a value that is neither.
QColor colourFor(std::uint32_t color);

// The text colour to draw on a back colour: the theme's own text colour while it stands out
// enough to read, else black or white, whichever stands out more. A box in a system colour
// chosen for a light desktop (14, highlighted text, is white on most themes) stays readable
// under a dark one.
QColor readableTextOn(const QColor& back, const QColor& text);

}  // namespace brisklet::platform::qt
