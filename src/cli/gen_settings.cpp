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

// The option button "In Back" is never read: the window asks only whether "In Front" is selected.
constexpr std::string_view kOptFront = gen::kOptFront;

std::string GenSettings::*boxField(std::string_view textBox) {
  if (textBox == gen::kTxtFunctionname) return &GenSettings::Function;
  if (textBox == gen::kTxtPopupname) return &GenSettings::Name;
  if (textBox == gen::kTxtPopupURL) return &GenSettings::Url;
  if (textBox == gen::kTxtWidth) return &GenSettings::Width;
  if (textBox == gen::kTxtHeight) return &GenSettings::Height;
  if (textBox == gen::kTxtTop) return &GenSettings::Top;
  if (textBox == gen::kTxtLeft) return &GenSettings::Left;
  throw std::invalid_argument("SettingsForm: no text box " + std::string(textBox));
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

bool& FlagSetting::of(GenSettings& settings) const {
  return Own ? settings.*Own : settings.Features.*Feature;
}

bool FlagSetting::of(const GenSettings& settings) const {
  return Own ? settings.*Own : settings.Features.*Feature;
}

std::span<const FlagSetting> FlagSettings() {
  static const std::vector<FlagSetting> flags = makeFlagSettings();
  return flags;
}

SettingsForm::SettingsForm(const GenSettings& settings) : settings_(settings) {}

std::string SettingsForm::text(std::string_view textBox) const {
  return settings_.*boxField(textBox);
}

void SettingsForm::setText(std::string_view textBox, const std::string& text) {
  settings_.*boxField(textBox) = text;
}

bool SettingsForm::isTicked(std::string_view checkBox) const {
  if (checkBox == gen::kChkFullscreen) return settings_.Fullscreen;
  if (checkBox == gen::kChkAutocenter) return settings_.Center;
  if (checkBox == gen::kChkRandom) return settings_.Random;
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    if (row.CheckBox == checkBox) return settings_.Features.*row.Flag;
  }
  throw std::invalid_argument("SettingsForm: no check box " + std::string(checkBox));
}

bool SettingsForm::isSelected(std::string_view optionButton) const {
  if (optionButton == kOptFront) return !settings_.Back;
  throw std::invalid_argument("SettingsForm: no option button " + std::string(optionButton));
}

bool SettingsForm::isChecked(std::string_view menuItem) const {
  return gen::LaunchModeItemFor(settings_.Launch).MenuItem == menuItem;
}

void SettingsForm::showMessage(const std::string& text) { messages_.push_back(text); }

void SettingsForm::requestFocus(std::string_view /*control*/) {}

}  // namespace brisklet::cli
