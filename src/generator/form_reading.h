#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "generator/launch_mode.h"
#include "generator/popup_form.h"
#include "generator/popup_settings.h"

namespace brisklet::generator {

// The text "Generate" writes into a size or position box that is exactly empty.
struct EmptyBoxDefault {
  Field Box;
  std::string_view Text;
};

// Width "300", Height "400", Top "100", Left "100", in the order they are refilled.
std::span<const EmptyBoxDefault> EmptyBoxDefaults();

struct LaunchModeChoice {
  LaunchMode Mode;
  // No menu item carried a mark: the window puts it back on the Standard Link item and shows
  // LaunchModeItemFor(LaunchMode::StandardLink).MethodLabel.
  bool RestoreStandardLinkMark;
};

// The first item of LaunchModeItems() that carries a check mark (`isMarked`, or the form's
// isChecked); StandardLink when none does.
LaunchModeChoice ResolveLaunchMode(const std::function<bool(LaunchMode)>& isMarked);
LaunchModeChoice ResolveLaunchMode(const PopupForm& form);

// Reads the window into a record; runs after the empty-box refill and ValidatePopupSettings, so
// it sees the refilled boxes and the trimmed window name. Changes nothing on the window.
PopupSettings ReadPopupSettings(const PopupForm& form);

}  // namespace brisklet::generator
