// brisklet-gen --check: the code run in Qt WebEngine, with the report made of what the engine
// did. What these cases show of the engine (Chromium 102 in Qt 6.4): a real click on the link
// opens a popup window of the asked size and place; a launch on the page's load has no user
// gesture, so the popup blocker answers window.open with null; with the location bar, menubar,
// status, scrollbars and resizable all on the engine opens a tab instead of a popup, and taking
// any one of them away gives a popup window again; full screen changes nothing.
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "process_run.h"

namespace brisklet::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunProcess;

// A popup address on this machine that nothing serves: the run never leaves the machine.
const std::string kLocalUrl = "http://127.0.0.1:9/popup.html";

TEST(EngineCheck, ARealClickOnTheLinkOpensAPopupOfTheAskedGeometry) {
  const auto result = RunProcess(BRISKLET_GEN, {"--check", "--url", kLocalUrl, "--width", "320",
                                                "--top", "40", "--left", "60"});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_THAT(result.Out,
              HasSubstr("Launch form link (a mouse click on the link): popup window\n"));
  EXPECT_THAT(result.Out, HasSubstr("  window.open(\"\", \"tovaWindow\", \"width=320,height=400,"
                                    "top=40,left=60,location=no,"));
  EXPECT_THAT(result.Out, HasSubstr("  script errors: none\n"));
  EXPECT_THAT(result.Out, HasSubstr("  size: asked 320 x 400, the window got 320 x 400 inside, "));
  EXPECT_THAT(result.Out, HasSubstr(" outside (innerWidth/innerHeight, outerWidth/outerHeight as "
                                    "its page sees them)\n"));
  EXPECT_THAT(result.Out,
              HasSubstr("  position: asked left 60, top 40, the window got left 60, top 40 "
                        "(screenX, screenY as its page sees them)\n"));
  EXPECT_THAT(result.Out, HasSubstr("  the popup was sent to \"" + kLocalUrl + "\"\n"));
  EXPECT_THAT(result.Out, HasSubstr("Features: none asked for\n"));
}

TEST(EngineCheck, AnOnLoadLaunchIsBlockedAndExitsThree) {
  const auto result =
      RunProcess(BRISKLET_GEN, {"--check=onload", "--url", kLocalUrl, "--format", "json"});
  EXPECT_EQ(result.ExitCode, 3) << result.Err;
  const auto report = nlohmann::json::parse(result.Out);
  ASSERT_EQ(report["forms"].size(), 1u);
  const auto& form = report["forms"][0];
  EXPECT_EQ(form["launch"], "onload");
  EXPECT_EQ(form["outcome"], "blocked");
  EXPECT_EQ(form["popup"], false);
  EXPECT_EQ(form["open_calls"][0]["returned_window"], false);
  EXPECT_EQ(form["got"], nullptr);
  EXPECT_EQ(report["all_popups"], false);
  // What the settings meet in this one engine, as --engine all says it for several.
  EXPECT_EQ(report["lint"], nlohmann::json::array({"onload is blocked by qt"}));
}

// The generator window's Check asks for every engine; on a machine with no browser, Qt
// WebEngine's part still comes as the report of the engines, where the window finds which
// browsers are missing.
TEST(EngineCheck, AllEnginesWithQtWebEngineAloneIsStillTheReportOfTheEngines) {
  const auto result =
      RunProcess("/usr/bin/env", {"PATH=/nonexistent", BRISKLET_GEN, "--check=onload", "--url",
                                  kLocalUrl, "--engine", "all", "--format", "json"});
  EXPECT_EQ(result.ExitCode, 3) << result.Err;
  const auto report = nlohmann::json::parse(result.Out);
  ASSERT_EQ(report["engines"].size(), 1u) << result.Out;
  EXPECT_EQ(report["engines"][0]["name"], "qt");
  EXPECT_EQ(report["engines"][0]["report"]["forms"][0]["outcome"], "blocked");
  EXPECT_EQ(report["lint"], nlohmann::json::array({"onload is blocked by qt"}));
}

TEST(EngineCheck, EachFeatureAskedForIsRunAgainWithoutIt) {
  const auto result =
      RunProcess(BRISKLET_GEN, {"--check", "--url", kLocalUrl, "--location", "--menubar",
                                "--status", "--scrollbars", "--resizable", "--format", "json"});
  EXPECT_EQ(result.ExitCode, 3) << result.Err;
  const auto report = nlohmann::json::parse(result.Out);
  EXPECT_EQ(report["forms"][0]["outcome"], "tab");
  std::map<std::string, bool> ignored;
  for (const auto& feature : report["features"]) ignored[feature["feature"]] = feature["ignored"];
  EXPECT_EQ(ignored, (std::map<std::string, bool>{{"location", false},
                                                  {"menubar", false},
                                                  {"status", false},
                                                  {"scrollbars", false},
                                                  {"resizable", false}}));
}

TEST(EngineCheck, FullScreenIsIgnoredAndLeavesTheOtherFeaturesOut) {
  const auto result =
      RunProcess(BRISKLET_GEN, {"--check", "--url", kLocalUrl, "--fullscreen", "--toolbar"});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_THAT(result.Out, HasSubstr("  fullscreen: ignored (with it: popup window 300 x 400 at "
                                    "left 100, top 100; without it: the same)\n"));
  EXPECT_THAT(result.Out, HasSubstr("  toolbar: not in the features window.open was given\n"));
}

