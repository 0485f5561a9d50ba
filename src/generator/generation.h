#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/gen_settings.h"
#include "generator/modern_profile.h"
#include "generator/popup_form.h"
#include "generator/popup_settings.h"

namespace brisklet::generator {

// The check that stopped Generate.
enum class Check {
  Options,     // the window's checks of the names, sizes and positions (ValidatePopupSettings)
  LaunchForm,  // the profile writes no code for the launch form (LaunchFormRefusal)
  Nonce,       // the modern inline script's nonce is not base64 (IsNonceText)
};

struct Refusal {
  Check By;
  std::string Message;  // the last of Generation::Messages
  // The box the check asks the window to put the focus in (the empty function name's only).
  std::optional<Field> Focus;
};

// What one "Generate" gives for a set of options: the check messages in the order the window
// shows them, the boxes as Generate leaves them, and, unless a check stopped it, the script
// block and the launch snippet of the settings' profile.
struct Generation {
  std::vector<std::string> Messages;
  std::optional<Refusal> Refused;
  // The settings as Generate writes them back into the boxes, refused or not: the empty size and
  // position boxes refilled, and the window name trimmed of spaces once its checks are reached.
  GenSettings Refilled;
  PopupSettings Settings;  // as read after the checks; empty when refused
  std::string Script;
  std::string LaunchCode;
  std::string ScriptSource;  // the modern profile: the script alone, for a file of its own
};

// The window's "Generate" on a record, in its order: the empty-box refill, the checks, the
// reading of the settings, the profile's refusals (the launch form, then the nonce), the script
// and the snippet. The demonstration popup and the locking of the window are the window's.
Generation Generate(const GenSettings& settings);

// How the modern script reaches the page for these settings: inline with the settings' nonce
// (the placeholder when they give none), or, with `externalSource` not empty, as that file.
ScriptPlacement PlacementFor(const GenSettings& settings, const std::string& externalSource);

}  // namespace brisklet::generator
