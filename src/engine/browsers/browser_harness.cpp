#include "engine/browsers/browser_harness.h"

#include <QElapsedTimer>
#include <set>

#include "engine/browsers/event_wait.h"
#include "engine/page_recorders.h"

namespace brisklet::engine {

namespace {

using Json = nlohmann::json;

constexpr int kReactionWaitMs = 3000;
// How long a new window may stay on about:blank before the run takes that for where it stays:
// the launching page's script sends it on at once, but a loaded machine may start that
// navigation well after the quiet time.
constexpr int kBlankGraceMs = 2000;
// How long a popup whose own page took its click (a closer's) may take to go: the quiet time
// alone is too short for a browser on a loaded machine to close a window.
constexpr int kClickCloseGraceMs = 3000;
constexpr int kPollMs = 40;
const char kLaunchPath[] = "/launch.html";
const char kLeavePath[] = "/left.html";
const char kInPagePath[] = "/brisklet-recorder.js";

// A JavaScript string literal holding `text`.
std::string jsString(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string defaultTemplate(generator::LaunchMode mode) {
  const bool bodyForm =
      mode == generator::LaunchMode::OnLoad || mode == generator::LaunchMode::OnUnload;
  return std::string("<html><head><title>launch</title>{script}</head>") +
         (bodyForm ? "{snippet}" : "<body>{snippet}") + "</body></html>";
}

// The launching page: the template with the two texts put in, each once.
std::string pageHtml(const LaunchRequest& request) {
  std::string page =
      request.PageTemplate.empty() ? defaultTemplate(request.Mode) : request.PageTemplate;
  const std::size_t scriptAt = page.find("{script}");
  if (scriptAt != std::string::npos) page.replace(scriptAt, 8, "\x02");
  const std::size_t snippetAt = page.find("{snippet}");
  if (snippetAt != std::string::npos) page.replace(snippetAt, 9, "\x03");
  const auto put = [&page](char mark, const std::string& text) {
    const std::size_t at = page.find(mark);
    if (at != std::string::npos) page.replace(at, 1, text);
  };
  put('\x02', request.ScriptBlock);
  put('\x03', request.LaunchSnippet);
  return page;
}

// The window as the page in it sees it.
const char kMeasure[] =
    "[screenX, screenY, outerWidth, outerHeight, innerWidth, innerHeight, locationbar.visible, "
    "menubar.visible, toolbar.visible, statusbar.visible, scrollbars.visible, "
    "personalbar.visible, String(location.href), document.readyState, document.visibilityState, "
    "document.hasFocus()]";
constexpr std::size_t kMeasured = 16;
const char* const kBars[] = {"locationbar", "menubar",    "toolbar",
                             "statusbar",   "scrollbars", "personalbar"};

// What a page does as it is left outlives it in its session storage, which the page it goes on
// to (of the same site, in the same tab) reads: whether its unload handlers ran at all, and each
// window.open call made meanwhile, as kOpenRecorder words it. An event the driver reads from the
// page (WebKit's queue) or a console message of a page being torn down (Chromium) may be lost.
const char kUnloadKey[] = "\u0001brisklet-unload";
const char kUnloadRecorder[] = R"JS((function () {
  var storage = null;
  try { storage = window.sessionStorage; } catch (e) { return; }  // about:blank has none
  var open = window.open;
  var stringify = JSON.stringify;
  var apply = Reflect.apply;
  var leaving = false;
  var kept = null;  // pagehide's persisted: the page was kept in the back-forward cache
  var unloaded = false;
  var calls = [];
  var note = function () {
    try { storage.setItem('\u0001brisklet-unload', stringify([kept, unloaded, calls])); } catch (e) {}
  };
  window.addEventListener('pagehide', function (event) {
    leaving = true;
    kept = event.persisted;
    note();
  }, true);
  window.addEventListener('unload', function () {
    leaving = true;
    unloaded = true;
    note();
  }, true);
  window.open = function (url, name, features) {
    var opened = apply(open, this, arguments);
    if (leaving) {
      calls[calls.length] = [url === undefined ? '' : '' + url, name === undefined ? '' : '' + name,
                             features === undefined ? '' : '' + features, opened !== null];
      note();
    }
    return opened;
  };
})();)JS";

std::string stripped(const std::string& text, const QString& marker) {
  return text.substr(marker.toStdString().size());
}

}  // namespace

BrowserHarness::BrowserHarness(BrowserDriver& driver) : driver_(driver) {}

std::string BrowserHarness::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(server_.port()) + "/";
}

