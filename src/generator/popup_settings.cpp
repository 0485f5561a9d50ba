/*
 * Holds the feature table and the small rules that turn popup settings into the words of the
 * generated code. The table ties each script keyword to its check box and its flag, so code that
 * walks the rows needs no case per feature.
 */
#include "generator/popup_settings.h"

#include <array>

namespace brisklet::generator {

namespace {

// The row order is the order of the script's feature list. Flag is a member pointer, so one table
// serves any WindowFeatures object.
constexpr std::array<WindowFeatureRow, 8> kWindowFeatureRows{{
    {"location", Option::Location, "Location", &WindowFeatures::Location},
    {"directories", Option::Directories, "Directories", &WindowFeatures::Directories},
    {"menubar", Option::Menubar, "Menu Bar", &WindowFeatures::Menubar},
    {"toolbar", Option::Toolbar, "Tool Bar", &WindowFeatures::Toolbar},
    {"status", Option::Status, "Status Bar", &WindowFeatures::Status},
    {"scrollbars", Option::Scrollbars, "Scrollbar", &WindowFeatures::Scrollbars},
    {"resizable", Option::Resizable, "Resizable", &WindowFeatures::Resizable},
    {"dependent", Option::Dependent, "Dependent", &WindowFeatures::Dependent},
}};

}  // namespace

std::span<const WindowFeatureRow> WindowFeatureRows() { return kWindowFeatureRows; }

std::string_view PositionMode(const PopupSettings& settings) {
  // Tested first, so random holds even when full screen is also set.
  if (settings.UseRandom) return "random";
  if (settings.UseAutoCenter && !settings.UseFullScreen) return "center";
  return "";
}

std::string_view FocusMode(const PopupSettings& settings) {
  return settings.FocusFront ? "front" : "back";
}

std::string_view FeatureValue(bool ticked) { return ticked ? "yes" : "no"; }

std::string DemoAddressFor(std::string_view popupUrl) {
  return popupUrl == "http://" ? std::string("about:blank") : std::string(popupUrl);
}

}  // namespace brisklet::generator
