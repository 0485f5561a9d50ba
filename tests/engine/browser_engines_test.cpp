// The engine tier's cases in every engine at once: Qt WebEngine (real clicks through views on the
// offscreen platform, 800 x 800) and the browsers of the machine, Chromium, Firefox and
// WebKitGTK's MiniBrowser (real input over their own protocols, 1280 x 1024), as one table of
// cases by engines. Each row says what the code does in each engine, as its pages show it: the
// kind of each window, its inner size and place as its page measures them, the address it
// reached, whether it closed itself, what the page's policy blocked and the first script error
// in the engine's own words. A row names an outcome for every engine ("*"), and the engines that
// differ on their own.
//
// Each engine is started once for the whole table and runs the cases one after another, a page
// of its own each; the browsers run on threads of their own, all at once, while Qt WebEngine runs
// on the main thread. A browser that is not installed fails the table with its name.
#include <gmock/gmock.h>

#include <QThread>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../generator/designer_defaults.h"
#include "engine/browsers/browser_harness.h"
#include "engine/browsers/chromium_driver.h"
#include "engine/browsers/firefox_driver.h"
#include "engine/browsers/webkit_driver.h"
#include "engine/engine_harness.h"
#include "engine/view/view_input_driver.h"
#include "generator/closer_texts.h"
#include "generator/launch_code.h"
#include "generator/modern_profile.h"
#include "generator/popup_script.h"

