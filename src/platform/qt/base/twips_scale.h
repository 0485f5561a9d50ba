#pragma once

namespace brisklet::platform::qt {

// Twips per pixel of the primary screen, from its logical DPI (15 at 96 DPI).
struct TwipsScale {
  double x = 15;
  double y = 15;

  static TwipsScale ofPrimaryScreen();
};

// Twips to whole pixels, rounded to the nearest; throws PlatformError(kErrInvalidProperty) for a
// value that is not finite or lies outside what a widget can take.
int twipsToPixels(double twips, double twipsPerPixel);

}  // namespace brisklet::platform::qt
