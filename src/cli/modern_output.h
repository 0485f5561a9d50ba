#pragma once

#include <string>

#include "cli/closer_choice.h"
#include "cli/gen_settings.h"
#include "cli/generation.h"
#include "generator/modern_profile.h"

namespace brisklet::cli {

// Turns a generation the window's checks accepted into the modern code when the settings ask
// for that profile: the unload form and a nonce that is not base64 are refused with their
// messages; otherwise the script becomes the inline element with its nonce (ScriptSource keeps
// the bare script for a file of its own) and the snippet the markup form. Classic settings are
// left as they are.
void ApplyOutputProfile(const GenSettings& settings, Generation& generation);

// How the modern script reaches the page for these settings: inline with the settings' nonce
// (the placeholder when they give none), or, with `externalSource` not empty, as that file.
generator::ScriptPlacement PlacementFor(const GenSettings& settings,
                                        const std::string& externalSource);

// The modern closer's text: its markup, a line end, and the element that brings the closers'
// script in (placement as above).
std::string ModernCloserText(CloserKind kind, const std::string& seconds,
                             const generator::ScriptPlacement& placement);

// The closer kinds of the command line in the generator's terms.
generator::ModernCloser ModernCloserFor(CloserKind kind);

}  // namespace brisklet::cli
