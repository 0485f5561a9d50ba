/*
 * Converts lengths in twips, 1440 to the inch, to the whole pixels Qt widgets take, at a ratio
 * read from the primary screen.
 */
#include "platform/qt/base/twips_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/platform_error.h"

namespace brisklet::platform::qt {
namespace {

constexpr double kTwipsPerInch = 1440;
// QWIDGETSIZE_MAX: the largest size or place a widget takes.
constexpr double kLargestPixels = (1 << 24) - 1;

}  // namespace

TwipsScale TwipsScale::ofPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return {};
  }
  return {kTwipsPerInch / screen->logicalDotsPerInchX(),
          kTwipsPerInch / screen->logicalDotsPerInchY()};
}

int twipsToPixels(double twips, double twipsPerPixel) {
  const double pixels = std::round(twips / twipsPerPixel);
  // Must come before the cast: converting a double that int cannot hold is undefined. A ratio of
  // zero also ends here, as infinity or NaN.
  if (!std::isfinite(pixels) || std::fabs(pixels) > kLargestPixels) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  return static_cast<int>(pixels);
}

}  // namespace brisklet::platform::qt
