#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine_harness.h"
#include "generator/gen_settings.h"

namespace brisklet::cli {

// A size and position as the page passed them to window.open (texts, as the features string
// carries them; empty when the string has no such key).
struct AskedGeometry {
  std::string Width;
  std::string Height;
  std::string Left;
  std::string Top;
};

// What the engine did with one launch form.
struct FormCheck {
  generator::LaunchMode Mode = generator::LaunchMode::StandardLink;
  std::string Trigger;  // how the launch was performed
  std::string Outcome;  // "popup window", "normal window", "tab", "background tab", "blocked",
                        // "not opened"
  engine::LaunchReport Report;
  std::optional<AskedGeometry> Asked;  // from the first window.open call
  // The first window's size and place as its own page saw them at the end of the run; none
  // when no window came or its page did not answer.
  std::optional<engine::WindowMetrics> Got;

  bool OpenedWindow() const { return !Report.Windows.empty(); }

  bool OpenedPopup() const { return Outcome == "popup window"; }
};

// Whether a window feature asked for made any difference to the window the engine created:
// the same launch is run once more with that feature off, and the two windows compared.
struct FeatureJudgement {
  std::string Feature;  // "fullscreen", "location", ...
  bool Ignored = false;
  std::string With;        // the window with the feature
  std::string Without;     // the window without it
  bool NotPassed = false;  // the page's window.open call did not carry it (full screen leaves
                           // the other features out), so there was nothing to run again
};

struct EngineCheck {
  std::string Engine;  // "Qt WebEngine 6.4.2, Chromium 102.0.5005.177"
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  std::vector<FormCheck> Forms;
  // Features asked for (on) and judged on the first form that opened a window; empty with
  // FeaturesNote saying why when none was asked or no form opened a window.
  std::vector<FeatureJudgement> Features;
  std::string FeaturesNote;
  generator::LaunchMode FeaturesJudgedOn = generator::LaunchMode::StandardLink;
  std::string Policy;   // the Content-Security-Policy the pages were served with; empty: none
  std::string Profile;  // "classic" or "modern"
  std::string ScriptPlacement;  // how the script reached the page

  bool Failed() const;     // the harness could not carry out a launch
  bool AllPopups() const;  // every form asked opened a popup window
};

// Runs the code brisklet-gen writes for `settings` through the harness, once per form, and
// once more per feature asked for. The settings must pass the window's checks.
// `policy`, when not empty, is served as the pages' Content-Security-Policy header; what it
// blocked is in each form's report (PolicyViolations).
EngineCheck RunEngineCheck(const generator::GenSettings& settings,
                           const std::vector<generator::LaunchMode>& forms,
                           engine::LaunchRunner& harness, const std::string& policy = {});

// width, height, left and top from a window.open features string.
AskedGeometry ParseAskedGeometry(const std::string& features);

// "popup window 300 x 400 at left 100, top 100" (inner size, screenX and screenY as the window's
// page saw them), or the outcome alone when no window came, or with "(size and place not
// measured)" when its page did not answer or it stayed on about:blank.
std::string DescribeWindow(const FormCheck& check);

}  // namespace brisklet::cli
