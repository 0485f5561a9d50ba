#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/closer_choice.h"
#include "generator/gen_settings.h"

namespace brisklet::cli {

// The command line fills the generator's settings record from its options and settings file.
using generator::GenSettings;

enum class EmitChoice { Script, Launch, Both, Closer };

// Everything one run of brisklet-gen was asked to do.
struct GenRequest {
  GenSettings Settings;
  EmitChoice Emit = EmitChoice::Both;
  CloserKind Closer = CloserKind::Link;
  std::string Seconds{kDefaultSeconds};
  std::optional<std::string> OutputPath;  // none, or "-": standard output
  bool LineFeeds = false;                 // LF instead of the window's CR LF
  bool PrintSettings = false;
  // --check: the launch forms to run in the engine instead of writing the code.
  std::optional<std::vector<generator::LaunchMode>> CheckForms;
  std::string CheckFormat = "text";
  // --csp: the Content-Security-Policy header --check serves the page with (empty: none).
  std::string CheckPolicy;
  // --engine: where --check runs the code: "qt" (Qt WebEngine), "chromium", "firefox",
  // "webkit", or "all" (Qt WebEngine and every browser installed).
  std::string CheckEngine = "qt";
  // --external: the file the modern script is written to; the output refers to it by its name.
  std::optional<std::string> ExternalPath;
};

// The exit codes of brisklet-gen.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 2;  // a check of the window refused the settings
inline constexpr int kExitNoPopup = 3;  // --check: a launch form did not open a popup window
inline constexpr int kExitUsage = 64;   // bad command line or settings file
inline constexpr int kExitEngineUnavailable = 69;  // --check: the engine could not be run
inline constexpr int kExitOutput = 74;             // the output could not be written

}  // namespace brisklet::cli