namespace brisklet::engine {

namespace closers = generator;
namespace {

using generator::LaunchMode;
using generator::ModernCloser;
using generator::PopupSettings;
using generator::ScriptPlacement;

// The names are at once the keys a row may use in its outcomes and the choice driverFor makes. An
// engine added here needs a branch in driverFor as well, because a name unknown there gets the
// WebKit driver. Until rows name it, a new engine is held to each row's "*".
const std::vector<std::string> kEngines = {"qt", "chromium", "firefox", "webkit"};

// Lets the page run only script files from its own server: inline script elements and handler
// attributes are refused, which is what the classic code consists of.
constexpr char kSelfPolicy[] = "script-src 'self'";
// kNoncePolicy spells this value out again instead of being built from it. The two must change
// together, or the policy refuses the very inline script that modernRequest marks with the nonce.
constexpr char kNonce[] = "b3Blbi1zZXNhbWU=";
constexpr char kNoncePolicy[] = "script-src 'nonce-b3Blbi1zZXNhbWU='";
// Holds no script, so a case that keeps this page sees no script error and no closing that comes
// from the popup itself.
constexpr char kPopupPage[] = "<html><body><p>popup</p></body></html>";

// One case: the request for an engine whose pages are served at `base`.
struct Case {
  // The key of the case's row, compared letter for letter. It has to be unique within a table: two
  // cases of one name would be held to the same row.
  std::string Name;
  // A function and not a finished request, because each engine's runner has a base address of its
  // own, known only once it exists. The same Case is shared by all engine threads, so the function
  // may be called from several of them at once and must change nothing outside its own locals.
  // `base` ends in a slash: settingsFor appends "popup.html" to it directly.
  std::function<LaunchRequest(const std::string& base)> Request;
  bool Place = true;  // the windows' place is part of the outcome (not for a random one)
};

// The outcome of a case in each engine ("*": every engine the row does not name).
using Outcomes = std::map<std::string, std::string>;

// The classic function stops at `call` ("focus" or "blur") on the null that window.open answers
// where the popup is blocked; each engine says so in its own words.
Outcomes blockedOnLoad(const std::string& call) {
  return {{"*", "blocked; error: Uncaught TypeError: Cannot read properties of null (reading '" +
                    call + "') (line 20)"},
          {"firefox", "blocked; error: TypeError: can't access property \"" + call +
                          "\", tovaPopupWindow is null (line 20)"},
          {"webkit",
           "blocked; error: TypeError: null is not an object (evaluating "
           "'tovaPopupWindow." +
               call + "') (line 20)"}};
}

// The same in the unload form: Chromium and Firefox block it without the script's error, which
// only Qt WebEngine reports; WebKit runs no unload handler (it keeps the page in its cache).
Outcomes blockedOnUnload(const std::string& call) {
  // "*" is left to Chromium and Firefox here. "blocked" needs a recorded window.open call that got
  // no window, while WebKit's "not opened" means that no call was recorded at all.
  return {{"*", "blocked"},
          {"qt", "blocked; error: Uncaught TypeError: Cannot read properties of null (reading '" +
                     call + "') (line 20)"},
          {"webkit", "not opened"}};
}

// Gives the settings of one case: the designer's defaults, the popup's address on the engine's own
// server and the launch form, then the case's own change. An empty `change` leaves the first three
// as they are.
PopupSettings settingsFor(const std::string& base, LaunchMode mode,
                          const std::function<void(PopupSettings&)>& change = {}) {
  PopupSettings settings = generator::fakes::designerDefaults();
  settings.PopupUrl = base + "popup.html";
  settings.Mode = mode;
  // Has to come last. Cases overwrite PopupUrl or append to it, as `s.PopupUrl += ...` does in
  // modernCases, and an address set after the change would undo that.
  if (change) change(settings);
  return settings;
}

// Puts a classic launching page together: the function's script block and the snippet that calls
// it, both built from the same settings so that names and options agree. It sets no policy, click
// count or settling time; callers that need one set it on the request they get back.
LaunchRequest classicRequest(const PopupSettings& settings) {
  LaunchRequest request;
  // The builder takes the location option a second time as the word "yes" or "no". Deriving it
  // from the same flag keeps the two from contradicting each other.
  request.ScriptBlock =
      generator::BuildPopupScript(settings, settings.Features.Location ? "yes" : "no");
  request.LaunchSnippet = generator::BuildLaunchCode(settings);
  request.Mode = settings.Mode;
  request.FunctionName = settings.FunctionName;
  // The key is the path of the address settingsFor gives, base + "popup.html". The closer cases
  // replace this entry with their own page; the cases with unusual addresses add no page for those
  // paths.
  request.Pages["/popup.html"] = kPopupPage;
  return request;
}

// The modern code with its script served as /popup.js under script-src 'self', or inline with
// the page's nonce under a nonce policy.
LaunchRequest modernRequest(const PopupSettings& settings, bool inlineWithNonce = false) {
  LaunchRequest request;
  ScriptPlacement placement;
  if (inlineWithNonce) {
    placement.Nonce = kNonce;
    // The source stands inside the element, and the element carries the nonce that kNoncePolicy
    // names. No script file is put up in this form.
    request.ScriptBlock =
        generator::BuildModernScriptElement(generator::BuildModernPopupSource(settings), placement);
    request.ContentSecurityPolicy = kNoncePolicy;
  } else {
    // Here the element is only a reference, so its source text is empty and the code goes into
    // Pages. placement.Source and the key in Pages must be the same path: if they differ, the page
    // loads without its launch code and the popup never opens.
    placement.External = true;
    placement.Source = "/popup.js";
    request.ScriptBlock = generator::BuildModernScriptElement("", placement);
    request.Pages["/popup.js"] = generator::BuildModernPopupSource(settings);
    request.ContentSecurityPolicy = kSelfPolicy;
  }
  request.LaunchSnippet = generator::BuildModernLaunchCode(settings);
  request.Mode = settings.Mode;
  // The button form names the element to click; the other forms pass an empty selector. The load
  // form needs no click at all.
  request.LaunchSelector = settings.Mode == LaunchMode::ButtonClick ? "button" : "";
  request.Pages["/popup.html"] = kPopupPage;
  return request;
}

// These words become part of the case names and so of the keys in the outcome tables, as in
// "defaults (link)". Changing one here means changing it in every row that has it.
std::string formName(LaunchMode mode) {
  switch (mode) {
    case LaunchMode::StandardLink:
      return "link";
    case LaunchMode::ButtonClick:
      return "button";
    case LaunchMode::OnLoad:
      return "onload";
    case LaunchMode::OnUnload:
      return "onunload";
  }
  // Reached only for a value that is no enumerator. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point at a launch form added later.
  return {};
}

// An address of the page's own server as its path.
std::string local(const std::string& address, const std::string& base) {
  // rfind with position 0 tests for a prefix without searching the rest of the text. base +
  // "popup.html" becomes "/popup.html", the base's own last slash being replaced by the one put in
  // front; an address elsewhere, such as about:blank, is returned whole.
  return address.rfind(base, 0) == 0 ? "/" + address.substr(base.size()) : address;
}

// A script error that is the engine's own note of what the page's policy blocked, which the
// table counts among the policy's blocks instead (its words quote hashes of the page's script).
bool isPolicyNote(const std::string& error) {
  // The policy's name is looked for both in words and in the hyphenated form of the HTTP header,
  // since the engines do not agree on one. The search minds upper and lower case.
  return error.find("Content Security Policy") != std::string::npos ||
         error.find("Content-Security-Policy") != std::string::npos;
}

// The first script error of `errors` that is not a policy note; empty when none.
std::string firstError(const std::vector<std::string>& errors) {
  // Later errors are dropped, so a row speaks of the first one only and does not tell how many
  // followed.
  for (const std::string& error : errors) {
    if (!isPolicyNote(error)) return error;
  }
  return {};
}

// What one engine did with a case, in the words of the table.
std::string outcomeOf(const LaunchReport& report, const std::string& base, bool place) {
  // Builds the text compared with the table, its parts joined by "; " in a fixed order: failure,
  // the verdict when no window came, each window in the report's order, the count of policy
  // blocks, the page's error. Rows are compared as whole strings, so changing the order or a word
  // here changes every row concerned. `base` must not be empty, because the replacing loop at the
  // end would find an empty text again and again.
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
  // A failure does not end the description: whatever the report holds besides is still added, so
  // the mismatch shows how far the case got.
  if (!report.Failure.empty()) add("failure: " + report.Failure);
  if (report.Windows.empty()) {
    // Tells three cases apart when no window came. No recorded call gives "not opened", as when a
    // syntax error stops the script. Calls that all got null give "blocked". If at least one call
    // got a window although none is new, the text is "no new window".
    bool answered = false;
    for (const OpenCall& call : report.OpenCalls) answered = answered || call.ReturnedWindow;
    add(report.OpenCalls.empty() ? "not opened" : answered ? "no new window" : "blocked");
  }
  for (const OpenedWindow& window : report.Windows) {
    std::string seen(WindowKindName(window.Kind));
    if (window.Seen) {
      seen += " " + std::to_string(window.Seen->InnerWidth) + "x" +
              std::to_string(window.Seen->InnerHeight);
      // Without the place the text reads "popup 300x400 /popup.html", the form of the row for the
      // random place. The size is still compared there.
      if (place)
        seen += " at " + std::to_string(window.Seen->ScreenX) + "," +
                std::to_string(window.Seen->ScreenY);
    }
    // Takes the best knowledge of where the window ended up: the address its page measured, else
    // the last navigation seen, else the address that was asked for. An entry of the last kind
    // says what the code requested and not that anything was loaded.
    const std::string address = window.Measured              ? window.Measured->Address
                                : window.Navigations.empty() ? window.RequestedUrl
                                                             : window.Navigations.back();
    seen += " " + local(address, base);
    if (window.ClosedByScript) seen += " closed itself";
    // A popup's own error goes in brackets behind its window, to keep it apart from the launching
    // page's error, which is a part of its own further down. No row of either table has such a
    // bracket, so a script error inside a popup shows as a mismatch.
    const std::string error = firstError(window.ScriptErrors);
    if (!error.empty()) seen += " (error: " + error + ")";
    add(seen);
  }
  // Only the number is compared, since the notes themselves quote hashes of the script. The count
  // belongs to the report and not to a window: the rows of the classic closers under the policy
  // have no such part, though their popups stay open.
  if (!report.PolicyViolations.empty())
    add("policy blocked " + std::to_string(report.PolicyViolations.size()));
  const std::string error = firstError(report.ScriptErrors);
  if (!error.empty()) add("error: " + error);
  // The server's port changes from run to run; an error may quote an address of it.
  for (std::size_t at = 0; (at = text.find(base, at)) != std::string::npos;)
    text.replace(at, base.size(), "/");
  return text;
}

// Makes a new driver that the caller owns. Everything but "chromium" and "firefox" ends in the
// WebKit driver, "qt" included; runTable passes over "qt" before it gets here.
std::unique_ptr<BrowserDriver> driverFor(const std::string& engine) {
  if (engine == "chromium") return std::make_unique<ChromiumDriver>();
  if (engine == "firefox") return std::make_unique<FirefoxDriver>();
  return std::make_unique<WebKitDriver>();
}

// Every case in one engine: outcomes in the order of the cases, or the failure to start.
struct EngineRun {
  // Entry i belongs to cases[i]; runTable relies on that and on one entry for each case whenever
  // Failure is empty. Inside this struct the name hides the map type Outcomes.
  std::vector<std::string> Outcomes;
  // Empty when the engine started. Otherwise Outcomes is empty, and runTable reports this text
  // once in place of the cases.
  std::string Failure;
};

// The part shared by all engines: it knows only the LaunchRunner interface, behind which stand
// both the harness for Qt WebEngine and the one for the browsers. It leaves Failure empty, because
// a case that goes wrong says so in its own outcome text.
EngineRun runCases(LaunchRunner& runner, const std::vector<Case>& cases) {
  EngineRun run;
  // The same base goes into the requests and into outcomeOf, which cuts it out again. That is how
  // rows can name plain paths although each engine has a server address of its own.
  const std::string base = runner.baseUrl();
  for (const Case& c : cases) {
    run.Outcomes.push_back(outcomeOf(runner.run(c.Request(base)), base, c.Place));
  }
  return run;
}

// The body of one browser's thread. The driver is made, started, used and stopped here, so no two
// threads share one.
EngineRun runInBrowser(const std::string& engine, const std::vector<Case>& cases) {
  const std::unique_ptr<BrowserDriver> driver = driverFor(engine);
  EngineRun run;
  if (!driver->start()) {
    run.Failure = driver->failure();
  } else {
    // The harness refers to the driver, so it lives in this inner block and is gone before the
    // driver is stopped below.
    BrowserHarness harness(*driver);
    run = runCases(harness, cases);
  }
  // Runs after a failed start too, so that whatever a start got going before it failed is also
  // ended.
  driver->stop();
  return run;
}

// Runs the cases in every engine at once and checks each outcome against its row of `table`.
void runTable(const std::vector<Case>& cases, const std::map<std::string, Outcomes>& table) {
  // Every engine's entry is made before the threads write theirs.
  std::map<std::string, EngineRun> runs;
  // operator[] inserts an empty run for each name. The later lookups then find an entry and insert
  // nothing, so the map's structure stays unchanged while the threads write through their
  // references, and each thread touches an entry of its own.
  for (const std::string& engine : kEngines) runs[engine];
  std::vector<std::unique_ptr<QThread>> threads;
  for (const std::string& engine : kEngines) {
    if (engine == "qt") continue;
    EngineRun& run = runs[engine];
    // `&run` refers to the map's entry and not to the loop's variable, so it stays valid after
    // this turn of the loop; `cases` is the caller's. Both outlive the threads only because of the
    // wait further down. The engine's name is copied.
    threads.emplace_back(
        QThread::create([&run, engine, &cases] { run = runInBrowser(engine, cases); }));
    threads.back()->start();
  }
  {
    // The driver for the views is declared before the harness that gets its address, so it is
    // destroyed after it. The block ends both before this thread starts waiting for the browsers.
    ViewInputDriver views;
    EngineHarness qt(&views);
    runs["qt"] = runCases(qt, cases);
  }
  // The runs may be read only after this, and a QThread must not be destroyed while it is still
  // running. The wait has no time limit: a browser that hangs in a case holds the whole test.
  for (const auto& thread : threads) thread->wait();
  for (const std::string& engine : kEngines) {
    const EngineRun& run = runs[engine];
    // An engine that did not start has no outcomes to index, so it is reported once by name and
    // the other engines are still checked.
    if (!run.Failure.empty()) {
      ADD_FAILURE() << "engine " << engine << " could not run: " << run.Failure;
      continue;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
      // The lookup goes from the case to its row, so a renamed case needs its row renamed with it.
      // The message for a missing row quotes what the engine did, which is the text such a row
      // would hold.
      const auto row = table.find(cases[i].Name);
      if (row == table.end()) {
        ADD_FAILURE() << cases[i].Name << ": no row; in " << engine << ": " << run.Outcomes[i];
        continue;
      }
      // An engine's own entry wins over "*". A row without "*" has to name all four engines, as
      // "every feature (link)" does, since at() throws for a missing key.
      const auto named = row->second.find(engine);
      const std::string expected = named != row->second.end() ? named->second : row->second.at("*");
      // EXPECT and not ASSERT, so that one run shows every differing case in every engine.
      EXPECT_EQ(run.Outcomes[i], expected) << cases[i].Name << " in " << engine;
    }
  }
}

using Change = std::function<void(PopupSettings&)>;

// The classic code of one set of options.
Case classic(const std::string& name, LaunchMode mode, const Change& change, int clicks = 1) {
  // The form in brackets keeps names apart where one option is tried in several forms: "in back
  // (link)" and "in back (onload)" are two rows. `change` is copied into the request function,
  // because the cases outlive the local arrays of options they are made from.
  return {name + " (" + formName(mode) + ")", [mode, change, clicks](const std::string& base) {
            LaunchRequest request = classicRequest(settingsFor(base, mode, change));
            request.Clicks = clicks;
            return request;
          }};
}

// A popup of the classic code whose page holds a closer, clicked where `click` says.
Case closer(const std::string& name, const std::string& page, const std::string& click,
            int settleMs) {
  // Uses the link with the default options, so the popup itself opens as in "defaults (link)" and
  // a difference between the rows comes from the closer. Unlike classic, it adds no form to the
  // name.
  return {name, [page, click, settleMs](const std::string& base) {
            LaunchRequest request = classicRequest(settingsFor(base, LaunchMode::StandardLink));
            // Replaces the plain popup page that classicRequest put under this path.
            request.Pages["/popup.html"] = page;
            // Empty for the timers, which have to close the popup without a click.
            request.PopupClickSelector = click;
            // The timer cases need a time that fits their timer: 2500 ms is enough for a timer of
            // one second to fire and for the closing to be seen.
            request.SettleMs = settleMs;
            return request;
          }};
}

// For snippets that stand among the content of the body. The click-anywhere and timer snippets are
// not put in this way; their pages are written out in classicCases.
std::string inBody(const std::string& snippet) {
  return "<html><head><title>popup</title></head><body><p>popup</p>" + snippet + "</body></html>";
}

// Each name made here needs its row in kClassicOutcomes. Names and changes are copied into the
// cases, so the local arrays may end with the function.
std::vector<Case> classicCases() {
  std::vector<Case> cases;
  // The loop for the button below picks entries of this array by index, so a new option belongs at
  // the end or those indices must move. The braced Features lists go by position: the first flag
  // is Location and the third Menubar, as the two entries that leave one out show.
  const std::pair<std::string, Change> options[] = {
      {"defaults", [](PopupSettings&) {}},
      {"location alone", [](PopupSettings& s) { s.Features.Location = true; }},
      {"directories alone", [](PopupSettings& s) { s.Features.Directories = true; }},
      {"menubar alone", [](PopupSettings& s) { s.Features.Menubar = true; }},
      {"toolbar alone", [](PopupSettings& s) { s.Features.Toolbar = true; }},
      {"status alone", [](PopupSettings& s) { s.Features.Status = true; }},
      {"scrollbars alone", [](PopupSettings& s) { s.Features.Scrollbars = true; }},
      {"resizable alone", [](PopupSettings& s) { s.Features.Resizable = true; }},
      {"dependent alone", [](PopupSettings& s) { s.Features.Dependent = true; }},
      {"every feature",
       [](PopupSettings& s) { s.Features = {true, true, true, true, true, true, true, true}; }},
      {"every feature but location",
       [](PopupSettings& s) { s.Features = {false, true, true, true, true, true, true, true}; }},
      {"every feature but menubar",
       [](PopupSettings& s) { s.Features = {true, true, false, true, true, true, true, true}; }},
      {"full screen", [](PopupSettings& s) { s.UseFullScreen = true; }},
      {"auto-centre", [](PopupSettings& s) { s.UseAutoCenter = true; }},
      {"auto-centre at half pixels",
       [](PopupSettings& s) {
         // Odd sizes make the centre fall on half a pixel, and the rows show it cut down. On 800 x
         // 800, (800 - 301) / 2 = 249.5 and (800 - 401) / 2 = 199.5 give 249,199; on 1280 x 1024,
         // 489.5 and 311.5 give 489,311.
         s.UseAutoCenter = true;
         s.WidthText = "301";
         s.HeightText = "401";
       }},
      {"in back", [](PopupSettings& s) { s.FocusFront = false; }},
      {"decimal and negative numbers",
       [](PopupSettings& s) {
         // The fields are texts, so numbers like these reach window.open as they were typed. The
         // rows show what becomes of them: top 12.5 is 12, left -20 is moved to 0, and width 300.7
         // is 300 where the size is heeded at all.
         s.TopText = "12.5";
         s.LeftText = "-20";
         s.WidthText = "300.7";
       }},
      {"larger than the screen",
       [](PopupSettings& s) {
         // Wider and higher than either screen, so the row shows each engine's own limit: 800x800
         // in Qt WebEngine, 1280x989 in Chromium, and every one of them moved to 0,0.
         s.WidthText = "2000";
         s.HeightText = "2000";
       }},
  };
  for (const auto& [name, change] : options) {
    cases.push_back(classic(name, LaunchMode::StandardLink, change));
  }
  // The button asks window.open for what the link asks; a few options show it opens the same.
  for (const std::size_t option : {0, 9, 10, 14}) {
    // By the order above, 0 is the defaults, 9 every feature, 10 every feature but location and 14
    // the centring at half pixels.
    cases.push_back(
        classic(options[option].first, LaunchMode::ButtonClick, options[option].second));
  }
  Case random = classic("random place", LaunchMode::StandardLink,
                        [](PopupSettings& s) { s.UseRandom = true; });
  // classic always makes a case whose place counts, so the flag is cleared afterwards. The size
  // and the address stay part of the outcome.
  random.Place = false;
  cases.push_back(random);
  for (const LaunchMode mode : {LaunchMode::OnLoad, LaunchMode::OnUnload}) {
    for (const bool front : {true, false}) {
      // The two values of FocusFront differ in the method called on the null of a blocked popup.
      // In front it is focus and in back blur, which is why their rows are blockedOnLoad("focus")
      // and blockedOnLoad("blur").
      cases.push_back(classic(front ? "in front" : "in back", mode,
                              [front](PopupSettings& s) { s.FocusFront = front; }));
    }
  }
  // Addresses that used to break the code, from the link and the button, on the page's own
  // server, so every engine fetches them; and from the body forms, which only the popup blocker
  // stops.
  const std::pair<std::string, std::string> addresses[] = {
      {"apostrophe", "it's.html"},
      {"double quote", "a\"b.html"},
      {"script end", "</script><b>bold</b>"},
      {"pasted line break", "a\r\nb"},
      {"non-ASCII and spaces", "\xC3\xA9 \xE4\xB8\xAD?q=a b"},
      {"backslash", "a\\b"},
      {"percent escapes and references", "a%27b%25c?x=1&amp;y&#39;&b=2"},
  };
  // The rows name the address each engine reached, after its own URL parsing: the double quote
  // arrives as %22, the pasted line break is dropped to give /ab, and the backslash becomes a
  // slash. The character references arrive letter for letter, which shows that the page's markup
  // did not decode them on the way.
  for (const LaunchMode mode : {LaunchMode::StandardLink, LaunchMode::ButtonClick}) {
    for (const auto& [name, path] : addresses) {
      // Not made with classic, because the address needs `base` and a Change is given only the
      // settings.
      cases.push_back(
          {name + " (" + formName(mode) + ")", [mode, path = path](const std::string& base) {
             // `path = path` in the outer capture makes a copy, which a structured binding needs
             // here and which outlives the loop. The inner function may capture by reference,
             // since settingsFor calls it before it returns.
             return classicRequest(
                 settingsFor(base, mode, [&](PopupSettings& s) { s.PopupUrl = base + path; }));
           }});
    }
  }
  for (const LaunchMode mode : {LaunchMode::OnLoad, LaunchMode::OnUnload}) {
    cases.push_back(classic("an address with quotes and </script>", mode, [](PopupSettings& s) {
      s.PopupUrl = "http://example.org/it's\"</script>%27\r\n";
    }));
  }
  // The popup opens first and the address is set on it afterwards, so a text that is no valid URL
  // leaves an empty window and an error from setting href. That is why these rows have both a
  // window and an error.
  cases.push_back(classic("the designer's address http://", LaunchMode::StandardLink,
                          [](PopupSettings& s) { s.PopupUrl = "http://"; }));
  // A second window.open with the same name reuses the window, so two clicks leave a single popup
  // in the row.
  cases.push_back(classic(
      "a second click, named window", LaunchMode::StandardLink,
      [](PopupSettings& s) { s.WindowName = "w"; }, 2));
  // Without a name each click opens a window of its own, and the row lists two.
  cases.push_back(classic(
      "a second click, no window name", LaunchMode::StandardLink,
      [](PopupSettings& s) { s.WindowName = ""; }, 2));
  // Names the checks refuse, and why.
  const std::tuple<std::string, Change, int> names[] = {
      {"1my func", [](PopupSettings&) {}, 1},
      {"my-popup", [](PopupSettings&) {}, 1},
      {"var", [](PopupSettings&) {}, 1},
      {"window", [](PopupSettings&) {}, 1},
      {"open", [](PopupSettings&) {}, 1},
      {"Math", [](PopupSettings& s) { s.UseRandom = true; }, 1},
      {"settings", [](PopupSettings&) {}, 2},
  };
  // Each name fails in its own way. "open" replaces window.open, so the function calls itself
  // until the stack is full. "Math" hides the built-in object, which matters only with the random
  // place, hence that change. "settings" needs two clicks: the first opens the popup and leaves
  // the feature string under that name, and the second then tries to call a string.
  for (const auto& [name, change, clicks] : names) {
    cases.push_back(classic(
        "the function name " + name, LaunchMode::StandardLink,
        [name = name, change = change](PopupSettings& s) {
          // Assigned straight into the settings, past the checks that would refuse it, to show
          // what the generated code does with such a name.
          s.FunctionName = name;
          change(s);
        },
        clicks));
  }
  // The quote ends the handler's attribute in the middle of a string, so the engine is given a
  // handler that is cut off. The errors of the row, such as an unterminated literal, are syntax
  // errors and no popup opens.
  cases.push_back(classic("a window name with a double quote", LaunchMode::StandardLink,
                          [](PopupSettings& s) { s.WindowName = "a\"b"; }));
  // The position goes into the script as an expression and not as a string, so "abc" is read as a
  // variable. The script parses, and the error comes only when the function runs.
  cases.push_back(classic("a position text the checks refuse", LaunchMode::StandardLink,
                          [](PopupSettings& s) { s.TopText = "abc"; }));
  // The closers window's snippets in the popup's page.
  cases.push_back(closer("the closer text link", inBody(closers::LinkSnippet()), "a", 600));
  // The classic button is an input element, hence the selector. The modern closer in modernCases
  // makes a button element and is clicked by that name.
  cases.push_back(closer("the closer button", inBody(closers::ButtonSnippet()), "input", 600));
  cases.push_back(closer("the closer image link", inBody(closers::ImageSnippet()), "a", 600));
  // The snippet stands where the body tag would, so this page is not made by inBody. The click
  // lands on the paragraph, which has no handler of its own, to show that any place in the page
  // will do.
  cases.push_back(closer("the closer click anywhere",
                         "<html><head><title>popup</title></head>" + closers::AnywhereSnippet() +
                             "<p>popup</p></body></html>",
                         "p", 600));
  // The script goes in straight after the title, and the text around it writes neither the end of
  // the head nor the start of the body. No selector is given, so only the timer can close the
  // popup: 1000 ms, well within the 2500 ms of the case.
  cases.push_back(closer(
      "the closer timer of a second",
      "<html><head><title>popup</title>" + closers::TimerScript("1") + "<p>popup</p></body></html>",
      "", 2500));
  // The longest stay the closers window takes keeps the popup open. (One second more closes it
  // as it opens, which a browser may do before its protocol has shown the window: the Qt tier
  // alone shows that.)
  cases.push_back(closer("the closer timer of 2147483 s",
                         "<html><head><title>popup</title>" + closers::TimerScript("2147483") +
                             "<p>popup</p></body></html>",
                         "", 1500));
  // The last timer above is 2147483 s, or 2,147,483,000 ms, the last whole second that fits the
  // signed 32-bit delay of setTimeout, which ends at 2,147,483,647. The 1500 ms of that case
  // suffice to tell a waiting timer from one that fires at once.
  return cases;
}

// Builds a popup page around a closer's markup. Ordinary markup goes behind the paragraph in a
// plain body; markup that starts with a body tag of its own takes that tag's place and has the
// paragraph behind it. `head` is for the script element of a modern closer.
std::string popupPage(const std::string& markup, const std::string& head = "") {
  // Only a lower-case tag at the very start counts. With a space in front of it the markup would
  // be taken for content, and the page would get a second body tag.
  const bool bodyTag = markup.rfind("<body", 0) == 0;
  return "<html><head><title>popup</title>" + head + "</head>" + (bodyTag ? "" : "<body>") +
         (bodyTag ? markup : "") + "<p>popup</p>" + (bodyTag ? "" : markup) + "</body></html>";
}

// Each name made here needs its row in kModernOutcomes. Apart from the classic launch cases, every
// launching page here is the modern one under a policy.
std::vector<Case> modernCases() {
  std::vector<Case> cases;
  // Three forms by two ways of placing the script give six cases. The unload form is tried below
  // with the classic code only.
  for (const LaunchMode mode :
       {LaunchMode::StandardLink, LaunchMode::ButtonClick, LaunchMode::OnLoad}) {
    for (const bool inlined : {false, true}) {
      cases.push_back(
          {"the modern " + formName(mode) + (inlined ? " inline with its nonce" : " from its file"),
           [mode, inlined](const std::string& base) {
             return modernRequest(settingsFor(base, mode), inlined);
           }});
    }
  }
  const std::pair<std::string, Change> options[] = {
      {"auto-centre at half pixels",
       [](PopupSettings& s) {
         // The same sizes as in classicCases, and the rows give the same places, so both kinds of
         // code cut the half pixel in the same direction.
         s.UseAutoCenter = true;
         s.WidthText = "301";
         s.HeightText = "401";
       }},
      {"in back", [](PopupSettings& s) { s.FocusFront = false; }},
      {"full screen", [](PopupSettings& s) { s.UseFullScreen = true; }},
      {"every feature",
       [](PopupSettings& s) { s.Features = {true, true, true, true, true, true, true, true}; }},
      {"no window name", [](PopupSettings& s) { s.WindowName = ""; }},
      {"an address with quotes and ampersands",
       [](PopupSettings& s) { s.PopupUrl += "?it's=\"a\"&amp;b=%27<x>"; }},
  };
  // These run from the script file, as inlineWithNonce keeps its default. The change for the
  // address appends to the popup.html that settingsFor has already set, and its row keeps the
  // reference in the query as it was written.
  for (const auto& [name, change] : options) {
    cases.push_back({"the modern link, " + name, [change = change](const std::string& base) {
                       return modernRequest(settingsFor(base, LaunchMode::StandardLink, change));
                     }});
  }
  // The inline form with the placeholder left in, or another page's nonce.
  for (const std::string& nonce :
       {std::string(generator::kNoncePlaceholder), std::string("b3RoZXI=")}) {
    // The nonce is part of the name, so the row for the placeholder depends on the value of
    // kNoncePlaceholder and has to follow if that changes.
    cases.push_back(
        {"the modern inline link with the nonce " + nonce, [nonce](const std::string& base) {
           const PopupSettings settings = settingsFor(base, LaunchMode::StandardLink);
           // Asked for in the inline form so that the page gets kNoncePolicy. Only the script
           // block is then replaced: the policy goes on naming kNonce while the element carries
           // another value, so the script is refused and the link opens no popup.
           LaunchRequest request = modernRequest(settings, true);
           ScriptPlacement placement;
           placement.Nonce = nonce;
           request.ScriptBlock = generator::BuildModernScriptElement(
               generator::BuildModernPopupSource(settings), placement);
           return request;
         }});
  }
  // Why the modern code exists: the classic code under the same policy.
  for (const LaunchMode mode : {LaunchMode::StandardLink, LaunchMode::ButtonClick,
                                LaunchMode::OnLoad, LaunchMode::OnUnload}) {
    cases.push_back({"the classic " + formName(mode) + " under script-src 'self'",
                     [mode](const std::string& base) {
                       // classicRequest sets no policy, so it is added here. script-src 'self'
                       // refuses inline script elements as well as inline handlers, and the
                       // classic link has one of each: its row counts two blocks.
                       LaunchRequest request = classicRequest(settingsFor(base, mode));
                       request.ContentSecurityPolicy = kSelfPolicy;
                       return request;
                     }});
  }
  // Each modern closer in a popup under the same policy, and the classic closer there.
  const std::tuple<std::string, ModernCloser, std::string, std::string, std::string> kinds[] = {
      {"text link", ModernCloser::Link, "a", popupPage(closers::LinkSnippet()), "a"},
      {"image link", ModernCloser::Image, "img", popupPage(closers::ImageSnippet()), "img"},
      {"button", ModernCloser::Button, "button", popupPage(closers::ButtonSnippet()), "input"},
      {"click anywhere", ModernCloser::Page, "p", popupPage(closers::AnywhereSnippet()), "p"},
      {"timer", ModernCloser::Timer, "",
       "<html><head><title>popup</title>" + closers::TimerScript("0.5") +
           "<p>popup</p></body></html>",
       ""},
  };
  // The tuple holds the name, the modern kind, what to click in the modern popup, the whole
  // classic page and what to click there. The two selectors differ for the button, and the timer
  // has none.
  for (const auto& [name, kind, click, classicPage, classicClick] : kinds) {
    // Each closer is run in both kinds so that the rows stand side by side: the modern one "closed
    // itself", while the classic popup, with its inline code refused, stays open.
    for (const bool modern : {true, false}) {
      cases.push_back(
          {std::string(modern ? "the modern " : "the classic ") + name + " closer under the policy",
           [kind = kind, click = click, classicPage = classicPage, classicClick = classicClick,
            modern](const std::string& base) {
             // The launching page is modern in both variants, since the classic link opens no
             // popup under this policy and there would be nothing to close.
             LaunchRequest request = modernRequest(settingsFor(base, LaunchMode::StandardLink));
             ScriptPlacement placement;
             placement.External = true;
             placement.Source = "/popup-close.js";
             // Put up in both variants, though only the modern page is given the script element
             // that points to it. The path has to equal placement.Source.
             request.Pages["/popup-close.js"] = generator::BuildModernCloserSource();
             // The modern page has its script in the head and only markup in the body, with
             // nothing inline for the policy to refuse. "0.5" is the timer's stay in seconds; it
             // is passed for every kind, as the loop makes no difference between them.
             request.Pages["/popup.html"] =
                 modern ? popupPage(generator::BuildModernCloserMarkup(kind, "0.5"),
                                    generator::BuildModernScriptElement("", placement))
                        : classicPage;
             request.PopupClickSelector = modern ? click : classicClick;
             // Three times the half second of the timers. For the classic timer this is also the
             // proof that it stays open: had the policy let it run, it would have fired well
             // before the end.
             request.SettleMs = 1500;
             return request;
           }});
    }
  }
  return cases;
}

// What each engine did with the classic code; Qt WebEngine's screen is 800 x 800, the browsers'
// 1280 x 1024. WebKit's MiniBrowser opens a popup at 1024 x 768 whatever is asked, unless a bar
// or resizing is asked for; Chromium's popup is one pixel short of the height asked. The page
// outside this machine of the body forms is never reached: only the popup blocker stops them.
const std::map<std::string, Outcomes> kClassicOutcomes = {
    {"defaults (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"location alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"directories alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"menubar alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "window 1024x730 at 100,100 /popup.html"}}},
    {"toolbar alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"status alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"scrollbars alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"resizable alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 334x400 at 100,100 /popup.html"}}},
    {"dependent alone (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"every feature (link)",
     {{"qt", "tab 800x600 at 0,0 /popup.html"},
      {"chromium", "tab 1050x917 at 10,10 /popup.html"},
      {"firefox", "tab 1280x938 at 0,0 /popup.html"},
      {"webkit", "window 447x362 at 100,100 /popup.html"}}},
    {"every feature but location (link)",
     {{"qt", "tab 800x600 at 0,0 /popup.html"},
      {"chromium", "tab 1050x917 at 10,10 /popup.html"},
      {"firefox", "tab 1280x938 at 0,0 /popup.html"},
      {"webkit", "window 334x362 at 100,100 /popup.html"}}},
    {"every feature but menubar (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 334x400 at 100,100 /popup.html"}}},
    {"full screen (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 334x400 at 100,100 /popup.html"}}},
    {"auto-centre (link)",
     {{"qt", "popup 300x400 at 250,200 /popup.html"},
      {"chromium", "popup 300x399 at 490,312 /popup.html"},
      {"firefox", "popup 300x400 at 490,312 /popup.html"},
      {"webkit", "popup 1024x768 at 490,312 /popup.html"}}},
    {"auto-centre at half pixels (link)",
     {{"qt", "popup 301x401 at 249,199 /popup.html"},
      {"chromium", "popup 301x400 at 489,311 /popup.html"},
      {"firefox", "popup 301x401 at 489,311 /popup.html"},
      {"webkit", "popup 1024x768 at 489,311 /popup.html"}}},
    {"in back (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"decimal and negative numbers (link)",
     {{"*", "popup 300x400 at 0,12 /popup.html"},
      {"chromium", "popup 300x399 at 0,12 /popup.html"},
      {"webkit", "popup 1024x768 at 0,12 /popup.html"}}},
    {"larger than the screen (link)",
     {{"qt", "popup 800x800 at 0,0 /popup.html"},
      {"chromium", "popup 1280x989 at 0,0 /popup.html"},
      {"firefox", "popup 1280x983 at 0,0 /popup.html"},
      {"webkit", "popup 1280x1024 at 0,0 /popup.html"}}},
    {"defaults (button)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"every feature (button)",
     {{"qt", "tab 800x600 at 0,0 /popup.html"},
      {"chromium", "tab 1050x917 at 10,10 /popup.html"},
      {"firefox", "tab 1280x938 at 0,0 /popup.html"},
      {"webkit", "window 447x362 at 100,100 /popup.html"}}},
    {"every feature but location (button)",
     {{"qt", "tab 800x600 at 0,0 /popup.html"},
      {"chromium", "tab 1050x917 at 10,10 /popup.html"},
      {"firefox", "tab 1280x938 at 0,0 /popup.html"},
      {"webkit", "window 334x362 at 100,100 /popup.html"}}},
    {"auto-centre at half pixels (button)",
     {{"qt", "popup 301x401 at 249,199 /popup.html"},
      {"chromium", "popup 301x400 at 489,311 /popup.html"},
      {"firefox", "popup 301x401 at 489,311 /popup.html"},
      {"webkit", "popup 1024x768 at 489,311 /popup.html"}}},
    {"random place (link)",
     {{"*", "popup 300x400 /popup.html"},
      {"chromium", "popup 300x399 /popup.html"},
      {"webkit", "popup 1024x768 /popup.html"}}},
    {"in front (onload)", blockedOnLoad("focus")},
    {"in back (onload)", blockedOnLoad("blur")},
    {"in front (onunload)", blockedOnUnload("focus")},
    {"in back (onunload)", blockedOnUnload("blur")},
    {"apostrophe (link)",
     {{"*", "popup 300x400 at 100,100 /it's.html"},
      {"chromium", "popup 300x399 at 100,100 /it's.html"},
      {"webkit", "popup 1024x768 at 100,100 /it's.html"}}},
    {"double quote (link)",
     {{"*", "popup 300x400 at 100,100 /a%22b.html"},
      {"chromium", "popup 300x399 at 100,100 /a%22b.html"},
      {"webkit", "popup 1024x768 at 100,100 /a%22b.html"}}},
    {"script end (link)",
     {{"*", "popup 300x400 at 100,100 /%3C/script%3E%3Cb%3Ebold%3C/b%3E"},
      {"chromium", "popup 300x399 at 100,100 /%3C/script%3E%3Cb%3Ebold%3C/b%3E"},
      {"webkit", "popup 1024x768 at 100,100 /%3C/script%3E%3Cb%3Ebold%3C/b%3E"}}},
    {"pasted line break (link)",
     {{"*", "popup 300x400 at 100,100 /ab"},
      {"chromium", "popup 300x399 at 100,100 /ab"},
      {"webkit", "popup 1024x768 at 100,100 /ab"}}},
    {"non-ASCII and spaces (link)",
     {{"*", "popup 300x400 at 100,100 /%C3%A9%20%E4%B8%AD?q=a%20b"},
      {"chromium", "popup 300x399 at 100,100 /%C3%A9%20%E4%B8%AD?q=a%20b"},
      {"webkit", "popup 1024x768 at 100,100 /%C3%A9%20%E4%B8%AD?q=a%20b"}}},
    {"backslash (link)",
     {{"*", "popup 300x400 at 100,100 /a/b"},
      {"chromium", "popup 300x399 at 100,100 /a/b"},
      {"webkit", "popup 1024x768 at 100,100 /a/b"}}},
    {"percent escapes and references (link)",
     {{"*", "popup 300x400 at 100,100 /a%27b%25c?x=1&amp;y&#39;&b=2"},
      {"chromium", "popup 300x399 at 100,100 /a%27b%25c?x=1&amp;y&#39;&b=2"},
      {"webkit", "popup 1024x768 at 100,100 /a%27b%25c?x=1&amp;y&#39;&b=2"}}},
    {"apostrophe (button)",
     {{"*", "popup 300x400 at 100,100 /it's.html"},
      {"chromium", "popup 300x399 at 100,100 /it's.html"},
      {"webkit", "popup 1024x768 at 100,100 /it's.html"}}},
    {"double quote (button)",
     {{"*", "popup 300x400 at 100,100 /a%22b.html"},
      {"chromium", "popup 300x399 at 100,100 /a%22b.html"},
      {"webkit", "popup 1024x768 at 100,100 /a%22b.html"}}},
    {"script end (button)",
     {{"*", "popup 300x400 at 100,100 /%3C/script%3E%3Cb%3Ebold%3C/b%3E"},
      {"chromium", "popup 300x399 at 100,100 /%3C/script%3E%3Cb%3Ebold%3C/b%3E"},
      {"webkit", "popup 1024x768 at 100,100 /%3C/script%3E%3Cb%3Ebold%3C/b%3E"}}},
    {"pasted line break (button)",
     {{"*", "popup 300x400 at 100,100 /ab"},
      {"chromium", "popup 300x399 at 100,100 /ab"},
      {"webkit", "popup 1024x768 at 100,100 /ab"}}},
    {"non-ASCII and spaces (button)",
     {{"*", "popup 300x400 at 100,100 /%C3%A9%20%E4%B8%AD?q=a%20b"},
      {"chromium", "popup 300x399 at 100,100 /%C3%A9%20%E4%B8%AD?q=a%20b"},
      {"webkit", "popup 1024x768 at 100,100 /%C3%A9%20%E4%B8%AD?q=a%20b"}}},
    {"backslash (button)",
     {{"*", "popup 300x400 at 100,100 /a/b"},
      {"chromium", "popup 300x399 at 100,100 /a/b"},
      {"webkit", "popup 1024x768 at 100,100 /a/b"}}},
    {"percent escapes and references (button)",
     {{"*", "popup 300x400 at 100,100 /a%27b%25c?x=1&amp;y&#39;&b=2"},
      {"chromium", "popup 300x399 at 100,100 /a%27b%25c?x=1&amp;y&#39;&b=2"},
      {"webkit", "popup 1024x768 at 100,100 /a%27b%25c?x=1&amp;y&#39;&b=2"}}},
    {"an address with quotes and </script> (onload)", blockedOnLoad("focus")},
    {"an address with quotes and </script> (onunload)", blockedOnUnload("focus")},
    {"the designer's address http:// (link)",
     {{"qt",
       "popup about:blank#blocked; error: Uncaught SyntaxError: Failed to set the 'href' property "
       "on 'Location': 'http://' is not a valid URL. (line 20)"},
      {"chromium",
       "popup 300x399 at 100,100 about:blank; error: Uncaught SyntaxError: Failed to set the "
       "'href' property on 'Location': 'http:' is not a valid URL. (line 20)"},
      {"firefox",
       "popup 300x400 at 100,100 about:blank; error: uncaught exception: SyntaxError: "
       "Location.href setter: 'http://' is not a valid URL. (line 20)"},
      {"webkit",
       "popup 1024x768 at 100,100 about:blank; error: SyntaxError: Invalid URL (line 20)"}}},
    {"a second click, named window (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"a second click, no window name (link)",
     {{"*", "popup 300x400 at 100,100 /popup.html; popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html; popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html; popup 1024x768 at 100,100 /popup.html"}}},
    {"the function name 1my func (link)",
     {{"*", "not opened; error: Uncaught SyntaxError: Invalid or unexpected token (line 10)"},
      {"firefox",
       "not opened; error: SyntaxError: identifier starts immediately after numeric literal (line "
       "1)"},
      {"webkit",
       "not opened; error: SyntaxError: No identifiers allowed directly after numeric literal "
       "(line 10)"}}},
    {"the function name my-popup (link)",
     {{"*", "not opened; error: Uncaught SyntaxError: Unexpected token '-' (line 10)"},
      {"firefox", "not opened; error: SyntaxError: unexpected token: '-' (line 1)"},
      {"webkit",
       "not opened; error: SyntaxError: Unexpected token '-'. Expected ';' after variable "
       "declaration. (line 10)"}}},
    {"the function name var (link)",
     {{"*", "not opened; error: Uncaught SyntaxError: Unexpected token 'var' (line 11)"},
      {"firefox", "not opened; error: SyntaxError: function statement requires a name (line 1)"},
      {"webkit",
       "not opened; error: SyntaxError: Cannot use the keyword 'var' as a function name. (line "
       "11)"}}},
    {"the function name window (link)",
     {{"*",
       "not opened; error: Uncaught SyntaxError: Identifier 'window' has already been declared "
       "(line 1)"},
      {"firefox",
       "not opened; error: TypeError: cannot declare global binding 'window': property must be "
       "configurable or both writable and enumerable (line 1)"},
      {"webkit", "not opened; error: Script error. (line 0)"}}},
    {"the function name open (link)",
     {{"qt", "not opened; error: Uncaught RangeError: Maximum call stack size exceeded (line 19)"},
      {"chromium",
       "not opened; error: Uncaught RangeError: Maximum call stack size exceeded (line 1)"},
      {"firefox", "not opened; error: InternalError: too much recursion (line 12)"},
      {"webkit", "not opened; error: RangeError: Maximum call stack size exceeded. (line 19)"}}},
    {"the function name Math (link)",
     {{"*", "not opened; error: Uncaught TypeError: Math.random is not a function (line 13)"},
      {"firefox", "not opened; error: TypeError: Math.random is not a function (line 13)"},
      {"webkit",
       "not opened; error: TypeError: Math.random is not a function. (In 'Math.random()', "
       "'Math.random' is undefined) (line 13)"}}},
    {"the function name settings (link)",
     {{"qt",
       "popup 300x400 at 100,100 /popup.html; error: Uncaught TypeError: settings is not a "
       "function (line 1)"},
      {"chromium",
       "popup 300x399 at 100,100 /popup.html; error: Uncaught TypeError: settings is not a "
       "function (line 1)"},
      {"firefox",
       "popup 300x400 at 100,100 /popup.html; error: TypeError: settings is not a function (line "
       "1)"},
      {"webkit",
       "popup 1024x768 at 100,100 /popup.html; error: TypeError: settings is not a function. (In "
       "'settings('/popup.html','tovaWindow','300','400','','front')', 'settings' is "
       "\"width=300,height=400,top=100,left=100,location=no,directories=no,menubar=no,toolbar=no,"
       "status=no,scrollbars=no,resizable=no,dependent=no\") (line 1)"}}},
    {"a window name with a double quote (link)",
     {{"*", "not opened; error: Uncaught SyntaxError: Invalid or unexpected token (line 1)"},
      {"firefox",
       "not opened; error: SyntaxError: '' literal not terminated before end of script (line 1)"},
      {"webkit", "not opened; error: SyntaxError: Unexpected EOF (line 1)"}}},
    {"a position text the checks refuse (link)",
     {{"*", "not opened; error: Uncaught ReferenceError: abc is not defined (line 18)"},
      {"firefox", "not opened; error: ReferenceError: abc is not defined (line 18)"},
      {"webkit", "not opened; error: ReferenceError: Can't find variable: abc (line 18)"}}},
    {"the closer text link",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the closer button",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the closer image link",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the closer click anywhere",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the closer timer of a second",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the closer timer of 2147483 s",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
};

