// brisklet-gen --check --engine: the same cases run in the browsers of the machine (Chromium and
// Firefox, headless, each with a fresh profile) beside Qt WebEngine, as one table of cases by
// engines with the outcome each engine gives. What the table shows (Chromium 156, Firefox 153,
// WebKitGTK 2.50 with MiniBrowser, Qt WebEngine 6.4 on Debian 12): a mouse click on the link
// opens a popup window in every engine, its content area the asked size in Chromium (one pixel
// short in height) and Firefox, inside an outer window taller by the engine's own frame, and
// 1024 x 768 in MiniBrowser whatever was asked; On Load is blocked everywhere; every bar ticked
// gives a tab in Chromium and Firefox, a normal window in MiniBrowser; a page outside this
// machine is never fetched; the classic code is blocked by script-src 'self' everywhere and the
// modern code is not; an address with quotes and </script> reaches every popup whole, and one
// the popup cannot be sent to is reported without sending the page away. On Unload is blocked in
// Chromium and Firefox and never opened in WebKit, which keeps the page in its back-forward cache
// and runs no unload handler; In Back is judged from the focus each browser's pages measured. A
// browser that is not installed fails the check with 69 and its name; no browser process or
// profile folder outlives the check, nor a check cut short by a signal.
#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "process_run.h"

namespace brisklet::cli {
namespace {

using ::testing::HasSubstr;
using testing::RunProcess;
using Json = nlohmann::json;

const std::vector<std::string> kBrowsers = {"chromium", "firefox", "webkit"};

struct Expected {
  std::string Outcome;
  // The window as its page measures it; 0: no window.
  int InnerWidth = 0;
  int InnerHeight = 0;
  int OuterWidth = 0;
  int OuterHeight = 0;
  // The page outside this machine was answered by the driver's stand-in (Chromium and Firefox
  // intercept requests; WebKit's WebDriver cannot, and its requests go to a proxy that does not
  // answer, so its popup stays on about:blank).
  bool StandIn = true;
  // What the page's Content-Security-Policy blocked, in order.
  std::vector<std::string> Violations;
  // Part of the page's one script error (the engine's own words); empty: no script error.
  std::string ScriptError;
};

// The same address everywhere: outside this machine, so it is never fetched.
const std::string kOutside = "https://example.org/help.html";

// An address that closes the script's string and its element if it is written unescaped, and
// the same address as the engines send the popup to.
const std::string kQuoting = "https://example.org/it's \"new\"</script>%27.html";
const std::string kQuotingSent = "https://example.org/it's%20%22new%22%3C/script%3E%27.html";

struct Case {
  std::string Name;
  std::vector<std::string> Args;
  std::map<std::string, Expected> ByEngine;
  int ExitCode = 0;
  std::string Url = kOutside;
  std::string Sent = kOutside;  // Url as the engines send the popup to it
};

// The classic code's inline script and its javascript: link, as every engine reports them.
const std::string kInline = "script-src-elem inline";

// MiniBrowser opens every popup at 1024 x 768 whatever it is asked, keeping the place.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"the link at 320 x 240",
       {"--check=link", "--width", "320", "--height", "240", "--left", "60", "--top", "40"},
       {{"chromium", {"popup window", 320, 239, 320, 274}},
        {"firefox", {"popup window", 320, 240, 320, 281}},
        {"webkit", {"popup window", 1024, 768, 1024, 768, false}}}},
      {"the button",
       {"--check=button"},
       {{"chromium", {"popup window", 300, 399, 300, 434}},
        {"firefox", {"popup window", 300, 400, 300, 441}},
        {"webkit", {"popup window", 1024, 768, 1024, 768, false}}}},
      {"On Load",
       {"--check=onload"},
       {{"chromium", {"blocked"}}, {"firefox", {"blocked"}}, {"webkit", {"blocked"}}},
       3},
      // Chromium and Firefox run the unload handler and block its window.open (Chromium says
      // nothing of a page being torn down: the call is known from what the page left in its
      // session storage); WebKit keeps the page in its back-forward cache and runs no unload
      // handler at all.
      {"On Unload",
       {"--check=onunload"},
       {{"chromium", {"blocked"}}, {"firefox", {"blocked"}}, {"webkit", {"not opened"}}},
       3},
      {"every bar ticked",
       {"--check=link", "--location", "--menubar", "--toolbar", "--status", "--scrollbars",
        "--resizable"},
       {{"chromium", {"tab"}}, {"firefox", {"tab"}}, {"webkit", {"normal window"}}},
       3},
      {"the modern link under script-src 'self'",
       {"--check=link", "--profile", "modern", "--csp", "script-src 'self'"},
       {{"chromium", {"popup window", 300, 399, 300, 434}},
        {"firefox", {"popup window", 300, 400, 300, 441}},
        {"webkit", {"popup window", 1024, 768, 1024, 768, false}}}},
      {"the classic link under script-src 'self'",
       {"--check=link", "--csp", "script-src 'self'"},
       {{"chromium", {.Outcome = "not opened", .Violations = {kInline, kInline}}},
        {"firefox", {.Outcome = "not opened", .Violations = {kInline, kInline}}},
        {"webkit", {.Outcome = "not opened", .Violations = {kInline, kInline}}}},
       3},
      // The modern script opens the popup, then sends it on; an address the engine cannot send
      // it to throws there, is reported, and never sends the page itself away.
      {"the modern link to an address that throws",
       {"--check=link", "--profile", "modern"},
       {{"chromium",
         {.Outcome = "popup window",
          .InnerWidth = 300,
          .InnerHeight = 399,
          .OuterWidth = 300,
          .OuterHeight = 434,
          .StandIn = false,
          .ScriptError = "'http:' is not a valid URL"}},
        {"firefox",
         {.Outcome = "popup window",
          .InnerWidth = 300,
          .InnerHeight = 400,
          .OuterWidth = 300,
          .OuterHeight = 441,
          .StandIn = false,
          .ScriptError = "'http://' is not a valid URL"}},
        {"webkit",
         {.Outcome = "popup window",
          .InnerWidth = 1024,
          .InnerHeight = 768,
          .OuterWidth = 1024,
          .OuterHeight = 768,
          .StandIn = false,
          .ScriptError = "Invalid URL"}}},
       0,
       "http://"},
      {"the classic link to an address with quotes and </script>",
       {"--check=link"},
       {{"chromium", {"popup window", 300, 399, 300, 434}},
        {"firefox", {"popup window", 300, 400, 300, 441}},
        {"webkit", {"popup window", 1024, 768, 1024, 768, false}}},
       0,
       kQuoting,
       kQuotingSent},
      {"the modern link to an address with quotes and </script>",
       {"--check=link", "--profile", "modern"},
       {{"chromium", {"popup window", 300, 399, 300, 434}},
        {"firefox", {"popup window", 300, 400, 300, 441}},
        {"webkit", {"popup window", 1024, 768, 1024, 768, false}}},
       0,
       kQuoting,
       kQuotingSent},
  };
  return table;
}

