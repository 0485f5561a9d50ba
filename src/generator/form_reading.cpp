#include "generator/form_reading.h"

#include <array>

#include "generator/name_checks.h"
#include "platform/conversions.h"

namespace brisklet::generator {

namespace {

constexpr std::array<EmptyBoxDefault, 4> kEmptyBoxDefaults{{
    {kTxtWidth, "300"},
    {kTxtHeight, "400"},
    {kTxtTop, "100"},
    {kTxtLeft, "100"},
}};

}  // namespace

std::span<const EmptyBoxDefault> EmptyBoxDefaults() { return kEmptyBoxDefaults; }

LaunchModeChoice ResolveLaunchMode(const PopupForm& form) {
  for (const LaunchModeItem& item : LaunchModeItems()) {
    if (form.isChecked(item.MenuItem)) return {item.Mode, false};
  }
  return {LaunchMode::StandardLink, true};
}

PopupSettings ReadPopupSettings(const PopupForm& form) {
  PopupSettings settings;
  settings.FunctionName = form.text(kTxtFunctionname);
  settings.WindowName = platform::TrimSpaces(form.text(kTxtPopupname));
  settings.PopupUrl = form.text(kTxtPopupURL);
  settings.DemoAddress = DemoAddressFor(settings.PopupUrl);
  settings.WidthText = form.text(kTxtWidth);
  settings.HeightText = form.text(kTxtHeight);
  settings.TopText = form.text(kTxtTop);
  settings.LeftText = form.text(kTxtLeft);
  settings.UseFullScreen = form.isTicked(kChkFullscreen);
  settings.UseAutoCenter = form.isTicked(kChkAutocenter);
  settings.UseRandom = form.isTicked(kChkRandom);
  settings.FocusFront = form.isSelected(kOptFront);
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    settings.Features.*row.Flag = form.isTicked(row.CheckBox);
  }
  settings.Mode = ResolveLaunchMode(form).Mode;
  return settings;
}

}  // namespace brisklet::generator
