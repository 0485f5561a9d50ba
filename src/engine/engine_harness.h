#pragma once

// EngineHarness: runs a generated script block and launch snippet in Qt WebEngine (the Chromium
// engine the program embeds) and reports what the engine did with them.
//
// How to use it:
//
//   // A QGuiApplication (or QApplication) exists; headless runs use QT_QPA_PLATFORM=offscreen.
//   // As root the engine starts only with its sandbox off, which is the caller's environment's
//   // business (scripts/env.sh); the harness never changes it.
//   brisklet::engine::EngineHarness harness;            // its own off-the-record profile
//   brisklet::engine::LaunchRequest request;
//   request.ScriptBlock = BuildPopupScript(settings, "no");
//   request.LaunchSnippet = BuildLaunchCode(settings);
//   request.Mode = settings.Mode;
//   request.FunctionName = settings.FunctionName;      // optional: report whether it got defined
//   brisklet::engine::LaunchReport report = harness.run(request);   // blocks, bounded by Timeout
//   // report.ScriptErrors, report.OpenCalls, report.Windows, report.Failure ...
//
// The launching page is served by the harness from 127.0.0.1 (harness.baseUrl() +
// "launch.html"), so it has an ordinary http origin. Extra pages (the popup's own page, say) are
// served from LaunchRequest::Pages at baseUrl() + their path; an address outside 127.0.0.1 is
// never fetched: the request is refused and recorded, so a run touches no network.
//
// The launch is triggered as a browser user would: a click on the snippet's link or button, the
// page's load, or leaving the page (navigation to another page) for the unload form. Popups
// are allowed only with a user gesture, as in a browser with its popup blocker on.
//
// Clicks come from an InputDriver. The engine offers no input API without a view, so the
// default driver (nullptr) clicks through script (element.click()): the page sees a click
// without a user gesture, and the report says so (TrustedInput false). For real input, pass a
// driver that shows each page in a view and sends it mouse events, such as ViewInputDriver in
// engine/view/view_input_driver.h (a separate target on Qt Widgets). A page without a view also
// has no screen: it reads screen.width and screen.height as 0.
//
// The harness records window.open through a wrapper installed before the page's own scripts
// run; the wrapper calls the engine's window.open with the same arguments and returns its
// result, so the page behaves as without it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator/launch_mode.h"

class QWebEnginePage;

namespace brisklet::engine {

struct Point {
  double X = 0;
  double Y = 0;
};

struct Rect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const Rect&) const = default;
};

// Sends clicks to the pages the harness makes. The harness calls attach for every page before it
// loads (the launching page and each popup it adopts) and detach before it deletes the page.
class InputDriver {
 public:
  virtual ~InputDriver() = default;
  virtual void attach(QWebEnginePage& page) = 0;
  virtual void detach(QWebEnginePage& page) = 0;
  // A left-button click on the element that the CSS selector `selector` matches first, whose
  // centre lies at `point` (CSS pixels of the page's viewport; a page without a view has an
  // empty viewport, so a driver without views goes by the selector). The harness runs the
  // event loop afterwards; the driver need not wait for the page to react.
  virtual void click(QWebEnginePage& page, Point point, const std::string& selector) = 0;
  // True when click() is real input: the page sees a trusted event with a user gesture.
  virtual bool isRealInput() const = 0;
  // The engine asked for a popup window of this outer geometry (CSS pixels, as
  // QWebEngineNewWindowRequest gives it): a driver with views gives the page's view that place
  // and size, as a browser gives its window. Called after attach, only for a geometry with a
  // size; a page without it keeps the driver's own size (a tab fills the window). A driver may
  // leave a page that never leaves about:blank unshown (ViewInputDriver does, and says why).
  virtual void placeWindow(QWebEnginePage& /*page*/, const Rect& /*geometry*/) {}
};

struct LaunchRequest {
  std::string ScriptBlock;    // goes into the page's head
  std::string LaunchSnippet;  // goes into the body (a body form is the body's opening tag)
  generator::LaunchMode Mode = generator::LaunchMode::StandardLink;

  // When not empty: the report says whether the page defines a function of this name after
  // loading (LaunchReport::FunctionDefined).
  std::string FunctionName;

  // The launching page. "{script}" and "{snippet}" are replaced by the two texts; empty: the
  // default page, "<html><head><title>launch</title>{script}</head>" followed by the snippet
  // (a body form) or "<body>" and the snippet (link and button), and "</body></html>".
  std::string PageTemplate;

  // More pages served from 127.0.0.1, by path ("/popup.html" at baseUrl() + "popup.html"),
  // UTF-8 HTML.
  std::map<std::string, std::string> Pages;

