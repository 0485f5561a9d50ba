#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generator/launch_mode.h"
#include "generator/modern_profile.h"
#include "generator/popup_settings.h"

namespace brisklet::generator {

// The options of the generator window as its controls hold them before "Generate": texts as
// typed (the size and position boxes may be empty or hold anything), ticks, the focus choice and
// the launch-mode mark. The defaults are the window's designed start values. Both front ends
// fill this record: the window from its controls, brisklet-gen from its options and file.
struct GenSettings {
  std::string Function = "tovaPopup";
  std::string Name = "tovaWindow";
  std::string Url = "http://";
  std::string Width = "300";
  std::string Height = "400";
  std::string Top = "100";
  std::string Left = "100";
  bool Fullscreen = false;
  bool Center = false;
  bool Random = false;
  bool Back = false;
  WindowFeatures Features;
  LaunchMode Launch = LaunchMode::StandardLink;
  // The texts written: the window's classic code, or the modern code for pages whose
  // Content-Security-Policy forbids inline script; and the nonce of the modern inline script
  // (empty: the placeholder for the author to fill in).
  OutputProfile Profile = OutputProfile::Classic;
  std::string Nonce;

  bool operator==(const GenSettings&) const = default;
};

// The record's text for a box of the window.
std::string& TextOf(GenSettings& settings, Field field);
const std::string& TextOf(const GenSettings& settings, Field field);

// How a launch form is spelled on the command line and in a settings file.
struct LaunchName {
  LaunchMode Mode;
  std::string_view Name;  // "link", "button", "onload", "onunload"
};
std::span<const LaunchName> LaunchNames();
std::string_view LaunchNameFor(LaunchMode mode);
std::optional<LaunchMode> LaunchModeNamed(std::string_view name);

// One text option: its name on the command line and in a settings file, and its field.
struct TextSetting {
  std::string_view Name;  // "function", "name", "url", "width", "height", "top", "left"
  std::string GenSettings::*Field;
};
std::span<const TextSetting> TextSettings();

// One flag: its name and its field, either of the settings or of their window features. The
// eight features are named by the keywords the script writes ("location", "directories", ...).
struct FlagSetting {
  std::string_view Name;
  bool GenSettings::*Own = nullptr;
  bool WindowFeatures::*Feature = nullptr;

  bool& of(GenSettings& settings) const;
  bool of(const GenSettings& settings) const;
};
// "fullscreen", "center", "random", "back", then the features in the script's order.
std::span<const FlagSetting> FlagSettings();

}  // namespace brisklet::generator
