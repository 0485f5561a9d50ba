#include "platform/qt/controls/detail/system_colours.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/platform_error.h"
#include "platform/system_colours.h"

namespace brisklet::platform::qt {
namespace {

// Palette roles standing in for the desktop's system colours 0..24, in index order.
constexpr std::array<QPalette::ColorRole, 25> kSystemRoles = {
    QPalette::Button,           // 0 scroll bar
    QPalette::Dark,             // 1 desktop
    QPalette::Highlight,        // 2 active caption
    QPalette::Mid,              // 3 inactive caption
    QPalette::Window,           // 4 menu
    QPalette::Base,             // 5 window background
    QPalette::Shadow,           // 6 window frame
    QPalette::WindowText,       // 7 menu text
    QPalette::Text,             // 8 window text
    QPalette::HighlightedText,  // 9 caption text
    QPalette::Button,           // 10 active border
    QPalette::Button,           // 11 inactive border
    QPalette::Dark,             // 12 application workspace
    QPalette::Highlight,        // 13 highlight
    QPalette::HighlightedText,  // 14 highlighted text
    QPalette::Button,           // 15 button face
    QPalette::Dark,             // 16 button shadow
    QPalette::PlaceholderText,  // 17 grey text
    QPalette::ButtonText,       // 18 button text
    QPalette::Text,             // 19 inactive caption text
    QPalette::Light,            // 20 button highlight
    QPalette::Shadow,           // 21 3D dark shadow
    QPalette::Midlight,         // 22 3D light
    QPalette::ToolTipText,      // 23 tooltip text
    QPalette::ToolTipBase,      // 24 tooltip background
};

// The contrast below which text is hard to read (the usual guideline for body text).
constexpr double kLeastContrast = 4.5;

double luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

[[noreturn]] void refuse() { throw PlatformError(kErrInvalidProperty, "Invalid property value"); }

}  // namespace

QColor colourFor(std::uint32_t color) {
  if ((color & 0xFF000000) == kSystemColourFlag) {
    const std::uint32_t index = color & 0x00FFFFFF;
    if (index >= kSystemRoles.size()) {
      refuse();
    }
    return QApplication::palette().color(QPalette::Active, kSystemRoles[index]);
  }
  if ((color & 0xFF000000) != 0) {
    refuse();
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QColor readableTextOn(const QColor& back, const QColor& text) {
  if (contrastRatio(back, text) >= kLeastContrast) {
    return text;
  }
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return contrastRatio(back, black) >= contrastRatio(back, white) ? black : white;
}

double contrastRatio(const QColor& a, const QColor& b) {
  const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
  return (lighter + 0.05) / (darker + 0.05);
}

QColor standingOut(const QColor& colour, const QColor& background, double least) {
  if (contrastRatio(colour, background) >= least) {
    return colour;
  }
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  const QColor far =
      contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
  constexpr int kSteps = 32;
  for (int step = 1; step <= kSteps; ++step) {
    const double t = static_cast<double>(step) / kSteps;
    const QColor mixed =
        QColor::fromRgbF(static_cast<float>(colour.redF() + (far.redF() - colour.redF()) * t),
                         static_cast<float>(colour.greenF() + (far.greenF() - colour.greenF()) * t),
                         static_cast<float>(colour.blueF() + (far.blueF() - colour.blueF()) * t));
    if (contrastRatio(mixed, background) >= least) {
      return mixed;
    }
  }
  return far;
}

}  // namespace brisklet::platform::qt
