/*
 * Builds the settings record expected from an untouched form; tests compare a reading against it
 * whole, or change single fields before calling a builder.
 */
#include "designer_defaults.h"

namespace brisklet::generator::fakes {

PopupSettings designerDefaults() {
  PopupSettings settings;
  settings.FunctionName = "tovaPopup";
  settings.WindowName = "tovaWindow";
  settings.PopupUrl = "http://";
  settings.DemoAddress = "about:blank";
  settings.WidthText = "300";
  settings.HeightText = "400";
  settings.TopText = "100";
  settings.LeftText = "100";
  settings.FocusFront = true;
  settings.Mode = LaunchMode::StandardLink;
  return settings;
}

}  // namespace brisklet::generator::fakes
