/*
 * Runs the settings through a SettingsForm and the generator's functions to get the script and the
 * launch snippet, then lets ApplyOutputProfile replace them when the modern code is wanted.
 */
#include "cli/generation.h"

#include "cli/modern_output.h"
#include "generator/form_reading.h"
#include "generator/launch_code.h"
#include "generator/name_checks.h"
#include "generator/popup_script.h"

namespace brisklet::cli {

namespace gen = brisklet::generator;

Generation Generate(const GenSettings& settings) {
  SettingsForm form(settings);
  // The refill goes into the form's copy, so the checks and the reading below see the default
  // texts while `settings` keeps its empty ones.
  for (const gen::EmptyBoxDefault& box : gen::EmptyBoxDefaults()) {
    if (form.text(box.Box).empty()) form.setText(box.Box, std::string(box.Text));
  }

  Generation result;
  const gen::CheckAnswer answer = gen::ValidatePopupSettings(form);
  result.Messages = form.messages();
  if (answer == gen::CheckAnswer::Stop) {
    result.Refused = true;
    return result;
  }

  result.Settings = gen::ReadPopupSettings(form);
  const std::string locationSetting(gen::FeatureValue(settings.Features.Location));
  result.Script = gen::BuildPopupScript(result.Settings, locationSetting);
  // Must be set before BuildLaunchCode, which gets the launch form only through these settings.
  result.Settings.Mode = gen::ResolveLaunchMode(form).Mode;
  result.LaunchCode = gen::BuildLaunchCode(result.Settings);
  ApplyOutputProfile(settings, result);
  return result;
}

}  // namespace brisklet::cli