// What each engine did with the modern code, under script-src 'self' or a nonce policy, and the
// classic code under the same policies. WebKit's recorders are a script of the page's own site
// (its WebDriver has no preload), which a nonce policy refuses too: there it knows of no
// window.open call and no block, only of the windows that came.
const std::map<std::string, Outcomes> kModernOutcomes = {
    {"the modern link from its file",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern link inline with its nonce",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern button from its file",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern button inline with its nonce",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern onload from its file", {{"*", "blocked"}}},
    {"the modern onload inline with its nonce", {{"*", "blocked"}, {"webkit", "not opened"}}},
    {"the modern link, auto-centre at half pixels",
     {{"qt", "popup 301x401 at 249,199 /popup.html"},
      {"chromium", "popup 301x400 at 489,311 /popup.html"},
      {"firefox", "popup 301x401 at 489,311 /popup.html"},
      {"webkit", "popup 1024x768 at 489,311 /popup.html"}}},
    {"the modern link, in back",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern link, full screen",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 334x400 at 100,100 /popup.html"}}},
    {"the modern link, every feature",
     {{"qt", "tab 800x600 at 0,0 /popup.html"},
      {"chromium", "tab 1050x917 at 10,10 /popup.html"},
      {"firefox", "tab 1280x938 at 0,0 /popup.html"},
      {"webkit", "window 447x362 at 100,100 /popup.html"}}},
    {"the modern link, no window name",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern link, an address with quotes and ampersands",
     {{"*", "popup 300x400 at 100,100 /popup.html?it%27s=%22a%22&amp;b=%27%3Cx%3E"},
      {"chromium", "popup 300x399 at 100,100 /popup.html?it%27s=%22a%22&amp;b=%27%3Cx%3E"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html?it%27s=%22a%22&amp;b=%27%3Cx%3E"}}},
    {"the modern inline link with the nonce NONCE",
     {{"*", "not opened; policy blocked 1"}, {"webkit", "not opened"}}},
    {"the modern inline link with the nonce b3RoZXI=",
     {{"*", "not opened; policy blocked 1"}, {"webkit", "not opened"}}},
    {"the classic link under script-src 'self'", {{"*", "not opened; policy blocked 2"}}},
    {"the classic button under script-src 'self'", {{"*", "not opened; policy blocked 2"}}},
    {"the classic onload under script-src 'self'", {{"*", "not opened; policy blocked 2"}}},
    {"the classic onunload under script-src 'self'",
     {{"*", "not opened; policy blocked 2"},
      {"qt", "not opened; policy blocked 1"},
      {"webkit", "not opened"}}},
    {"the modern text link closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the classic text link closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern image link closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the classic image link closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern button closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the classic button closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern click anywhere closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the classic click anywhere closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
    {"the modern timer closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html closed itself"},
      {"chromium", "popup 300x399 at 100,100 /popup.html closed itself"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html closed itself"}}},
    {"the classic timer closer under the policy",
     {{"*", "popup 300x400 at 100,100 /popup.html"},
      {"chromium", "popup 300x399 at 100,100 /popup.html"},
      {"webkit", "popup 1024x768 at 100,100 /popup.html"}}},
};

// Auto-Center with the launching page on a second screen whose origin is not 0,0: Chromium
// with two screens (--screen-info, 1280 x 1024 at 0,0 and 1920 x 1080 at 1280,0), the page's
// window put on the second. (Qt WebEngine has this on an offscreen desktop of two screens,
// modern_profile_engine_two_screens; headless Firefox and WebKit's MiniBrowser on its Xvfb have
// one screen each, so neither shows it.)
TEST(BrowserEngines, AutoCenterOnTheSecondScreenInChromium) {
  // The first screen covers x from 0 to 1279 and the second x from 1280 to 3199, so a window put
  // at 1400,100 lies on the second.
  ChromiumDriver driver("{1280x1024}{1280,0 1920x1080}", 1400, 100);
  ASSERT_TRUE(driver.start()) << driver.failure();
  {
    // In a block of its own so that the harness, which refers to the driver, is gone before the
    // driver is stopped, the order runInBrowser keeps too.
    BrowserHarness harness(driver);
    const Change centre = [](PopupSettings& s) { s.UseAutoCenter = true; };
    const std::string base = harness.baseUrl();
    // Both kinds run in the same browser with the same settings, so the different places below
    // come from the code alone.
    const LaunchReport modern =
        harness.run(modernRequest(settingsFor(base, LaunchMode::StandardLink, centre)));
    const LaunchReport classic =
        harness.run(classicRequest(settingsFor(base, LaunchMode::StandardLink, centre)));
    EXPECT_EQ(modern.ScreenWidth, 1920);  // the page sees the screen it is on
    // The modern code centres on that screen: 1280 + (1920 - 300) / 2 and (1080 - 400) / 2.
    ASSERT_FALSE(modern.OpenCalls.empty());
    // Features is the text the code handed to window.open, so this checks the code's own sum
    // before the browser can move anything: (1920 - 300) / 2 = 810, and 1280 + 810 = 2090. Only
    // the start is compared, which leaves the list of bars out.
    EXPECT_THAT(modern.OpenCalls[0].Features,
                ::testing::StartsWith("width=300,height=400,top=340,left=2090,"));
    // The text of an outcome gives the left edge first and then the top, the other way round from
    // the feature text above.
    EXPECT_EQ(outcomeOf(modern, base, true), "popup 300x399 at 2090,340 /popup.html");
    // The classic code centres within 0,0 to 1920,1080, on the first screen's part of the
    // desktop; Chromium moves the window onto the screen of its opener, at its left edge.
    ASSERT_FALSE(classic.OpenCalls.empty());
    // The width is the second screen's, but its origin is not added: (1920 - 300) / 2 = 810, a
    // place on the first screen. The top is 340 in both kinds, because both screens start at y =
    // 0.
    EXPECT_THAT(classic.OpenCalls[0].Features,
                ::testing::StartsWith("width=300,height=400,top=340,left=810,"));
    EXPECT_EQ(outcomeOf(classic, base, true), "popup 300x399 at 1280,340 /popup.html");
  }
  driver.stop();
}

// runTable makes and stops its own drivers, so this test and the next each start every engine
// anew, and no state of a browser passes from one table to the other.
TEST(BrowserEngines, TheClassicCodeDoesWhatItsRowSays) {
  runTable(classicCases(), kClassicOutcomes);
}

TEST(BrowserEngines, TheModernCodeDoesWhatItsRowSays) { runTable(modernCases(), kModernOutcomes); }

}  // namespace
}  // namespace brisklet::engine
