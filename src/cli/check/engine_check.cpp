/*
 * Checks generated code by launching it in an engine and noting what opened. Each launch form is
 * run once, in the order given, and then each window feature that was asked for is judged by a
 * further run with that feature switched off. Both kinds of run go through the same helper, which
 * generates the code, hands it to the harness and boils the report down to a trigger, an outcome
 * and the geometry asked for and got. The forms must be finished before the features are judged,
 * as the first form that opened a window is the yardstick.
 */
#include "cli/check/engine_check.h"

#include "generator/generation.h"

namespace brisklet::cli {

namespace gen = brisklet::generator;

namespace {

// `realInput` changes the wording of the two click forms only; loading and leaving involve no
// click.
std::string triggerFor(gen::LaunchMode mode, bool realInput) {
  const std::string click = realInput ? "a mouse click on " : "a script click on ";
  switch (mode) {
    case gen::LaunchMode::StandardLink:
      return click + "the link";
    case gen::LaunchMode::ButtonClick:
      return click + "the button";
    case gen::LaunchMode::OnLoad:
      return "the page's load";
    case gen::LaunchMode::OnUnload:
      return "leaving the page";
  }
  return {};
}

std::string outcomeOf(const engine::LaunchReport& report) {
  // The first window decides the outcome. With no window, a recorded window.open call means
  // "blocked" and no call means "not opened".
  if (!report.Windows.empty()) {
    switch (report.Windows.front().Kind) {
      case engine::WindowKind::Popup:
        return "popup window";
      case engine::WindowKind::Window:
        return "normal window";
      case engine::WindowKind::Tab:
        return "tab";
      case engine::WindowKind::BackgroundTab:
        return "background tab";
    }
  }
  return report.OpenCalls.empty() ? "not opened" : "blocked";
}

// Where the modern script is served when it is not inline: from the page's own site.
constexpr char kScriptPath[] = "/popup.js";

// How the code reaches the page: the classic block inline; the modern script inline with the
// settings' nonce when they give one, otherwise as a file of the page's own site.
std::string placementOf(const gen::GenSettings& settings) {
  // Tests the profile and then the nonce just as launch() does; the two must stay in step, or the
  // report would name a placement that was not used.
  if (settings.Profile == gen::OutputProfile::Classic) return "the script block inline";
  if (!settings.Nonce.empty()) return "the script inline with its nonce";
  return std::string("the script as a file of the page's site (") + kScriptPath + ")";
}

FormCheck launch(const gen::GenSettings& settings, gen::LaunchMode mode,
                 engine::LaunchRunner& harness, const std::string& policy) {
  // Works on a copy, so the caller's settings keep their own launch form.
  gen::GenSettings asked = settings;
  asked.Launch = mode;
  const gen::Generation generation = gen::Generate(asked);
  engine::LaunchRequest request;
  request.ScriptBlock = generation.Script;
  request.LaunchSnippet = generation.LaunchCode;
  request.Mode = mode;
  request.FunctionName = generation.Settings.FunctionName;
  request.ContentSecurityPolicy = policy;
  if (settings.Profile == gen::OutputProfile::Modern) {
    request.FunctionName.clear();  // the modern script gives the page no function
    request.LaunchSelector = mode == gen::LaunchMode::ButtonClick ? "button" : "";
    // Without a nonce the script goes out as a file: the page gets an element that points to
    // kScriptPath, and the harness gets the source under the same path. If the two paths differed,
    // the element would ask for a page that was not supplied.
    if (settings.Nonce.empty()) {
      gen::ScriptPlacement placement;
      placement.External = true;
      placement.Source = kScriptPath;
      request.ScriptBlock = gen::BuildModernScriptElement(generation.ScriptSource, placement);
      request.Pages[kScriptPath] = generation.ScriptSource;
    }
  }

  FormCheck check;
  check.Mode = mode;
  check.Report = harness.run(request);
  // Set after the run, because only the report tells whether the input was a real click.
  check.Trigger = triggerFor(mode, check.Report.TrustedInput);
  check.Outcome = outcomeOf(check.Report);
  // Asked stays unset when there was no call, which is not the same as a call that named no size.
  if (!check.Report.OpenCalls.empty()) {
    check.Asked = ParseAskedGeometry(check.Report.OpenCalls.front().Features);
  }
  if (!check.Report.Windows.empty()) check.Got = check.Report.Windows.front().Seen;
  return check;
}

// What two runs are compared by: the kind of window, its size, and its place unless the place
// is random anyway.
std::string signature(const FormCheck& check, bool random) {
  // Gives, for example, "popup window 300x200 316x239 10,20": inner size, outer size, place. With
  // a random place the last part is left out, as it would differ between any two runs.
  std::string text = check.Outcome;
  if (check.Got) {
    text += " " + std::to_string(check.Got->InnerWidth) + "x" +
            std::to_string(check.Got->InnerHeight) + " " + std::to_string(check.Got->OuterWidth) +
            "x" + std::to_string(check.Got->OuterHeight);
    if (!random)
      text += " " + std::to_string(check.Got->ScreenX) + "," + std::to_string(check.Got->ScreenY);
  }
  return text;
}

void judgeFeatures(const gen::GenSettings& settings, EngineCheck& result,
                   engine::LaunchRunner& harness, const std::string& policy) {
  // Points into result.Forms, so that list must not grow while this function runs; only Features
  // is added to.
  const FormCheck* opened = nullptr;
  for (const FormCheck& form : result.Forms) {
    if (form.OpenedWindow()) {
      opened = &form;
      break;
    }
  }
  std::vector<const gen::FlagSetting*> asked;
  for (const gen::FlagSetting& flag : gen::FlagSettings()) {
    // fullscreen is let in by name, so it counts even if its Feature is null.
    const bool feature = flag.Feature != nullptr || flag.Name == "fullscreen";
    if (feature && flag.of(settings)) asked.push_back(&flag);
  }
  if (asked.empty()) {
    result.FeaturesNote = "none asked for";
    return;
  }
  if (!opened) {
    result.FeaturesNote = "not judged: no launch form opened a window";
    return;
  }
  result.FeaturesJudgedOn = opened->Mode;
  // The added commas let whole items be matched at either end: "width=300,menubar=yes" becomes
  // ",width=300,menubar=yes,", which holds ",menubar=yes," but not ",bar=yes,". fullscreen is
  // looked for as a bare word, the others with "=yes".
  const std::string passed = opened->Report.OpenCalls.empty()
                                 ? std::string()
                                 : "," + opened->Report.OpenCalls.front().Features + ",";
  for (const gen::FlagSetting* flag : asked) {
    const std::string name(flag->Name);
    const std::string token = name == "fullscreen" ? "," + name + "," : "," + name + "=yes,";
    if (passed.find(token) == std::string::npos) {
      // Taking away what was never passed could show nothing, so no second run is made.
      result.Features.push_back({name, true, "", "", true});
      continue;
    }
    gen::GenSettings without = settings;
    // One flag at a time is cleared in a fresh copy, so a difference can be laid to that feature
    // alone. This costs one launch per feature.
    flag->of(without) = false;
    const FormCheck other = launch(without, opened->Mode, harness, policy);
    FeatureJudgement judgement;
    judgement.Feature = name;
    judgement.With = DescribeWindow(*opened);
    judgement.Without = DescribeWindow(other);
    judgement.Ignored = signature(*opened, settings.Random) == signature(other, settings.Random);
    result.Features.push_back(judgement);
  }
}

}  // namespace

bool EngineCheck::Failed() const {
  for (const FormCheck& form : Forms) {
    if (!form.Report.Failure.empty()) return true;
  }
  return false;
}

bool EngineCheck::AllPopups() const {
  for (const FormCheck& form : Forms) {
    if (!form.OpenedPopup()) return false;
  }
  // No forms at all does not count as success.
  return !Forms.empty();
}

// "width=300,height=200,left=10" gives those three values as text and leaves Top empty. Names must
// match exactly, with no trimming of spaces, and a repeated name keeps its last value.
AskedGeometry ParseAskedGeometry(const std::string& features) {
  AskedGeometry asked;
  std::size_t start = 0;
  // The last item ends at the size of the text, which puts `start` one past it and ends the loop;
  // an empty text takes one pass and sets nothing.
  while (start <= features.size()) {
    std::size_t end = features.find(',', start);
    if (end == std::string::npos) end = features.size();
    const std::string item = features.substr(start, end - start);
    const std::size_t equals = item.find('=');
    if (equals != std::string::npos) {
      const std::string key = item.substr(0, equals);
      const std::string value = item.substr(equals + 1);
      if (key == "width") asked.Width = value;
      if (key == "height") asked.Height = value;
      if (key == "left") asked.Left = value;
      if (key == "top") asked.Top = value;
    }
    start = end + 1;
  }
  return asked;
}

std::string DescribeWindow(const FormCheck& check) {
  if (!check.Got && check.OpenedWindow()) return check.Outcome + " (size and place not measured)";
  if (!check.Got) return check.Outcome;
  return check.Outcome + " " + std::to_string(check.Got->InnerWidth) + " x " +
         std::to_string(check.Got->InnerHeight) + " at left " + std::to_string(check.Got->ScreenX) +
         ", top " + std::to_string(check.Got->ScreenY);
}

EngineCheck RunEngineCheck(const gen::GenSettings& settings,
                           const std::vector<gen::LaunchMode>& forms, engine::LaunchRunner& harness,
                           const std::string& policy) {
  EngineCheck result;
  result.Policy = policy;
  result.Profile = gen::OutputProfileName(settings.Profile);
  result.ScriptPlacement = placementOf(settings);
  result.Engine = harness.engineName();
  for (gen::LaunchMode mode : forms) {
    result.Forms.push_back(launch(settings, mode, harness, policy));
    const engine::LaunchReport& report = result.Forms.back().Report;
    // A report without a screen size leaves the earlier one in place; otherwise the last form that
    // gave one counts.
    if (report.ScreenWidth > 0) {
      result.ScreenWidth = report.ScreenWidth;
      result.ScreenHeight = report.ScreenHeight;
    }
  }
  judgeFeatures(settings, result, harness, policy);
  return result;
}

}  // namespace brisklet::cli
