/*
 * Maps the names used on the command line and in settings files, and the window's boxes, to the
 * fields of GenSettings. The tables hold member pointers instead of values, so one table serves
 * any record, for reading and for writing. Text and launch tables are fixed, while the flag table
 * is built on first use because its tail comes from WindowFeatureRows.
 */
#include "generator/gen_settings.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace brisklet::generator {

namespace {

constexpr std::array<LaunchName, 4> kLaunchNames{{
    {LaunchMode::StandardLink, "link"},
    {LaunchMode::ButtonClick, "button"},
    {LaunchMode::OnLoad, "onload"},
    {LaunchMode::OnUnload, "onunload"},
}};

const std::array<TextSetting, 7> kTextSettings{{
    {"function", &GenSettings::Function},
    {"name", &GenSettings::Name},
    {"url", &GenSettings::Url},
    {"width", &GenSettings::Width},
    {"height", &GenSettings::Height},
    {"top", &GenSettings::Top},
    {"left", &GenSettings::Left},
}};

std::vector<FlagSetting> makeFlagSettings() {
  std::vector<FlagSetting> flags{
      {"fullscreen", &GenSettings::Fullscreen},
      {"center", &GenSettings::Center},
      {"random", &GenSettings::Random},
      {"back", &GenSettings::Back},
  };
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    // A feature lives in the nested Features record, so Own stays null and the third member is
    // set.
    flags.push_back({row.Keyword, nullptr, row.Flag});
  }
  return flags;
}

// Returns a member pointer so that the const and the mutable TextOf share one mapping.
std::string GenSettings::*boxField(Field field) {
  switch (field) {
    case Field::FunctionName:
      return &GenSettings::Function;
    case Field::WindowName:
      return &GenSettings::Name;
    case Field::PopupUrl:
      return &GenSettings::Url;
    case Field::Width:
      return &GenSettings::Width;
    case Field::Height:
      return &GenSettings::Height;
    case Field::Top:
      return &GenSettings::Top;
    case Field::Left:
      return &GenSettings::Left;
  }
  // Reached only by a value outside the cases above, such as a bad cast.
  throw std::invalid_argument("TextOf: not a Field value");
}

}  // namespace

std::string& TextOf(GenSettings& settings, Field field) { return settings.*boxField(field); }

const std::string& TextOf(const GenSettings& settings, Field field) {
  return settings.*boxField(field);
}

std::span<const LaunchName> LaunchNames() { return kLaunchNames; }

std::string_view LaunchNameFor(LaunchMode mode) {
  for (const LaunchName& name : kLaunchNames) {
    if (name.Mode == mode) return name.Name;
  }
  throw std::invalid_argument("LaunchNameFor: not a LaunchMode value");
}

// The match is exact and case-sensitive: "onload" gives OnLoad, "OnLoad" gives nullopt.
std::optional<LaunchMode> LaunchModeNamed(std::string_view name) {
  for (const LaunchName& entry : kLaunchNames) {
    if (entry.Name == name) return entry.Mode;
  }
  return std::nullopt;
}

std::span<const TextSetting> TextSettings() { return kTextSettings; }

bool& FlagSetting::of(GenSettings& settings) const {
  // Own decides when set; otherwise Feature is used, so an entry must have one of the two.
  return Own ? settings.*Own : settings.Features.*Feature;
}

bool FlagSetting::of(const GenSettings& settings) const {
  return Own ? settings.*Own : settings.Features.*Feature;
}

std::span<const FlagSetting> FlagSettings() {
  // Static storage keeps the returned span valid after the call, and the table is built once.
  static const std::vector<FlagSetting> flags = makeFlagSettings();
  return flags;
}

}  // namespace brisklet::generator