  // When not empty: every page is served with this Content-Security-Policy header, and the
  // report lists what the policy blocked (LaunchReport::PolicyViolations). Pages whose path ends
  // in ".js" are served as JavaScript, so a page can load its script from its own site.
  std::string ContentSecurityPolicy;

  // False: the launching page runs with JavaScript off, as a browser with script switched off
  // (the harness still reads the page and clicks through its own isolated world).
  bool JavaScriptEnabled = true;

  // When not empty: the element clicked for the link and the button forms, in place of the
  // form's first "a" or "input".
  std::string LaunchSelector;

  // How many times the link or the button is clicked; each click after the first comes once the
  // run is complete from the one before (see SettleMs).
  int Clicks = 1;

  // In each popup, once it has loaded a page served from Pages: click the first element that
  // matches this CSS selector (empty: no click). For snippets that close a popup.
  std::string PopupClickSelector;

  // The run ends once it is complete, or when TimeoutMs have passed since it began. It is
  // complete when every window.open call that answered a window new to the page has brought
  // that window, every popup has finished loading (or failed) and taken its click, and every
  // page has answered the harness after running the tasks it had queued (so an error thrown in a
  // popup's onload, or in a setTimeout(0) the page set, is in the report); and then nothing has
  // happened (no new window, window.open call, console message, navigation, load or close) for
  // SettleMs. SettleMs is for what a page does on a timer of its own, such as a popup that
  // closes itself after a second: nothing announces it. (A window opened with noopener, which
  // window.open answers with null, has come by the time the call is reported.) A click first
  // waits (up to 3 s) for the page's first reaction, so a slow machine does not end the run
  // before it.
  int SettleMs = 0;
  int TimeoutMs = 15000;
};

// What the engine made of a window.open request (QWebEngineNewWindowRequest's destination).
enum class WindowKind { Popup, Window, Tab, BackgroundTab };

std::string_view WindowKindName(WindowKind kind);  // "popup", "window", "tab", "background tab"

// One call of window.open, with its arguments as the page passed them (turned to strings; an
// absent argument is the empty text).
struct OpenCall {
  std::string Url;
  std::string Name;
  std::string Features;
  bool ReturnedWindow = false;  // false: window.open returned null (the popup was blocked)
};

// A window the engine created; the harness adopts it as a browser would.
// A window's size and place as its own page sees them at the end of the run (CSS pixels):
// window.innerWidth and innerHeight, outerWidth and outerHeight, screenX and screenY.
struct WindowMetrics {
  int InnerWidth = 0;
  int InnerHeight = 0;
  int OuterWidth = 0;
  int OuterHeight = 0;
  int ScreenX = 0;
  int ScreenY = 0;
};

struct OpenedWindow {
  WindowKind Kind = WindowKind::Popup;
  bool UserInitiated = false;
  // The outer geometry the engine asked its embedder for (the page's request as the engine
  // adjusted it, in CSS pixels); empty when it asked none. Not what the window got: see Seen.
  Rect RequestedGeometry;
  // What the popup's page saw of its window at the end of the run; none when the page did not
  // answer (its script still running, say) or stayed on about:blank (Blank).
  std::optional<WindowMetrics> Seen;
  std::string BodyText;  // the popup's body text at the end of the run (document.body)
  // Neither window.open nor a navigation sent it to an address other than about:blank (a
  // javascript: address runs in the page it is on).
  bool Blank = false;
  std::string RequestedUrl;  // the address window.open asked for (empty or "about:blank")
  // Addresses the window was sent to after it opened, in order (the generated code's
  // `window.location=` assignment arrives here), as the engine requested them (its canonical
  // form, fully percent-encoded).
  std::vector<std::string> Navigations;
  // What the page in the window saw of it, read in the window once the run settled (a browser
  // driven over its protocol; the Qt harness leaves it empty).
  struct Measure {
    Rect Outer;  // screenX, screenY, outerWidth, outerHeight
    int InnerWidth = 0;
    int InnerHeight = 0;
    // locationbar, menubar, toolbar, statusbar, scrollbars, personalbar: .visible, in this order
    std::vector<std::pair<std::string, bool>> Bars;
    // The same, as the window's first document saw them when window.open answered it (empty
    // when it answered null): Chromium shows a page of another site the bars as visible in a
    // popup that has none.
    std::vector<std::pair<std::string, bool>> BarsAtOpening;
    std::string Address;  // the document's address
    // document.visibilityState ("visible", "hidden") and document.hasFocus() of its page: a tab
    // opened behind the launching page is hidden; a window that came in front has the focus.
    std::string Visibility;
    bool HasFocus = false;
  };
  std::optional<Measure> Measured;
  bool Clicked = false;         // PopupClickSelector matched and was clicked
  bool ClosedByScript = false;  // the window's page asked to close (window.close(), self.close())
  std::vector<std::string> ScriptErrors;
  std::vector<std::string> Dialogs;  // as LaunchReport::Dialogs, for the popup's page
  // The popup's page had not answered the harness when the run's time was up: a script of it
  // was still running (an endless loop, say).
  bool StillRunning = false;
};

