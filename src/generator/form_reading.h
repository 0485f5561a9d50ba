#pragma once

#include <span>
#include <string_view>

#include "generator/launch_mode.h"
#include "generator/popup_form.h"
#include "generator/popup_settings.h"

namespace brisklet::generator {

// The text "Generate" writes into a size or position box that is exactly empty.
struct EmptyBoxDefault {
  std::string_view TextBox;
  std::string_view Text;
};

// txtWidth "300", txtHeight "400", txtTop "100", txtLeft "100", in the order they are refilled.
std::span<const EmptyBoxDefault> EmptyBoxDefaults();

struct LaunchModeChoice {
  LaunchMode Mode;
  // No menu item carried a mark: the window puts it back on mnuStandardLink and shows
  // LaunchModeItemFor(LaunchMode::StandardLink).MethodLabel.
  bool RestoreStandardLinkMark;
};

// The first item of LaunchModeItems() that carries a check mark; StandardLink when none does.
LaunchModeChoice ResolveLaunchMode(const PopupForm& form);

// Reads the window into a record; runs after the empty-box refill and ValidatePopupSettings, so
// it sees the refilled boxes and the trimmed window name. Changes nothing on the window.
PopupSettings ReadPopupSettings(const PopupForm& form);

}  // namespace brisklet::generator