LaunchReport BrowserHarness::run(const LaunchRequest& request) {
  LaunchReport report;
  if (!request.JavaScriptEnabled) {
    report.Failure = "a browser run with script off is not supported";
    return report;
  }
  QElapsedTimer runClock;
  runClock.start();
  const auto remaining = [&] {
    return std::max(0, request.TimeoutMs - static_cast<int>(runClock.elapsed()));
  };
  server_.clearPages();
  server_.setPolicy(QByteArray::fromStdString(request.ContentSecurityPolicy));
  server_.setPage(QString::fromLatin1(kLeavePath), "<html><body>left</body></html>");
  for (const auto& [path, html] : request.Pages)
    server_.setPage(QString::fromStdString(path), QByteArray::fromStdString(html));
  const bool leaving = request.Mode == generator::LaunchMode::OnUnload;
  const std::string preload =
      QString(kOpenRecorder + kPolicyRecorder).toStdString() + (leaving ? kUnloadRecorder : "");
  const std::string inPage = driver_.inPageScript(preload);
  std::string html = pageHtml(request);
  if (!inPage.empty()) {
    server_.setPage(QString::fromLatin1(kInPagePath), QByteArray::fromStdString(inPage));
    html = std::string("<script src=\"") + kInPagePath + "\"></script>" + html;
  }
  server_.setPage(QString::fromLatin1(kLaunchPath), QByteArray::fromStdString(html));

  driver_.serve(baseUrl());
  std::set<std::string> before;
  for (const BrowserPage& page : driver_.pages()) before.insert(page.Id);
  const std::string base = baseUrl();
  const std::string page = driver_.openPage(base + (kLaunchPath + 1), preload);
  if (page.empty()) {
    report.Failure = "the launching page did not load (" + driver_.failure() + ")";
    return report;
  }
  before.insert(page);
  report.Loaded = true;
  report.TrustedInput = true;

  std::size_t newWindowsAnswered = 0;
  std::vector<Json> barsAtOpening;              // of each new window window.open answered, in order
  std::map<std::string, std::size_t> windowOf;  // page id -> index in report.Windows
  std::map<std::string, QElapsedTimer> adoptedFor;  // page id -> since it was adopted
  std::map<std::string, QElapsedTimer> clickedAt;   // page id -> since its own page was clicked
  QElapsedTimer lastActivity;
  lastActivity.start();
  long activity = 0;  // counts what the pages did
  const auto touch = [&] {
    lastActivity.restart();
    ++activity;
  };
  const auto drain = [&] {
    for (const BrowserEvent& event : driver_.takeEvents()) {
      touch();
      std::vector<std::string>* errors = &report.ScriptErrors;
      if (event.Page != page) {
        const auto window = windowOf.find(event.Page);
        errors = window == windowOf.end() ? nullptr : &report.Windows[window->second].ScriptErrors;
      }
      switch (event.EventKind) {
        case BrowserEvent::Kind::Refused:
          report.RefusedRequests.push_back(event.Text);
          break;
        case BrowserEvent::Kind::Error:
          if (errors != nullptr) errors->push_back(event.Text);
          break;
        case BrowserEvent::Kind::Console:
          if (event.Page != page) break;
          if (event.Text.rfind(kOpenMarker.toStdString(), 0) == 0) {
            // Already taken from what the page left behind.
            if (report.OpenCallsSeenAfterLeaving) break;
            const Json call = Json::parse(stripped(event.Text, kOpenMarker), nullptr, false);
            if (!call.is_array() || call.size() != 6) break;
            report.OpenCalls.push_back({call[0].get<std::string>(), call[1].get<std::string>(),
                                        call[2].get<std::string>(), call[3].get<bool>()});
            if (call[4].get<bool>()) {
              ++newWindowsAnswered;
              barsAtOpening.push_back(call[5]);
            }
          } else if (event.Text.rfind(kPolicyMarker.toStdString(), 0) == 0) {
            const Json violation = Json::parse(stripped(event.Text, kPolicyMarker), nullptr, false);
            if (violation.is_array() && violation.size() == 2)
              report.PolicyViolations.push_back(violation[0].get<std::string>() + " " +
                                                violation[1].get<std::string>());
          }
          break;
      }
    }
  };
  // New pages are adopted as windows of the launch, in the order they are seen.
  std::string launchWindow;
  std::set<std::string> gone;  // windows of the launch that have closed
  const auto adopt = [&] {
    std::set<std::string> present;
    for (const BrowserPage& seen : driver_.pages()) {
      present.insert(seen.Id);
      if (seen.Id == page) launchWindow = seen.Window;
      if (before.count(seen.Id) || windowOf.count(seen.Id)) continue;
      touch();
      windowOf[seen.Id] = report.Windows.size();
      adoptedFor[seen.Id].start();
      OpenedWindow window;
      window.UserInitiated = request.Mode == generator::LaunchMode::StandardLink ||
                             request.Mode == generator::LaunchMode::ButtonClick;
      window.Kind = seen.Window == launchWindow ? WindowKind::Tab : WindowKind::Window;
      report.Windows.push_back(window);
    }
    // A list without the launching page is no list (the browser did not answer).
    if (!present.count(page)) return;
    for (const auto& [id, index] : windowOf) {
      if (!present.count(id) && gone.insert(id).second) {
        touch();
        report.Windows[index].ClosedByScript = true;
      }
    }
  };
  // The centre of the first element `selector` matches in `target`, scrolled into view.
  const auto centreOf = [&](const std::string& target, const std::string& selector) {
    return driver_.evaluate(
        target,
        "(function(){var e=document.querySelector(" + jsString(selector) +
            ");if(!e)return null;e.scrollIntoView({block:'center'});"
            "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()");
  };

  const Json state = driver_.evaluate(
      page, "[screen.width, screen.height, document.body ? document.body.innerText : '']");
  if (state.is_array() && state.size() == 3) {
    report.ScreenWidth = state[0].get<int>();
    report.ScreenHeight = state[1].get<int>();
    report.BodyText = state[2].get<std::string>();
  }
  if (!request.FunctionName.empty()) {
    report.FunctionDefined =
        driver_.evaluate(page, "typeof window[" + jsString(request.FunctionName) +
                                   "] === 'function'") == Json(true);
  }
  // Settles: every new window there and loaded, then the quiet time.
  const int quietMs = std::max(kQuietMs, request.SettleMs);
  std::map<std::string, Json> measured;
  QElapsedTimer poll;
  poll.start();
  const auto settle = [&] {
    return WaitFor(
        [&] {
          drain();
          // The browser is asked for its pages and their state at most every kPollMs.
          if (poll.elapsed() < kPollMs) return false;
          poll.restart();
          adopt();
          if (report.Windows.size() < newWindowsAnswered) return false;
          for (const auto& [id, index] : windowOf) {
            if (gone.count(id)) continue;
            const Json seen = driver_.evaluate(id, kMeasure);
            if (gone.count(id)) continue;
            if (!seen.is_array() || seen.size() != kMeasured) return false;
            // Past its parsing: a popup whose navigation was refused may stay "interactive"
            // (Firefox, at a banned port); the quiet time covers what comes after.
            if (seen[13] == "loading") return false;
            measured[id] = seen;
            if (seen[12] == "about:blank" && adoptedFor[id].elapsed() < kBlankGraceMs) return false;
            OpenedWindow& window = report.Windows[index];
            // The popup's own page takes its click once it is there, its images in (a closer's
            // link, say).
            if (!request.PopupClickSelector.empty() && !window.Clicked && seen[13] == "complete" &&
                seen[12].get<std::string>().rfind(base, 0) == 0) {
              const Json centre = centreOf(id, request.PopupClickSelector);
              if (centre.is_array() && centre.size() == 2 &&
                  driver_.click(id, centre[0].get<double>(), centre[1].get<double>())) {
                window.Clicked = true;
                clickedAt[id].start();
                touch();
              }
            }
            // A window still there after its click is given the time to close before the run
            // takes it for one that stays.
            if (window.Clicked && clickedAt[id].elapsed() < kClickCloseGraceMs) return false;
          }
          return lastActivity.elapsed() >= quietMs;
        },
        remaining());
  };
  const auto clickFirst = [&](const std::string& selector) {
    const Json centre = centreOf(page, selector);
    if (!centre.is_array() || centre.size() != 2) return false;
    for (int click = 0; click < std::max(1, request.Clicks); ++click) {
      const long seen = activity;
      if (!driver_.click(page, centre[0].get<double>(), centre[1].get<double>())) return false;
      // The quiet time counts from the page's first reaction to the click.
      WaitFor(
          [&] {
            drain();
            adopt();
            return activity != seen;
          },
          kReactionWaitMs);
      // The next click once this one's run is complete.
      if (click + 1 < request.Clicks) settle();
    }
    return true;
  };
  const auto selector = [&](const char* own) {
    return request.LaunchSelector.empty() ? std::string(own) : request.LaunchSelector;
  };
  switch (request.Mode) {
    case generator::LaunchMode::StandardLink:
      report.Triggered = clickFirst(selector("a"));
      if (!report.Triggered) report.Failure = "the page has no link to click";
      break;
    case generator::LaunchMode::ButtonClick:
      report.Triggered = clickFirst(selector("input"));
      if (!report.Triggered) report.Failure = "the page has no button to click";
      break;
    case generator::LaunchMode::OnLoad:
      report.Triggered = true;
      break;
    case generator::LaunchMode::OnUnload:
      report.Triggered = driver_.navigate(page, base + (kLeavePath + 1));
      if (!report.Triggered) {
        report.Failure = "timed out leaving the page";
        break;
      }
      {
        const Json left = driver_.evaluate(
            page, std::string("sessionStorage.getItem(") + jsString(kUnloadKey) + ")");
        const Json record =
            left.is_string() ? Json::parse(left.get<std::string>(), nullptr, false) : Json();
        const bool recorded = record.is_array() && record.size() == 3;
        report.UnloadRan = recorded && record[1] == Json(true);
        report.KeptInPageCache = recorded && record[0] == Json(true);
        const Json calls = recorded ? record[2] : Json();
        drain();
        // The calls the console lost with the page.
        if (calls.is_array() && report.OpenCalls.empty()) {
          for (const Json& call : calls) {
            if (!call.is_array() || call.size() != 4) continue;
            report.OpenCalls.push_back({call[0].get<std::string>(), call[1].get<std::string>(),
                                        call[2].get<std::string>(), call[3].get<bool>()});
            report.OpenCallsSeenAfterLeaving = true;
          }
        }
      }
      break;
  }

  const bool settled = settle();
  if (!settled && report.Failure.empty())
    report.Failure = "timed out waiting for the page to settle";

  // Which browser window holds each page, as it stands once the run settled: a page just opened
  // may first be reported in a window of its own before it joins the launching page's as a tab.
  std::map<std::string, std::string> heldBy;
  for (const BrowserPage& seen : driver_.pages()) heldBy[seen.Id] = seen.Window;
  for (const auto& [id, index] : windowOf) {
    const auto held = heldBy.find(id);
    if (held != heldBy.end() && heldBy.count(page))
      report.Windows[index].Kind =
          held->second == heldBy[page] ? WindowKind::Tab : WindowKind::Window;
    const auto seen = measured.find(id);
    if (seen == measured.end()) continue;
    const Json& m = seen->second;
    OpenedWindow::Measure measure;
    measure.Outer = {m[0].get<int>(), m[1].get<int>(), m[2].get<int>(), m[3].get<int>()};
    measure.InnerWidth = m[4].get<int>();
    measure.InnerHeight = m[5].get<int>();
    for (std::size_t bar = 0; bar < std::size(kBars); ++bar)
      measure.Bars.emplace_back(kBars[bar], m[6 + bar].get<bool>());
    measure.Address = m[12].get<std::string>();
    measure.Visibility = m[14].get<std::string>();
    measure.HasFocus = m[15].get<bool>();
    // The window's own bars: as its first document saw them when there is such a record (a
    // window opened with noopener has none), else as its page sees them.
    bool locationShown = measure.Bars.front().second;
    if (index < barsAtOpening.size() && barsAtOpening[index].is_array() &&
        barsAtOpening[index].size() == std::size(kBars)) {
      for (std::size_t bar = 0; bar < std::size(kBars); ++bar)
        measure.BarsAtOpening.emplace_back(kBars[bar], barsAtOpening[index][bar].get<bool>());
      locationShown = measure.BarsAtOpening.front().second;
    }
    OpenedWindow& window = report.Windows[index];
    if (window.Kind == WindowKind::Window && !locationShown) window.Kind = WindowKind::Popup;
    // A tab its page sees hidden was opened behind the launching page.
    if (window.Kind == WindowKind::Tab && measure.Visibility == "hidden")
      window.Kind = WindowKind::BackgroundTab;
    window.Measured = measure;
    window.Seen = WindowMetrics{measure.InnerWidth,   measure.InnerHeight, measure.Outer.Width,
                                measure.Outer.Height, measure.Outer.X,     measure.Outer.Y};
  }
  // The launching page's focus once the launch has settled: where a popup came in front, the
  // page lost it (In Back asks the browser to keep it).
  const Json pageFocus = driver_.evaluate(page, "document.hasFocus()");
  if (pageFocus.is_boolean()) report.PageHasFocus = pageFocus.get<bool>();
  for (const auto& [id, index] : windowOf) {
    if (!gone.count(id)) driver_.closePage(id);
  }
  driver_.closePage(page);
  return report;
}

}  // namespace brisklet::engine
