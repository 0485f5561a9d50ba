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

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour itself where it stands out from the background by at least `least`, else the
// nearest mix of it with black or white (whichever stands out more) that does.
QColor standingOut(const QColor& colour, const QColor& background, double least);

}  // namespace brisklet::platform::qt
