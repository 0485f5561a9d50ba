/*
 * Turns the state of the generator window into a PopupSettings record and supplies the texts for
 * its empty boxes. ReadPopupSettings copies boxes and ticks as they stand and takes the launch
 * mode from ResolveLaunchMode, whose core asks a callback for the marks and so needs no form.
 */
#include "generator/form_reading.h"

#include <array>

#include "generator/name_checks.h"
#include "platform/conversions.h"

namespace brisklet::generator {

namespace {

constexpr std::array<EmptyBoxDefault, 4> kEmptyBoxDefaults{{
    {Field::Width, "300"},
    {Field::Height, "400"},
    {Field::Top, "100"},
    {Field::Left, "100"},
}};

}  // namespace

std::span<const EmptyBoxDefault> EmptyBoxDefaults() { return kEmptyBoxDefaults; }

LaunchModeChoice ResolveLaunchMode(const std::function<bool(LaunchMode)>& isMarked) {
  // The order of the items decides: if several are marked, the first one wins.
  for (const LaunchModeItem& item : LaunchModeItems()) {
    if (isMarked(item.Mode)) return {item.Mode, false};
  }
  return {LaunchMode::StandardLink, true};
}

LaunchModeChoice ResolveLaunchMode(const PopupForm& form) {
  return ResolveLaunchMode([&](LaunchMode mode) { return form.isChecked(mode); });
}

PopupSettings ReadPopupSettings(const PopupForm& form) {
  PopupSettings settings;
  settings.FunctionName = form.text(Field::FunctionName);
  settings.WindowName = platform::TrimSpaces(form.text(Field::WindowName));
  settings.PopupUrl = form.text(Field::PopupUrl);
  // Derived from the address just read, so it must follow that assignment.
  settings.DemoAddress = DemoAddressFor(settings.PopupUrl);
  settings.WidthText = form.text(Field::Width);
  settings.HeightText = form.text(Field::Height);
  settings.TopText = form.text(Field::Top);
  settings.LeftText = form.text(Field::Left);
  settings.UseFullScreen = form.isTicked(Option::FullScreen);
  settings.UseAutoCenter = form.isTicked(Option::AutoCenter);
  settings.UseRandom = form.isTicked(Option::Random);
  settings.FocusFront = form.inFront();
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    // Each row pairs a tick box with a member pointer, so a new row is read without a change here.
    settings.Features.*row.Flag = form.isTicked(row.Box);
  }
  // Only the mode is kept; restoring a missing mark is left to the caller.
  settings.Mode = ResolveLaunchMode(form).Mode;
  return settings;
}

}  // namespace brisklet::generator