// What the window got is what its own page sees, not what the page asked for: a tab fills the
// launching page's window (800 x 600 in the check), a size the engine cannot use leaves the
// window its own size, and one larger than the screen is cut to the screen.
TEST(EngineCheck, TheWindowGotIsWhatThePopupsPageSees) {
  struct Case {
    std::vector<std::string> Args;
    std::string Outcome;
    int Width, Height;  // innerWidth and innerHeight in the popup; -1: at most the screen's
  };
  const std::vector<Case> cases = {
      {{}, "popup window", 300, 400},
      {{"--location", "--menubar", "--status", "--scrollbars", "--resizable"}, "tab", 800, 600},
      {{"--width", "-20", "--height", "-1"}, "popup window", 800, 600},
      {{"--width", "5000", "--height", "5000"}, "popup window", -1, -1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--check", "--url", kLocalUrl, "--format", "json"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const auto result = RunProcess(BRISKLET_GEN, args);
    const std::string name = ::testing::PrintToString(c.Args);
    ASSERT_NE(result.ExitCode, 69) << name << result.Err;
    const auto report = nlohmann::json::parse(result.Out);
    const auto& form = report["forms"][0];
    EXPECT_EQ(form["outcome"], c.Outcome) << name;
    ASSERT_TRUE(form["got"].is_object()) << name;
    const auto& got = form["got"];
    if (c.Width >= 0) {
      EXPECT_EQ(got["width"], c.Width) << name;
      EXPECT_EQ(got["height"], c.Height) << name;
    } else {
      EXPECT_GT(got["width"], 0) << name;
      EXPECT_LE(got["width"], report["screen"]["width"]) << name;
      EXPECT_LE(got["height"], report["screen"]["height"]) << name;
    }
    // The outer size holds the inner one.
    EXPECT_GE(got["outer_width"], got["width"]) << name;
    EXPECT_GE(got["outer_height"], got["height"]) << name;
    if (c.Outcome == "popup window" && c.Width == 300) {
      EXPECT_EQ(got["left"], 100) << name;
      EXPECT_EQ(got["top"], 100) << name;
    }
  }
}

// Whatever a javascript: address does in the popup, the check ends with a report of it: a dialog
// is answered and named, a string the address gives becomes the popup's page (the engine once
// crashed on it), and a script that never ends is reported as still running.
TEST(EngineCheck, AJavascriptAddressEndsWithAReportOfWhatItDid) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"javascript:alert(1)", "  dialog in the popup: alert \"1\"\n"},
      {"javascript:confirm('sure?')", "  dialog in the popup: confirm \"sure?\" answered OK\n"},
      {"javascript:prompt('name','Bo')",
       "  dialog in the popup: prompt \"name\" answered \"Bo\"\n"},
      {"javascript:print()", "  dialog in the popup: print (nothing printed)\n"},
      {"javascript:'<b>hi</b>'", "  the popup's page reads \"hi\"\n"},
      {"javascript:document.title='x'", "  the popup's page reads \"x\"\n"},
      {"javascript:while(true){}",
       "  the popup's page was still running a script of its own when the check stopped "
       "waiting\n"},
  };
  for (const auto& [address, line] : cases) {
    const auto result = RunProcess(BRISKLET_GEN, {"--check", "--url", address});
    EXPECT_EQ(result.ExitCode, 0) << address << "\n" << result.Err;
    EXPECT_THAT(result.Out,
                HasSubstr("Launch form link (a mouse click on the link): popup window\n"))
        << address;
    EXPECT_THAT(result.Out, HasSubstr(line)) << address;
    EXPECT_THAT(result.Out, Not(HasSubstr("could not be completed"))) << address;
  }
}

TEST(EngineCheck, RefusedSettingsAndBadUsageNeverStartTheEngine) {
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"--check", "--name", "two words"}, 2},
      {{"--check", "-o", "report.txt"}, 64},
      {{"--check", "--emit", "script"}, 64},
      {{"--check=hover"}, 64},
      {{"--format", "json"}, 64},
      {{"--check", "--format", "xml"}, 64},
  };
  for (const auto& [args, code] : cases) {
    const auto result = RunProcess(BRISKLET_GEN, args);
    EXPECT_EQ(result.ExitCode, code) << ::testing::PrintToString(args);
    EXPECT_EQ(result.Out, "") << ::testing::PrintToString(args);
    EXPECT_THAT(result.Err, Not(HasSubstr("Engine:")));
  }
}

TEST(EngineCheck, AReportThatCannotBeWrittenIsAnErrorNotASuccess) {
  for (const char* redirection : {">/dev/full", ">&-"}) {
    const std::string command =
        std::string(BRISKLET_GEN) + " --check --url " + kLocalUrl + " " + redirection;
    SCOPED_TRACE(command);
    const auto result = RunProcess("/bin/sh", {"-c", command});
    EXPECT_EQ(result.ExitCode, 74);
    EXPECT_THAT(result.Err, HasSubstr("brisklet-gen: standard output could not be written\n"));
  }
}

TEST(EngineCheck, RootWithoutTheSandboxVariableIsToldWhatToSetInOneLine) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  const auto result = RunProcess("/usr/bin/env", {"-u", "QTWEBENGINE_DISABLE_SANDBOX", BRISKLET_GEN,
                                                  "--check", "--url", kLocalUrl});
  EXPECT_EQ(result.ExitCode, 69);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "brisklet-gen: --check: the web engine's sandbox cannot run as root; run brisklet-gen "
            "as an ordinary user, or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the "
            "sandbox.\n");
}

}  // namespace
}  // namespace brisklet::cli
