/*
 * Turns the results of finished checks into text for people or JSON for programs, without running
 * an engine itself. Both formats read the same LaunchReport through shared helpers, so they agree
 * on which window or error they speak of. A report on several engines repeats the single-engine
 * report for each run and then adds the comparison and the lint, which are worked out from all
 * runs together. Errors and dialogs are gathered from every window a launch opened, while
 * measurements, navigations and body text come from the first window alone.
 */
#include "cli/check/check_report.h"

#include <nlohmann/json.hpp>

#include "generator/gen_settings.h"

namespace brisklet::cli {

namespace {

using Json = nlohmann::ordered_json;

// Writes the text as a JSON string, so quotes, line breaks and control characters are escaped and
// a report line stays one line. Letters outside ASCII are kept as they are, and bytes that are not
// valid UTF-8 are replaced, where the library's default would throw.
std::string quoted(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Gives, for example: window.open("p.html", "w", "width=300") returned a window.
std::string openCallText(const engine::OpenCall& call) {
  return "window.open(" + quoted(call.Url) + ", " + quoted(call.Name) + ", " +
         quoted(call.Features) + ") " +
         (call.ReturnedWindow ? "returned a window" : "returned null");
}

// Takes strings, not numbers, because the asked values are raw text from the features and may be
// empty; the measured ones are converted by the caller.
std::string place(const std::string& left, const std::string& top) {
  return "left " + (left.empty() ? "(none)" : left) + ", top " + (top.empty() ? "(none)" : top);
}

std::string size(const std::string& width, const std::string& height) {
  return (width.empty() ? "(none)" : width) + " x " + (height.empty() ? "(none)" : height);
}

// Joins the errors of all windows in the order they were opened in the report, without saying
// which window each came from.
std::vector<std::string> popupErrors(const engine::LaunchReport& report) {
  std::vector<std::string> errors;
  for (const engine::OpenedWindow& window : report.Windows) {
    errors.insert(errors.end(), window.ScriptErrors.begin(), window.ScriptErrors.end());
  }
  return errors;
}

// A launch that opened nothing gives an empty list, so callers can loop over it without a test of
// their own.
std::vector<std::string> navigations(const engine::LaunchReport& report) {
  return report.Windows.empty() ? std::vector<std::string>{} : report.Windows.front().Navigations;
}

// Points into the report, so the result must not outlive it. Null means that no window opened or
// that the first one was not measured; the emptiness test has to come first, as front() needs an
// element.
const engine::OpenedWindow::Measure* measure(const engine::LaunchReport& report) {
  if (report.Windows.empty() || !report.Windows.front().Measured) return nullptr;
  return &*report.Windows.front().Measured;
}

// Each visible bar brings its own leading space, and so does "none", which is why the callers end
// their label with a colon and no space. A visible menubar and a hidden toolbar give " menubar".
std::string barsText(const std::vector<std::pair<std::string, bool>>& bars) {
  std::string shown;
  for (const auto& [bar, visible] : bars) {
    if (visible) shown += " " + bar;
  }
  return shown.empty() ? std::string(" none") : shown;
}

Json measureJson(const engine::LaunchReport& report) {
  const auto* measured = measure(report);
  // Becomes JSON null, so the key stays in the report and a reader can tell "not measured" from
  // zeros.
  if (!measured) return nullptr;
  const auto barsJson = [](const std::vector<std::pair<std::string, bool>>& list) {
    Json bars = Json::object();
    // The keys read like the page's own properties, such as "menubar.visible", and keep the order
    // of the list because Json is the ordered kind.
    for (const auto& [bar, visible] : list) bars[bar + ".visible"] = visible;
    return bars;
  };
  // The library reads a braced list as an object when each of its elements is a pair that starts
  // with a string; one element of another shape would turn the whole list into an array.
  return {{"outer",
           {{"left", measured->Outer.X},
            {"top", measured->Outer.Y},
            {"width", measured->Outer.Width},
            {"height", measured->Outer.Height}}},
          {"inner", {{"width", measured->InnerWidth}, {"height", measured->InnerHeight}}},
          {"bars", barsJson(measured->Bars)},
          {"bars_at_opening", barsJson(measured->BarsAtOpening)},
          {"address", measured->Address},
          {"visibility", measured->Visibility},
          {"has_focus", measured->HasFocus}};
}

// Appends one form's lines to `text`. Missing window.open calls and script errors are stated
// outright, since their absence is a finding; most other empty lists add no line.
void formText(const FormCheck& form, const std::string& policy, bool modern, std::string& text) {
  const engine::LaunchReport& report = form.Report;
  text += "Launch form " + std::string(generator::LaunchNameFor(form.Mode)) + " (" + form.Trigger +
          "): " + form.Outcome + "\n";
  // The rest is still printed after a failure, as what was seen before it can explain it.
  if (!report.Failure.empty())
    text += "  the check could not be completed: " + report.Failure + "\n";
  // Without a policy nothing could be blocked by one, so the subject is left out altogether.
  if (!policy.empty()) {
    if (report.PolicyViolations.empty()) text += "  the policy blocked nothing\n";
    for (const std::string& violation : report.PolicyViolations) {
      text += "  blocked by the policy: " + violation + "\n";
    }
  }
  // The modern script gives the page no function to look for.
  if (!modern) {
    text += std::string("  function ") + (report.FunctionDefined ? "defined" : "not defined") +
            " after the page loaded\n";
  }
  // Only a definite "no" is reported: the value is optional, and unset gives no line, just as true
  // does.
  if (report.UnloadRan && !*report.UnloadRan) {
    text +=
        std::string("  the page's unload handlers never ran as it was left") +
        (report.KeptInPageCache ? " (the engine kept the page in its back-forward cache)" : "") +
        "\n";
  }
  if (report.OpenCallsSeenAfterLeaving) {
    text +=
        "  the engine reported nothing of the page as it was left; its window.open calls are "
        "known from what the page left in its session storage\n";
  }
  if (report.OpenCalls.empty()) text += "  window.open was not called\n";
  for (const engine::OpenCall& call : report.OpenCalls) text += "  " + openCallText(call) + "\n";
  if (report.ScriptErrors.empty()) text += "  script errors: none\n";
  for (const std::string& error : report.ScriptErrors) text += "  script error: " + error + "\n";
  for (const std::string& error : popupErrors(report)) {
    text += "  script error in the popup: " + error + "\n";
  }
  for (const std::string& dialog : report.Dialogs) text += "  dialog in the page: " + dialog + "\n";
  for (const engine::OpenedWindow& window : report.Windows) {
    for (const std::string& dialog : window.Dialogs)
      text += "  dialog in the popup: " + dialog + "\n";
  }
  // A call that opened nothing is shown too. With "width=300,height=200" asked and no window, the
  // line reads "size: asked 300 x 200, the window got no window".
  if (form.Asked || form.OpenedWindow()) {
    // A window can be there without a recorded call; the empty geometry then prints "(none)" for
    // each asked value.
    const AskedGeometry asked = form.Asked.value_or(AskedGeometry{});
    std::string got = "no window";
    std::string gotPlace = "no window";
    if (form.Got) {
      const engine::WindowMetrics& seen = *form.Got;
      got = size(std::to_string(seen.InnerWidth), std::to_string(seen.InnerHeight)) + " inside, " +
            size(std::to_string(seen.OuterWidth), std::to_string(seen.OuterHeight)) +
            " outside (innerWidth/innerHeight, outerWidth/outerHeight as its page sees them)";
      gotPlace = place(std::to_string(seen.ScreenX), std::to_string(seen.ScreenY)) +
                 " (screenX, screenY as its page sees them)";
    } else if (form.OpenedWindow()) {
      // Without a measurement, the about:blank wording is used only for a window that is blank and
      // no longer running a script; every other case is put down to a page that did not answer.
      // The front() calls rely on OpenedWindow() meaning that Windows has an entry.
      got = gotPlace = report.Windows.front().StillRunning || !report.Windows.front().Blank
                           ? "(not measured: its page did not answer)"
                           : "(not measured: the popup stayed on about:blank, which the check "
                             "does not show)";
    }
    text += "  size: asked " + size(asked.Width, asked.Height) + ", the window got " + got + "\n";
    text +=
        "  position: asked " + place(asked.Left, asked.Top) + ", the window got " + gotPlace + "\n";
  }
  // A browser's popup also tells its bars (the size and place above are the same measure).
  if (const auto* measured = measure(report)) {
    text += "  bars the popup's page sees:" + barsText(measured->Bars) + "\n";
    // The popup is asked first, so it is named even if the page claims focus as well. An unset
    // PageHasFocus counts as false in this sentence, while the JSON keeps it as null.
    text += std::string("  focus once the launch settled: ") +
            (measured->HasFocus                    ? "the popup has it"
             : report.PageHasFocus.value_or(false) ? "the page keeps it"
                                                   : "neither the popup nor the page has it") +
            " (document.hasFocus() in each; the popup's page is " + measured->Visibility + ")\n";
    // Printed only when the first document saw something else than the page measured later, so
    // that equal lists are not shown twice. The comparison covers names, values and order.
    if (!measured->BarsAtOpening.empty() && measured->BarsAtOpening != measured->Bars) {
      text += "  bars its first document saw when it opened:" + barsText(measured->BarsAtOpening) +
              "\n";
    }
  }
  for (const std::string& address : navigations(report)) {
    text += "  the popup was sent to " + quoted(address) + "\n";
  }
  if (!report.Windows.empty() && !report.Windows.front().BodyText.empty()) {
    // Quoted because a page's text can run over several lines.
    text += "  the popup's page reads " + quoted(report.Windows.front().BodyText) + "\n";
  }
  for (const std::string& address : report.PageNavigations) {
    text += "  the page itself was sent to " + quoted(address) + "\n";
  }
  if (!report.PageEndedOn.empty()) {
    text += "  the page itself left for " + quoted(report.PageEndedOn) + "\n";
  }
  if (report.StillRunning) {
    text +=
        "  the page did not answer when the check stopped waiting (a script in it, or in a "
        "popup that shares its process, was still running)\n";
  }
  // Looks at every window, so the line can appear more than once; the JSON's "popup_still_running"
  // tells of the first window only.
  for (const engine::OpenedWindow& window : report.Windows) {
    if (window.StillRunning) {
      text +=
          "  the popup's page was still running a script of its own when the check stopped "
          "waiting\n";
    }
  }
  for (const std::string& address : report.RefusedRequests) {
    text += "  not fetched (outside this machine): " + quoted(address) + "\n";
  }
}

// What the window's page saw: left and top are screenX and screenY, width and height the inner
// size.
Json geometryJson(const std::optional<engine::WindowMetrics>& got) {
  if (!got) return nullptr;
  return Json{{"left", got->ScreenX},           {"top", got->ScreenY},
              {"width", got->InnerWidth},       {"height", got->InnerHeight},
              {"outer_width", got->OuterWidth}, {"outer_height", got->OuterHeight}};
}

std::vector<std::string> popupDialogs(const engine::LaunchReport& report) {
  std::vector<std::string> dialogs;
  for (const engine::OpenedWindow& window : report.Windows) {
    dialogs.insert(dialogs.end(), window.Dialogs.begin(), window.Dialogs.end());
  }
  return dialogs;
}

// Writes the same keys for every form, whatever happened: what is unknown is null and what did not
// occur is an empty list or string. Callers can therefore read any key without testing for it.
Json formJson(const FormCheck& form) {
  const engine::LaunchReport& report = form.Report;
  // Created as an array, because a default value would be written as null when there were no
  // calls.
  Json calls = Json::array();
  for (const engine::OpenCall& call : report.OpenCalls) {
    calls.push_back({{"url", call.Url},
                     {"name", call.Name},
                     {"features", call.Features},
                     {"returned_window", call.ReturnedWindow}});
  }
  Json asked = nullptr;
  // The asked values stay strings, as the script gave them, while those under "got" are numbers:
  // width "300" asked, width 300 got.
  if (form.Asked) {
    asked = {{"left", form.Asked->Left},
             {"top", form.Asked->Top},
             {"width", form.Asked->Width},
             {"height", form.Asked->Height}};
  }
  return {{"launch", generator::LaunchNameFor(form.Mode)},
          {"trigger", form.Trigger},
          {"outcome", form.Outcome},
          {"popup", form.OpenedPopup()},
          {"function_defined", report.FunctionDefined},
          {"open_calls", calls},
          {"script_errors", report.ScriptErrors},
          {"popup_script_errors", popupErrors(report)},
          {"asked", asked},
          {"got", geometryJson(form.Got)},
          {"measured", measureJson(report)},
          {"navigations", navigations(report)},
          {"popup_text", report.Windows.empty() ? std::string() : report.Windows.front().BodyText},
          {"page_navigations", report.PageNavigations},
          {"page_ended_on", report.PageEndedOn},
          {"dialogs", report.Dialogs},
          {"popup_dialogs", popupDialogs(report)},
          {"still_running", report.StillRunning},
          {"popup_still_running", !report.Windows.empty() && report.Windows.front().StillRunning},
          {"refused", report.RefusedRequests},
          {"failure", report.Failure},
          {"policy_violations", report.PolicyViolations},
          {"page_has_focus", report.PageHasFocus ? Json(*report.PageHasFocus) : Json(nullptr)},
          {"unload_ran", report.UnloadRan ? Json(*report.UnloadRan) : Json(nullptr)},
          {"kept_in_page_cache", report.KeptInPageCache},
          {"open_calls_seen_after_leaving", report.OpenCallsSeenAfterLeaving}};
}

}  // namespace

std::string CheckReportText(const EngineCheck& check) {
  std::string text = "Engine: " + check.Engine + "; screen " + std::to_string(check.ScreenWidth) +
                     " x " + std::to_string(check.ScreenHeight) + "\n";
  text += "Code: " + check.Profile + ", " + check.ScriptPlacement + "; Content-Security-Policy: " +
          (check.Policy.empty() ? std::string("none") : check.Policy) + "\n";
  for (const FormCheck& form : check.Forms) {
    // The comparison is with the name that RunEngineCheck stored from OutputProfileName; if that
    // name changed, modern reports would start to speak of a missing function.
    formText(form, check.Policy, check.Profile == "modern", text);
  }
  // An empty list has a reason, and judgeFeatures leaves it in FeaturesNote, for example "none
  // asked for".
  if (check.Features.empty()) {
    text += "Features: " + check.FeaturesNote + "\n";
  } else {
    text += "Features asked for, each run again without it on the " +
            std::string(generator::LaunchNameFor(check.FeaturesJudgedOn)) + " form:\n";
    for (const FeatureJudgement& feature : check.Features) {
      // Such a feature was never run without, so its two descriptions are empty and must not be
      // printed.
      if (feature.NotPassed) {
        text += "  " + feature.Feature + ": not in the features window.open was given\n";
        continue;
      }
      // For an ignored feature "the same" stands in place of the second description, since that
      // text can still differ: with a random place the two windows count as equal although
      // DescribeWindow gives each its own position.
      text += "  " + feature.Feature + ": " + (feature.Ignored ? "ignored" : "made a difference") +
              " (with it: " + feature.With +
              "; without it: " + (feature.Ignored ? std::string("the same") : feature.Without) +
              ")\n";
    }
  }
  return text;
}

namespace {

// Builds the object for one engine as a value, not text, so that it can stand alone or be nested
// in the report of several engines.
Json checkJson(const EngineCheck& check) {
  Json forms = Json::array();
  for (const FormCheck& form : check.Forms) forms.push_back(formJson(form));
  Json features = Json::array();
  for (const FeatureJudgement& feature : check.Features) {
    // A feature that never reached window.open also has "ignored" true; "passed_to_window_open"
    // tells the two cases apart.
    features.push_back({{"feature", feature.Feature},
                        {"ignored", feature.Ignored},
                        {"passed_to_window_open", !feature.NotPassed},
                        {"with", feature.With},
                        {"without", feature.Without}});
  }
  const Json report = {{"engine", check.Engine},
                       {"screen", {{"width", check.ScreenWidth}, {"height", check.ScreenHeight}}},
                       {"profile", check.Profile},
                       {"script", check.ScriptPlacement},
                       {"policy", check.Policy},
                       {"forms", forms},
                       {"features", features},
                       {"features_note", check.FeaturesNote},
                       {"all_popups", check.AllPopups()}};
  return report;
}

}  // namespace

std::string CheckReportJson(const EngineRun& run, const generator::GenSettings& settings) {
  // The run must hold a check: the optional is dereferenced without a test, unlike in the two
  // reports for several engines.
  Json report = checkJson(*run.Check);
  // FeaturesLint takes a list of runs, so this one is wrapped in a list of its own. Set last, the
  // key comes last in the output.
  report["lint"] = FeaturesLint({run}, settings);
  return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string EnginesReportText(const std::vector<EngineRun>& runs,
                              const generator::GenSettings& settings) {
  std::string text;
  for (const EngineRun& run : runs) {
    text += "== " + run.Name + "\n";
    // An engine that could not run takes one line with its reason, and the others are still
    // reported.
    text += run.Check ? CheckReportText(*run.Check)
                      : "Engine " + run.Name + " could not run: " + run.Failure + "\n";
  }
  const std::vector<std::string> differences = Disagreements(runs);
  // Agreement is said outright, so that silence is not mistaken for a comparison that was not
  // made; the lint heading below appears only when there are lines for it.
  if (differences.empty()) text += "== The engines agree on every form and feature\n";
  if (!differences.empty()) text += "== Where the engines disagree\n";
  for (const std::string& line : differences) text += "  " + line + "\n";
  const std::vector<std::string> lint = FeaturesLint(runs, settings);
  if (!lint.empty()) text += "== What these settings meet in today's engines\n";
  for (const std::string& line : lint) text += "  " + line + "\n";
  return text;
}

std::string EnginesReportJson(const std::vector<EngineRun>& runs,
                              const generator::GenSettings& settings) {
  Json engines = Json::array();
  for (const EngineRun& run : runs) {
    // Each engine has all three keys; "report" is null for one that did not run, and "failure"
    // then gives the reason.
    engines.push_back({{"name", run.Name},
                       {"report", run.Check ? checkJson(*run.Check) : Json(nullptr)},
                       {"failure", run.Failure}});
  }
  const Json report = {{"engines", engines},
                       {"disagreements", Disagreements(runs)},
                       {"lint", FeaturesLint(runs, settings)}};
  // Indented by two spaces, with invalid UTF-8 replaced, because addresses and messages taken from
  // pages may hold any bytes.
  return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace brisklet::cli