TEST(BrowserCheck, EachEngineOpensWhatItsRowSays) {
  for (const Case& row : cases()) {
    for (const std::string& engine : kBrowsers) {
      std::vector<std::string> args = row.Args;
      args.insert(args.end(), {"--url", row.Url, "--engine", engine, "--format", "json"});
      const auto result = RunProcess(BRISKLET_GEN, args);
      const std::string where = row.Name + " in " + engine;
      ASSERT_EQ(result.ExitCode, row.ExitCode) << where << "\n" << result.Err;
      const Json report = Json::parse(result.Out);
      EXPECT_THAT(report["engine"].get<std::string>(),
                  HasSubstr(engine == "chromium"  ? "Chromium "
                            : engine == "firefox" ? "Firefox "
                                                  : "WebKitGTK "));
      const Json& form = report["forms"][0];
      const Expected& expected = row.ByEngine.at(engine);
      EXPECT_EQ(form["outcome"], expected.Outcome) << where;
      if (row.Args[0] == "--check=onunload") {
        EXPECT_EQ(form["unload_ran"], expected.Outcome == "blocked") << where;
        EXPECT_EQ(form["kept_in_page_cache"], expected.Outcome == "not opened") << where;
      } else if (row.Args[0] != "--check=onload") {
        EXPECT_THAT(form["trigger"].get<std::string>(), ::testing::StartsWith("a mouse click"))
            << where;
      }
      if (!expected.ScriptError.empty()) {
        ASSERT_EQ(form["script_errors"].size(), 1u) << where;
        EXPECT_THAT(form["script_errors"][0].get<std::string>(), HasSubstr(expected.ScriptError))
            << where;
      } else if (row.ExitCode == 0) {
        EXPECT_EQ(form["script_errors"].size(), 0u) << where;
      }
      if (row.ExitCode == 0) {
        // A popup that opened never also sends the page away.
        EXPECT_EQ(form["page_ended_on"], "") << where;
        EXPECT_EQ(form["page_navigations"], Json::array()) << where;
      }
      if (expected.InnerWidth > 0) {
        const Json& measured = form["measured"];
        ASSERT_TRUE(measured.is_object()) << where;
        EXPECT_EQ(measured["inner"]["width"], expected.InnerWidth) << where;
        EXPECT_EQ(measured["inner"]["height"], expected.InnerHeight) << where;
        EXPECT_EQ(measured["outer"]["width"], expected.OuterWidth) << where;
        EXPECT_EQ(measured["outer"]["height"], expected.OuterHeight) << where;
        EXPECT_EQ(measured["bars_at_opening"]["locationbar.visible"], false) << where;
        if (expected.StandIn) {
          EXPECT_EQ(measured["address"], row.Sent) << where;
          EXPECT_THAT(form["refused"].dump(), HasSubstr(row.Sent)) << where;
        } else {
          EXPECT_EQ(measured["address"], "about:blank") << where;
        }
      }
      if (std::find(row.Args.begin(), row.Args.end(), "--csp") != row.Args.end()) {
        EXPECT_EQ(form["policy_violations"], Json(expected.Violations)) << where;
      }
    }
  }
}

