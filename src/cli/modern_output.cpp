/*
 * Replaces a generation's classic texts with modern ones and builds the modern closer's text, with
 * PlacementFor choosing between a script file, a nonce and neither.
 */
#include "cli/modern_output.h"

namespace brisklet::cli {

namespace gen = brisklet::generator;

void ApplyOutputProfile(const GenSettings& settings, Generation& generation) {
  if (settings.Profile != gen::OutputProfile::Modern || generation.Refused) return;
  std::string refusal;
  // The launch form is judged before the nonce, so at most one message is added.
  if (const auto unload = gen::ModernRefusal(generation.Settings)) {
    refusal = *unload;
  } else if (!settings.Nonce.empty() && !gen::IsNonceText(settings.Nonce)) {
    refusal = gen::NonceMessage();
  }
  if (!refusal.empty()) {
    generation.Messages.push_back(refusal);
    generation.Refused = true;
    // The classic texts are still in the generation here; clearing them keeps a refused run from
    // handing them on.
    generation.Script.clear();
    generation.LaunchCode.clear();
    return;
  }
  generation.ScriptSource = gen::BuildModernPopupSource(generation.Settings);
  // Placed inline here; ScriptSource is kept so that the script can be placed again under a file's
  // name.
  generation.Script =
      gen::BuildModernScriptElement(generation.ScriptSource, PlacementFor(settings, ""));
  generation.LaunchCode = gen::BuildModernLaunchCode(generation.Settings);
}

gen::ScriptPlacement PlacementFor(const GenSettings& settings, const std::string& externalSource) {
  gen::ScriptPlacement placement;
  // A file wins over a nonce. When both are empty the placement keeps its default values.
  if (!externalSource.empty()) {
    placement.External = true;
    placement.Source = externalSource;
  } else if (!settings.Nonce.empty()) {
    placement.Nonce = settings.Nonce;
  }
  return placement;
}

gen::ModernCloser ModernCloserFor(CloserKind kind) {
  switch (kind) {
    case CloserKind::Link:
      return gen::ModernCloser::Link;
    case CloserKind::Image:
      return gen::ModernCloser::Image;
    case CloserKind::Button:
      return gen::ModernCloser::Button;
    case CloserKind::Page:
      return gen::ModernCloser::Page;
    case CloserKind::Timer:
      return gen::ModernCloser::Timer;
  }
  return gen::ModernCloser::Link;
}

std::string ModernCloserText(CloserKind kind, const std::string& seconds,
                             const gen::ScriptPlacement& placement) {
  return gen::BuildModernCloserMarkup(ModernCloserFor(kind), seconds) + "\r\n" +
         gen::BuildModernScriptElement(gen::BuildModernCloserSource(), placement);
}

}  // namespace brisklet::cli
