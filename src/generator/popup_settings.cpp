#include "generator/popup_settings.h"

namespace brisklet::generator {

namespace {

constexpr WindowFeatureRow kWindowFeatureRows[] = {
    {"location", Option::Location, "Location", &WindowFeatures::Location, "show the address bar"},
    {"directories", Option::Directories, "Directories", &WindowFeatures::Directories,
     "show the directory buttons"},
    {"menubar", Option::Menubar, "Menu Bar", &WindowFeatures::Menubar, "show the menu bar"},
    {"toolbar", Option::Toolbar, "Tool Bar", &WindowFeatures::Toolbar, "show the tool bar"},
    {"status", Option::Status, "Status Bar", &WindowFeatures::Status, "show the status bar"},
    {"scrollbars", Option::Scrollbars, "Scrollbar", &WindowFeatures::Scrollbars,
     "show scroll bars"},
    {"resizable", Option::Resizable, "Resizable", &WindowFeatures::Resizable,
     "let the user resize the popup"},
    {"dependent", Option::Dependent, "Dependent", &WindowFeatures::Dependent,
     "close the popup with its page"},
};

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