TEST(BrowserCheck, AllEnginesReportTogetherSayWhereTheyDisagreeAndLintTheFeatures) {
  const auto result =
      RunProcess(BRISKLET_GEN, {"--check=link,onload", "--url", kOutside, "--location", "--menubar",
                                "--toolbar", "--status", "--scrollbars", "--resizable", "--back",
                                "--engine", "all", "--format", "json"});
  const Json report = Json::parse(result.Out);
  std::vector<std::string> names;
  for (const Json& engine : report["engines"]) {
    names.push_back(engine["name"]);
    EXPECT_TRUE(engine["report"].is_object()) << engine["name"] << ": " << engine["failure"];
  }
  EXPECT_THAT(names, ::testing::ElementsAre("qt", "chromium", "firefox", "webkit"));
  // Each engine's tab fills its window, as its page measures it (Qt WebEngine's the check's
  // 800 x 600 view), and MiniBrowser opens a normal window.
  ASSERT_FALSE(report["disagreements"].empty());
  EXPECT_THAT(report["disagreements"][0].get<std::string>(),
              HasSubstr("link: qt tab 800 x 600; chromium tab "));
  EXPECT_THAT(report["lint"],
              ::testing::IsSupersetOf(
                  {"link: every bar ticked (location, menubar, toolbar, status, scrollbars, "
                   "resizable): qt, chromium, firefox open a tab, not a popup window",
                   "onload is blocked by qt, chromium, firefox, webkit"}));
  // In Back, as each browser's pages measured their focus: the tab or window came in front.
  EXPECT_THAT(report["lint"],
              ::testing::Contains("link: In Back is not honoured by chromium, firefox (the "
                                  "popup has the focus, the page has lost it)"));
}

// A popup window of the link with In Back, in every browser: Firefox and WebKit give the popup
// the focus; headless Chromium gives every window of its own the focus, so it cannot tell.
TEST(BrowserCheck, InBackIsJudgedFromTheFocusEachBrowserMeasured) {
  const auto result = RunProcess(BRISKLET_GEN, {"--check=link", "--url", kOutside, "--back",
                                                "--engine", "all", "--format", "json"});
  const Json report = Json::parse(result.Out);
  for (const Json& engine : report["engines"]) {
    if (engine["name"] == "qt") continue;
    const Json& form = engine["report"]["forms"][0];
    EXPECT_EQ(form["measured"]["has_focus"], true) << engine["name"];
    EXPECT_EQ(form["page_has_focus"], engine["name"] == "chromium") << engine["name"];
  }
  EXPECT_THAT(report["lint"], ::testing::IsSupersetOf(
                                  {"link: In Back is not honoured by firefox, webkit (the popup "
                                   "has the focus, the page has lost it)",
                                   "link: In Back cannot be told in chromium (the popup and the "
                                   "page both have the focus)"}));
}

