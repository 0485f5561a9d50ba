#include "platform/qt/system_colours.h"

#include <QApplication>
#include <QPalette>
#include <array>

#include "platform/platform_error.h"

namespace brisklet::platform::qt {
namespace {

constexpr std::uint32_t kSystemColourFlag = 0x80000000;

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

}  // namespace brisklet::platform::qt