struct LaunchReport {
  bool Loaded = false;           // the launching page finished loading
  bool Triggered = false;        // the launch was performed (clicked, loaded, or the page was left)
  bool TrustedInput = false;     // the click was real input (see InputDriver)
  bool FunctionDefined = false;  // LaunchRequest::FunctionName names a function of the page
  std::string BodyText;          // the launching page's body text after loading (document.body
                                 // innerText): script text that leaked into the page shows here
  int ScreenWidth = 0;           // screen.width and screen.height as the page saw them
  int ScreenHeight = 0;
  // Errors the launching page reported: uncaught exceptions and syntax errors, as
  // "message (line N)".
  std::vector<std::string> ScriptErrors;
  std::vector<OpenCall> OpenCalls;
  std::vector<OpenedWindow> Windows;
  std::vector<std::string> RefusedRequests;  // addresses outside 127.0.0.1 the harness refused
  // What the launching page's Content-Security-Policy blocked, one securitypolicyviolation
  // event each, as "directive blocked-uri" ("script-src-elem inline", "script-src-attr inline").
  std::vector<std::string> PolicyViolations;
  // Addresses the launching page itself was sent to after it loaded (a followed link), in the
  // engine's canonical form.
  std::vector<std::string> PageNavigations;
  // The dialogs the launching page opened, each answered as a user who clicks OK (a prompt
  // keeps its default text): 'alert "text"', 'confirm "text" answered OK', 'prompt "text"
  // answered "default"', 'print (nothing printed)'.
  std::vector<std::string> Dialogs;
  // Where the launching page was at the end of the run when that is not where the run put it
  // (launch.html, or for the unload form the page it went on to): a followed link, or an
  // address the engine filtered (about:blank#blocked), which no navigation announces. Empty when
  // it stayed.
  std::string PageEndedOn;
  // The launching page had not answered the harness when the run's time was up.
  bool StillRunning = false;
  // For the unload form in a browser driven over its protocol: whether the page's unload
  // handlers ran as it was left (the Qt harness leaves it unknown), and whether its window.open
  // calls came to the report only from what the page left behind (its console messages were
  // lost with it).
  std::optional<bool> UnloadRan;
  // The page was kept in the back-forward cache as it was left (its pagehide event said so),
  // which is why an engine runs no unload handler.
  bool KeptInPageCache = false;
  bool OpenCallsSeenAfterLeaving = false;
  // document.hasFocus() of the launching page once the run settled (a browser driven over its
  // protocol; the Qt harness leaves it unknown).
  std::optional<bool> PageHasFocus;
  std::string Failure;  // why the harness could not do what was asked; empty when it could

  // window.open was called and no window came of it.
  bool Blocked() const;
};

// Anything that runs a LaunchRequest in one engine and reports what that engine did: the Qt
// WebEngine harness below, in this process, or a browser of the machine driven over its own
// protocol (engine/browsers/browser_harness.h). The check runs the same cases through either.
class LaunchRunner {
 public:
  virtual ~LaunchRunner() = default;
  // "http://127.0.0.1:PORT/": where the launching page and LaunchRequest::Pages are served.
  virtual std::string baseUrl() const = 0;
  // The engine and its version, as the report names it ("Chromium 156.0.8078.159").
  virtual std::string engineName() const = 0;
  virtual LaunchReport run(const LaunchRequest& request) = 0;
};

class EngineHarness : public LaunchRunner {
 public:
  // driver: nullptr for script clicks; otherwise not owned, and must outlive the harness.
  explicit EngineHarness(InputDriver* driver = nullptr);
  ~EngineHarness() override;
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  // "http://127.0.0.1:PORT/": where the launching page and LaunchRequest::Pages are served.
  // Fixed for the harness's lifetime, so a caller can build addresses before generating.
  std::string baseUrl() const override;
  // "Qt WebEngine 6.4.2, Chromium 102.0.5005.177"
  std::string engineName() const override;

  // Loads the page, triggers the launch, waits as LaunchRequest says, and reports. Runs the
  // event loop; each run has a fresh launching page (the profile, off the record, is kept).
  LaunchReport run(const LaunchRequest& request) override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brisklet::engine