// Runs brisklet-gen with `environment` before its arguments (through env, no shell).
testing::ProcessResult runWith(const std::vector<std::string>& environment,
                               std::vector<std::string> args) {
  args.insert(args.begin(), BRISKLET_GEN);
  args.insert(args.begin(), environment.begin(), environment.end());
  return RunProcess("/usr/bin/env", args);
}

// Qt WebEngine's sandbox refuses root; a check in a browser alone does not run Qt WebEngine, and
// is not refused for it (Chromium's own sandbox is BRISKLET_CHROMIUM_FLAGS's business).
TEST(BrowserCheck, AsRootOnlyACheckInQtWebEngineNeedsItsSandboxVariable) {
  if (::geteuid() != 0) GTEST_SKIP() << "runs as root only";
  const auto browser =
      runWith({"-u", "QTWEBENGINE_DISABLE_SANDBOX"}, {"--check", "--engine", "chromium"});
  EXPECT_EQ(browser.ExitCode, 0) << browser.Err;
  const auto qt = runWith({"-u", "QTWEBENGINE_DISABLE_SANDBOX"}, {"--check", "--engine", "qt"});
  EXPECT_EQ(qt.ExitCode, 69);
  EXPECT_THAT(qt.Err, HasSubstr("QTWEBENGINE_DISABLE_SANDBOX=1"));
}

TEST(BrowserCheck, ABrowserThatIsNotInstalledFailsWithItsName) {
  for (const std::string& engine : kBrowsers) {
    const auto result = runWith({"PATH=/nonexistent"}, {"--check", "--engine", engine});
    EXPECT_EQ(result.ExitCode, 69) << engine;
    EXPECT_THAT(result.Err,
                HasSubstr("engine " + engine + " could not run: " + engine + ": not installed"));
  }
}

// Processes whose environment holds `variable` (what the check's processes inherit, and pass
// on to whatever they start, a bus or a helper that leaves their process group included).
std::vector<std::string> processesWith(const std::string& variable) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream file(entry.path() / "environ");
    std::string environment((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (environment.find(variable + '\0') != std::string::npos) {
      found.push_back(entry.path().filename());
    }
  }
  return found;
}

// What a browser keeps beside its profile (crash reports, caches, a Downloads folder, its
// accessibility bus) goes with the profile: the user's home and XDG folders stay as they were.
TEST(BrowserCheck, NothingIsWrittenIntoTheUsersFolders) {
  const std::vector<std::string> folders{"home", "config", "cache", "data", "state", "runtime"};
  for (const std::string& engine : kBrowsers) {
    char folder[] = "/tmp/brisklet-browser-home-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string root = folder;
    for (const std::string& name : folders) std::filesystem::create_directory(root + "/" + name);
    std::filesystem::permissions(root + "/runtime", std::filesystem::perms::owner_all);
    const auto result =
        runWith({"HOME=" + root + "/home", "XDG_CONFIG_HOME=" + root + "/config",
                 "XDG_CACHE_HOME=" + root + "/cache", "XDG_DATA_HOME=" + root + "/data",
                 "XDG_STATE_HOME=" + root + "/state", "XDG_RUNTIME_DIR=" + root + "/runtime"},
                {"--check", "--engine", engine});
    EXPECT_EQ(result.ExitCode, 0) << engine << "\n" << result.Err;
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string path = entry.path().string().substr(root.size() + 1);
      // The folders made here, and fontconfig's cache, which it keeps for every program that
      // draws text.
      if (std::find(folders.begin(), folders.end(), path) != folders.end()) continue;
      if (path.rfind("cache/fontconfig", 0) == 0) continue;
      written.push_back(path);
    }
    EXPECT_THAT(written, ::testing::IsEmpty()) << engine;
    std::filesystem::remove_all(folder);
  }
}

TEST(BrowserCheck, NoBrowserProcessNorProfileOutlivesTheCheck) {
  char folder[] = "/tmp/brisklet-browser-check-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  for (const std::string& engine : kBrowsers) {
    const auto result = runWith({std::string("TMPDIR=") + folder}, {"--check", "--engine", engine});
    EXPECT_EQ(result.ExitCode, 0) << engine << "\n" << result.Err;
    EXPECT_THAT(processesWith(std::string("TMPDIR=") + folder), ::testing::IsEmpty()) << engine;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // Nor a browser's own temporary folder (Chromium's org.chromium.Chromium.*).
      EXPECT_THAT(entry.path().filename().string(),
                  ::testing::Not(::testing::AnyOf(::testing::StartsWith("brisklet-browser-"),
                                                  ::testing::StartsWith("org.chromium."))))
          << engine;
    }
  }
  std::filesystem::remove_all(folder);
}

