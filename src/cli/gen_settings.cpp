/*
 * Holds the tables that tie option names to GenSettings fields through pointers to members, and
 * the form through which the generator reads those settings as if they were the window's controls.
 * The command line walks TextSettings() and FlagSettings() both to register its options and to
 * store what was given, so a new row becomes an option without storage code of its own, though it
 * needs a help text there. SettingsForm works on a copy, so what setText changes does not reach
 * the caller's settings.
 */
#include "cli/gen_settings.h"

#include <array>
#include <stdexcept>

namespace brisklet::cli {

namespace gen = brisklet::generator;

namespace {

constexpr std::array<LaunchName, 4> kLaunchNames{{
    {gen::LaunchMode::StandardLink, "link"},
    {gen::LaunchMode::ButtonClick, "button"},
    {gen::LaunchMode::OnLoad, "onload"},
    {gen::LaunchMode::OnUnload, "onunload"},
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

// Each row sets exactly one of Own and Feature, which FlagSetting::of relies on. The feature rows
// come from WindowFeatureRows(), so a feature added to that table turns up here by itself.
std::vector<FlagSetting> makeFlagSettings() {
  std::vector<FlagSetting> flags{
      {"fullscreen", &GenSettings::Fullscreen},
      {"center", &GenSettings::Center},
      {"random", &GenSettings::Random},
      {"back", &GenSettings::Back},
  };
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    flags.push_back({row.Keyword, nullptr, row.Flag});
  }
  return flags;
}

// Returns a pointer to the member, not its text, so that text() and setText() share one mapping
// from boxes to fields.
std::string GenSettings::*boxField(gen::Field field) {
  switch (field) {
    case gen::Field::FunctionName:
      return &GenSettings::Function;
    case gen::Field::WindowName:
      return &GenSettings::Name;
    case gen::Field::PopupUrl:
      return &GenSettings::Url;
    case gen::Field::Width:
      return &GenSettings::Width;
    case gen::Field::Height:
      return &GenSettings::Height;
    case gen::Field::Top:
      return &GenSettings::Top;
    case gen::Field::Left:
      return &GenSettings::Left;
  }
  throw std::invalid_argument("SettingsForm: not a Field value");
}

}  // namespace

std::span<const LaunchName> LaunchNames() { return kLaunchNames; }

std::string_view LaunchNameFor(gen::LaunchMode mode) {
  for (const LaunchName& name : kLaunchNames) {
    if (name.Mode == mode) return name.Name;
  }
  throw std::invalid_argument("LaunchNameFor: not a LaunchMode value");
}

std::optional<gen::LaunchMode> LaunchModeNamed(std::string_view name) {
  for (const LaunchName& entry : kLaunchNames) {
    if (entry.Name == name) return entry.Mode;
  }
  return std::nullopt;
}

std::span<const TextSetting> TextSettings() { return kTextSettings; }

// A null Own means the flag is a window feature. "center" has Own set and reaches settings.Center;
// a feature row goes through settings.Features instead.
bool& FlagSetting::of(GenSettings& settings) const {
  return Own ? settings.*Own : settings.Features.*Feature;
}

bool FlagSetting::of(const GenSettings& settings) const {
  return Own ? settings.*Own : settings.Features.*Feature;
}

std::span<const FlagSetting> FlagSettings() {
  // Built on the first call and kept until the program ends, so the returned span stays valid for
  // callers that hold on to it.
  static const std::vector<FlagSetting> flags = makeFlagSettings();
  return flags;
}

SettingsForm::SettingsForm(const GenSettings& settings) : settings_(settings) {}

std::string SettingsForm::text(gen::Field field) const { return settings_.*boxField(field); }

void SettingsForm::setText(gen::Field field, const std::string& text) {
  settings_.*boxField(field) = text;
}

bool SettingsForm::isTicked(gen::Option option) const {
  // These three boxes have fields of their own in GenSettings; the others are found by their Box
  // in the feature rows.
  if (option == gen::Option::FullScreen) return settings_.Fullscreen;
  if (option == gen::Option::AutoCenter) return settings_.Center;
  if (option == gen::Option::Random) return settings_.Random;
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    if (row.Box == option) return settings_.Features.*row.Flag;
  }
  throw std::invalid_argument("SettingsForm: not an Option value");
}

// The option button "In Back" is never read: the window asks only whether "In Front" is selected.
bool SettingsForm::inFront() const { return !settings_.Back; }

bool SettingsForm::isChecked(gen::LaunchMode mode) const { return settings_.Launch == mode; }

void SettingsForm::showMessage(const std::string& text) { messages_.push_back(text); }

void SettingsForm::requestFocus(gen::Field /*field*/) {}

}  // namespace brisklet::cli
