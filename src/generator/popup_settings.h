#pragma once

#include <span>
#include <string>
#include <string_view>

#include "generator/launch_mode.h"
#include "generator/popup_form.h"

namespace brisklet::generator {

// The browser bars and window features of the popup, one flag per keyword of window.open().
struct WindowFeatures {
  bool Location = false;
  bool Directories = false;
  bool Menubar = false;
  bool Toolbar = false;
  bool Status = false;
  bool Scrollbars = false;
  bool Resizable = false;
  bool Dependent = false;

  bool operator==(const WindowFeatures&) const = default;
};

// One row of the feature table, the one place a window feature is named: how it is spelled in
// the script (and as brisklet-gen's flag and a settings file's key), the option whose check box
// sets it, that box's caption on the generator window, the flag it sets and what brisklet-gen's
// --help says of it.
struct WindowFeatureRow {
  std::string_view Keyword;  // "location", "directories", ...
  Option Box;                // Option::Location, Option::Directories, ...
  std::string_view Caption;  // "Location", "Directories", ...
  bool WindowFeatures::*Flag;
  std::string_view Help;  // "show the address bar", ...; --help adds the caption in brackets
};

// The rows in the order the script lists them.
std::span<const WindowFeatureRow> WindowFeatureRows();

// The options of one popup as read for one press of "Generate". Every text is the text of its
// box, unchanged (only the window name is trimmed of spaces), because the generated code
// receives exactly what the user typed; the builders write the address with the escapes of
// script_text.h, which the browser turns back into the typed characters.
struct PopupSettings {
  std::string FunctionName;
  std::string WindowName;
  std::string PopupUrl;
  std::string DemoAddress;
  std::string WidthText;
  std::string HeightText;
  std::string TopText;
  std::string LeftText;
  bool UseFullScreen = false;
  bool UseAutoCenter = false;
  bool UseRandom = false;
  bool FocusFront = true;  // false: "In Back"
  WindowFeatures Features;
  LaunchMode Mode = LaunchMode::StandardLink;

  bool operator==(const PopupSettings&) const = default;
};

// "random", "center" or "": random wins over centring, and full screen rules out centring.
std::string_view PositionMode(const PopupSettings& settings);

// "front" or "back".
std::string_view FocusMode(const PopupSettings& settings);

// "yes" or "no".
std::string_view FeatureValue(bool ticked);

// The address the demonstration popup opens: the untouched default "http://" would be an
// error page, so it shows "about:blank" instead; anything else (even "HTTP://") is used as is.
std::string DemoAddressFor(std::string_view popupUrl);

}  // namespace brisklet::generator