// A check cut short, whatever ends brisklet-gen, leaves no browser profile behind: the helper,
// told by its lifeline, ends the browsers and removes their profiles before it ends. This test
// process is the subreaper of what brisklet-gen starts, so every process of the check is waited
// for here before the temporary folder is looked at.
TEST(BrowserCheck, ACheckCutShortLeavesNoProfileBehind) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const std::pair<std::string, std::vector<int>> runs[] = {
      {"chromium", {SIGINT, SIGTERM, SIGHUP, SIGKILL}},
      {"firefox", {SIGTERM}},
      {"webkit", {SIGTERM}}};
  // The browser's own process, by the name the kernel keeps.
  const std::map<std::string, std::string> process = {
      {"chromium", "chromium"}, {"firefox", "firefox-esr"}, {"webkit", "MiniBrowser"}};
  for (const auto& [engine, signals] : runs) {
    for (const int signal : signals) {
      const std::string where = engine + " " + ::strsignal(signal);
      char folder[] = "/tmp/brisklet-browser-signal-XXXXXX";
      ASSERT_NE(::mkdtemp(folder), nullptr);
      const std::string tmpdir = std::string("TMPDIR=") + folder;
      const pid_t gen = ::fork();
      if (gen == 0) {
        const int nowhere = ::open("/dev/null", O_RDWR);
        ::dup2(nowhere, 0);
        ::dup2(nowhere, 1);
        ::dup2(nowhere, 2);  // what the cut-short check says of its browser
        for (const int ending : {SIGINT, SIGTERM, SIGHUP}) ::signal(ending, SIG_DFL);
        ::setenv("TMPDIR", folder, 1);
        // A popup that keeps the check busy for as long as it may run.
        const char* argv[] = {BRISKLET_GEN, "--check",      "--url", "javascript:while(true){}",
                              "--engine",   engine.c_str(), nullptr};
        ::execv(BRISKLET_GEN, const_cast<char**>(argv));
        ::_exit(127);
      }
      ASSERT_GT(gen, 0);
      bool browserUp = false;
      for (int tries = 0; tries < 4800 && !browserUp; ++tries) {
        browserUp = testing::Descendants(gen).count(process.at(engine)) > 0;
        if (!browserUp) std::this_thread::sleep_for(std::chrono::milliseconds(25));
      }
      ASSERT_TRUE(browserUp) << where << ": the browser never started";
      ASSERT_EQ(::kill(gen, signal), 0);
      int status = 0;
      ASSERT_EQ(::waitpid(gen, &status, 0), gen);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << where << " " << status;
      while (::waitpid(-1, &status, 0) > 0) {
      }
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_THAT(entry.path().filename().string(),
                    ::testing::Not(::testing::StartsWith("brisklet-browser-")))
            << where;
      }
      std::filesystem::remove_all(folder);
    }
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
// On a loaded machine MiniBrowser takes seconds to start, and WebKitWebDriver answers the new
// session only then: asked for twice, it refuses the second with "Maximum number of active
// sessions" and the check could not run. The load is one processor shared with busy loops, so
// this runs only when asked for (BRISKLET_LOAD_TESTS=1).
TEST(BrowserCheck, AWebKitSessionSlowToStartIsAskedForOnce) {
  if (std::getenv("BRISKLET_LOAD_TESTS") == nullptr) GTEST_SKIP() << "BRISKLET_LOAD_TESTS=1";
  cpu_set_t allowed;
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int cpu = 0;
  while (!CPU_ISSET(cpu, &allowed)) ++cpu;
  std::vector<pid_t> busy;
  for (int i = 0; i < 8; ++i) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      ::sched_setaffinity(0, sizeof one, &one);
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      for (;;) {
      }
    }
    busy.push_back(pid);
  }
  const auto result = RunProcess("/usr/bin/taskset", {"-c", std::to_string(cpu), BRISKLET_GEN,
                                                      "--check=link", "--engine", "webkit"});
  for (const pid_t pid : busy) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_THAT(result.Err, ::testing::Not(HasSubstr("Maximum number of active sessions")));
}

}  // namespace brisklet::cli
