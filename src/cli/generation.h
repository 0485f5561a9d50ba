#pragma once

#include <string>
#include <vector>

#include "cli/gen_settings.h"
#include "generator/popup_settings.h"

namespace brisklet::cli {

// What one "Generate" gives for a set of options: the check messages in the order the window
// shows them, and, unless a check stopped it, the script block and the launch snippet.
struct Generation {
  std::vector<std::string> Messages;
  bool Refused = false;
  generator::PopupSettings Settings;  // as read after the checks; empty when refused
  std::string Script;
  std::string LaunchCode;
  std::string ScriptSource;  // the modern profile: the script alone, for a file of its own
};

// The steps of the window's "Generate" that make its texts, in its order: the empty-box refill,
// the checks, the reading of the settings, the location value, the script and the snippet. The
// demonstration popup and the locking of the window have no counterpart here.
Generation Generate(const GenSettings& settings);

}  // namespace brisklet::cli
