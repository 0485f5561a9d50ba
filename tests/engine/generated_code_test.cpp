// The generated script block and launch snippet, run in Qt WebEngine (Chromium) with real clicks
// through views on the offscreen platform, whose screen is 800 x 800 pixels. Each case states
// what the engine does with the code, as a web author would see it in a Chromium browser.
#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>

#include "../generator/designer_defaults.h"
#include "engine/engine_harness.h"
#include "engine/view/view_input_driver.h"
#include "generator/closer_texts.h"
#include "generator/launch_code.h"
#include "generator/name_checks.h"
#include "generator/popup_script.h"

namespace brisklet::engine {

namespace closers = generator;
namespace {

using generator::LaunchMode;
using generator::PopupSettings;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::SizeIs;

constexpr char kAddress[] = "http://example.org/popup.html";

LaunchRequest requestFor(const PopupSettings& settings) {
  LaunchRequest request;
  request.ScriptBlock =
      generator::BuildPopupScript(settings, settings.Features.Location ? "yes" : "no");
  request.LaunchSnippet = generator::BuildLaunchCode(settings);
  request.Mode = settings.Mode;
  request.FunctionName = settings.FunctionName;
  return request;
}

class GeneratedCode : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    driver_ = new ViewInputDriver;
    harness_ = new EngineHarness(driver_);
  }
  static void TearDownTestSuite() {
    delete harness_;
    delete driver_;
  }

  static LaunchReport run(const PopupSettings& settings) {
    return harness_->run(requestFor(settings));
  }

  static PopupSettings settingsWith(const std::function<void(PopupSettings&)>& change,
                                    LaunchMode mode = LaunchMode::StandardLink) {
    PopupSettings settings = generator::fakes::designerDefaults();
    settings.PopupUrl = kAddress;
    settings.Mode = mode;
    change(settings);
    return settings;
  }

  static ViewInputDriver* driver_;
  static EngineHarness* harness_;
};

ViewInputDriver* GeneratedCode::driver_ = nullptr;
EngineHarness* GeneratedCode::harness_ = nullptr;

// What a click on the link or the button gives, for one set of options.
struct ClickCase {
  std::string label;
  std::function<void(PopupSettings&)> change;
  WindowKind kind;
  Rect geometry;  // as the engine was asked for it, after its own clamping to the screen
  std::string features;
};

constexpr char kNoFeatures[] =
    "location=no,directories=no,menubar=no,toolbar=no,status=no,scrollbars=no,resizable=no,"
    "dependent=no";

std::string withPlace(const std::string& place, const std::string& features = kNoFeatures) {
  return place + "," + features;
}

const std::string kDefaultPlace = "width=300,height=400,top=100,left=100";

class ClickLaunch : public GeneratedCode,
                    public ::testing::WithParamInterface<std::tuple<ClickCase, LaunchMode>> {};

TEST_P(ClickLaunch, OpensTheWindowTheEngineMakesOfTheFeatures) {
  const auto& [c, mode] = GetParam();
  const PopupSettings settings = settingsWith(c.change, mode);
  const LaunchReport report = run(settings);

  EXPECT_EQ(report.Failure, "");
  EXPECT_TRUE(report.FunctionDefined);
  EXPECT_THAT(report.ScriptErrors, IsEmpty());
  ASSERT_THAT(report.OpenCalls, SizeIs(1));
  EXPECT_EQ(report.OpenCalls[0].Url, "");
  EXPECT_EQ(report.OpenCalls[0].Name, "tovaWindow");
  EXPECT_EQ(report.OpenCalls[0].Features, c.features);
  ASSERT_THAT(report.Windows, SizeIs(1));
  const OpenedWindow& window = report.Windows[0];
  EXPECT_EQ(window.Kind, c.kind) << WindowKindName(window.Kind);
  EXPECT_TRUE(window.UserInitiated);
  EXPECT_EQ(window.RequestedGeometry, c.geometry);
  // The empty address of window.open('') arrives as the engine's blank page.
  EXPECT_EQ(window.RequestedUrl, "about:blank#blocked");
  EXPECT_THAT(window.Navigations, ElementsAre(kAddress));
  EXPECT_THAT(window.ScriptErrors, IsEmpty());
}

const Rect kDefaultGeometry{100, 100, 300, 400};

// Chromium opens a popup window unless the features ask for a full browser: an address bar
// (location or toolbar), a menu bar, scroll bars, a status bar and resizing all "yes". Then it
// opens a tab and the size and position, still asked for, do not apply. "directories" and
// "dependent" mean nothing to it, and neither does "fullscreen".
INSTANTIATE_TEST_SUITE_P(
    Options, ClickLaunch,
    ::testing::Combine(
        ::testing::Values(
            ClickCase{"Defaults", [](PopupSettings&) {}, WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace)},
            ClickCase{"LocationAlone", [](PopupSettings& s) { s.Features.Location = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=yes,directories=no,menubar=no,toolbar=no,status=no,"
                                "scrollbars=no,resizable=no,dependent=no")},
            ClickCase{"DirectoriesAlone", [](PopupSettings& s) { s.Features.Directories = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=yes,menubar=no,toolbar=no,status=no,"
                                "scrollbars=no,resizable=no,dependent=no")},
            ClickCase{"MenubarAlone", [](PopupSettings& s) { s.Features.Menubar = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=no,menubar=yes,toolbar=no,status=no,"
                                "scrollbars=no,resizable=no,dependent=no")},
            ClickCase{"ToolbarAlone", [](PopupSettings& s) { s.Features.Toolbar = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=no,menubar=no,toolbar=yes,status=no,"
                                "scrollbars=no,resizable=no,dependent=no")},
            ClickCase{"StatusAlone", [](PopupSettings& s) { s.Features.Status = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=no,menubar=no,toolbar=no,status=yes,"
                                "scrollbars=no,resizable=no,dependent=no")},
            ClickCase{"ScrollbarsAlone", [](PopupSettings& s) { s.Features.Scrollbars = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=no,menubar=no,toolbar=no,status=no,"
                                "scrollbars=yes,resizable=no,dependent=no")},
            ClickCase{"ResizableAlone", [](PopupSettings& s) { s.Features.Resizable = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=no,menubar=no,toolbar=no,status=no,"
                                "scrollbars=no,resizable=yes,dependent=no")},
            ClickCase{"DependentAlone", [](PopupSettings& s) { s.Features.Dependent = true; },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=no,menubar=no,toolbar=no,status=no,"
                                "scrollbars=no,resizable=no,dependent=yes")},
            ClickCase{"AllFeatures",
                      [](PopupSettings& s) {
                        s.Features = {true, true, true, true, true, true, true, true};
                      },
                      WindowKind::Tab, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=yes,directories=yes,menubar=yes,toolbar=yes,status=yes,"
                                "scrollbars=yes,resizable=yes,dependent=yes")},
            ClickCase{"AllButLocationTheToolbarStandsIn",
                      [](PopupSettings& s) {
                        s.Features = {false, true, true, true, true, true, true, true};
                      },
                      WindowKind::Tab, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=no,directories=yes,menubar=yes,toolbar=yes,status=yes,"
                                "scrollbars=yes,resizable=yes,dependent=yes")},
            ClickCase{"AllButMenubar",
                      [](PopupSettings& s) {
                        s.Features = {true, true, false, true, true, true, true, true};
                      },
                      WindowKind::Popup, kDefaultGeometry,
                      withPlace(kDefaultPlace,
                                "location=yes,directories=yes,menubar=no,toolbar=yes,status=yes,"
                                "scrollbars=yes,resizable=yes,dependent=yes")},
            // "fullscreen" is not a feature Chromium knows: an ordinary popup of the size.
            ClickCase{"FullScreen", [](PopupSettings& s) { s.UseFullScreen = true; },
                      WindowKind::Popup, kDefaultGeometry, kDefaultPlace + ",fullscreen"},
            ClickCase{"AutoCentre", [](PopupSettings& s) { s.UseAutoCenter = true; },
                      WindowKind::Popup, Rect{250, 200, 300, 400},
                      withPlace("width=300,height=400,top=200,left=250")},
            // Half pixels are written as such and the engine drops the fraction.
            ClickCase{"AutoCentreHalfPixels",
                      [](PopupSettings& s) {
                        s.UseAutoCenter = true;
                        s.WidthText = "301";
                        s.HeightText = "401";
                      },
                      WindowKind::Popup, Rect{249, 199, 301, 401},
                      withPlace("width=301,height=401,top=199.5,left=249.5")},
            ClickCase{"InBack", [](PopupSettings& s) { s.FocusFront = false; },
                      WindowKind::Popup, kDefaultGeometry, withPlace(kDefaultPlace)},
            // A negative position and a fraction: the engine keeps the window on the screen.
            ClickCase{"DecimalAndNegativeNumbers",
                      [](PopupSettings& s) {
                        s.TopText = "12.5";
                        s.LeftText = "-20";
                        s.WidthText = "300.7";
                      },
                      WindowKind::Popup, Rect{0, 12, 300, 400},
                      withPlace("width=300.7,height=400,top=12.5,left=-20")},
            ClickCase{"LargerThanTheScreen",
                      [](PopupSettings& s) {
                        s.WidthText = "2000";
                        s.HeightText = "2000";
                      },
                      WindowKind::Popup, Rect{0, 0, 800, 800},
                      withPlace("width=2000,height=2000,top=100,left=100")}),
        ::testing::Values(LaunchMode::StandardLink, LaunchMode::ButtonClick)),
    [](const auto& testInfo) {
      return std::get<0>(testInfo.param).label +
             (std::get<1>(testInfo.param) == LaunchMode::StandardLink ? "_Link" : "_Button");
    });

TEST_F(GeneratedCode, RandomPlacesThePopupWithinTheFreeScreen) {
  for (int round = 0; round < 3; ++round) {
    const LaunchReport report = run(settingsWith([](PopupSettings& s) { s.UseRandom = true; }));
    ASSERT_THAT(report.Windows, SizeIs(1));
    const Rect& geometry = report.Windows[0].RequestedGeometry;
    // Left below 800 - 300; top below (800 - 400) - 75.
    EXPECT_THAT(geometry.X, AllOf(Ge(0), Lt(500)));
    EXPECT_THAT(geometry.Y, AllOf(Ge(0), Lt(325)));
    EXPECT_EQ(geometry.Width, 300);
    EXPECT_EQ(geometry.Height, 400);
    EXPECT_THAT(report.ScriptErrors, IsEmpty());
  }
}

// The page's load is no user gesture: Chromium's popup blocker answers window.open with null,
// and the generated code then fails on the focus (or blur) call of line 20.
TEST_F(GeneratedCode, AnOnLoadLaunchIsBlocked) {
  for (const bool front : {true, false}) {
    const LaunchReport report =
        run(settingsWith([front](PopupSettings& s) { s.FocusFront = front; }, LaunchMode::OnLoad));
    EXPECT_TRUE(report.Triggered);
    EXPECT_TRUE(report.Blocked());
    ASSERT_THAT(report.OpenCalls, SizeIs(1));
    EXPECT_FALSE(report.OpenCalls[0].ReturnedWindow);
    EXPECT_THAT(report.ScriptErrors,
                ElementsAre(std::string("Uncaught TypeError: Cannot read properties of null "
                                        "(reading '") +
                            (front ? "focus" : "blur") + "') (line 20)"));
  }
}

// Leaving the page runs the unload handler, and Chromium opens no window from it.
TEST_F(GeneratedCode, AnOnUnloadLaunchNeverOpens) {
  const LaunchReport report = run(settingsWith([](PopupSettings&) {}, LaunchMode::OnUnload));
  EXPECT_TRUE(report.Triggered);
  ASSERT_THAT(report.OpenCalls, SizeIs(1));
  EXPECT_FALSE(report.OpenCalls[0].ReturnedWindow);
  EXPECT_THAT(report.Windows, IsEmpty());
}

// The body forms with an address that used to break them: the function is defined and called,
// and only the popup blocker stops it (window.open answers null, line 20 fails on it).
TEST_F(GeneratedCode, TheBodyFormsCallTheFunctionWithAnUnsafeAddress) {
  for (const LaunchMode mode : {LaunchMode::OnLoad, LaunchMode::OnUnload}) {
    const LaunchReport report = run(settingsWith(
        [](PopupSettings& s) { s.PopupUrl = "http://example.org/it's\"</script>%27\r\n"; }, mode));
    EXPECT_TRUE(report.FunctionDefined);
    EXPECT_EQ(report.BodyText, "");
    ASSERT_THAT(report.OpenCalls, SizeIs(1));
    EXPECT_EQ(report.OpenCalls[0].Name, "tovaWindow");
    EXPECT_THAT(report.ScriptErrors,
                ElementsAre("Uncaught TypeError: Cannot read properties of null (reading "
                            "'focus') (line 20)"));
    EXPECT_THAT(report.Windows, IsEmpty());
  }
}

// The designer's default address "http://" is no address: the popup opens, and setting its
// location fails.
TEST_F(GeneratedCode, TheDefaultAddressOpensAPopupThatGoesNowhere) {
  const LaunchReport report = run(settingsWith([](PopupSettings& s) { s.PopupUrl = "http://"; }));
  ASSERT_THAT(report.Windows, SizeIs(1));
  EXPECT_THAT(report.Windows[0].Navigations, IsEmpty());
  EXPECT_THAT(report.ScriptErrors,
              ElementsAre("Uncaught SyntaxError: Failed to set the 'href' property on "
                          "'Location': 'http://' is not a valid URL. (line 20)"));
}

// Addresses that used to break the code: each now reaches the popup as typed (in the engine's
// canonical form of a URL), from every launch form that opens a window, and nothing of the
// script leaks into the page.
struct AddressCase {
  std::string label;
  std::string typed;
  std::string reached;
};

class UnsafeAddresses : public GeneratedCode,
                        public ::testing::WithParamInterface<std::tuple<AddressCase, LaunchMode>> {
};

TEST_P(UnsafeAddresses, ReachThePopupAsTyped) {
  const auto& [c, mode] = GetParam();
  for (const bool front : {true, false}) {
    const PopupSettings settings = settingsWith(
        [&](PopupSettings& s) {
          s.PopupUrl = c.typed;
          s.FocusFront = front;
        },
        mode);
    const LaunchReport report = run(settings);
    EXPECT_TRUE(report.FunctionDefined);
    EXPECT_THAT(report.ScriptErrors, IsEmpty());
    EXPECT_EQ(report.BodyText, mode == LaunchMode::StandardLink ? "Click Here" : "");
    ASSERT_THAT(report.Windows, SizeIs(1));
    EXPECT_THAT(report.Windows[0].Navigations, ElementsAre(c.reached));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnsafeAddresses,
    ::testing::Combine(
        ::testing::Values(
            AddressCase{"Apostrophe", "http://example.org/it's.html",
                        "http://example.org/it's.html"},
            AddressCase{"DoubleQuote", "http://example.org/a\"b.html",
                        "http://example.org/a%22b.html"},
            AddressCase{"ScriptEnd", "http://example.org/</script><b>bold</b>",
                        "http://example.org/%3C/script%3E%3Cb%3Ebold%3C/b%3E"},
            // A browser drops line breaks from an address, as it does from a typed one.
            AddressCase{"PastedLineBreak", "http://example.org/a\r\nb", "http://example.org/ab"},
            // Written as typed (no escape), and still the same address in the link form.
            AddressCase{"NonAsciiAndSpaces", "http://example.org/\xC3\xA9 \xE4\xB8\xAD?q=a b",
                        "http://example.org/%C3%A9%20%E4%B8%AD?q=a%20b"},
            AddressCase{"Backslash", "http://example.org/a\\b", "http://example.org/a/b"},
            AddressCase{"PercentEscapesAndReferences",
                        "http://example.org/a%27b%25c?x=1&amp;y&#39;&b=2",
                        "http://example.org/a%27b%25c?x=1&amp;y&#39;&b=2"}),
        ::testing::Values(LaunchMode::StandardLink, LaunchMode::ButtonClick)),
    [](const auto& testInfo) {
      return std::get<0>(testInfo.param).label +
             (std::get<1>(testInfo.param) == LaunchMode::StandardLink ? "_Link" : "_Button");
    });

// A window name makes a second click load the address into the popup already open; without
// one (check 3's warning) every click opens another window.
TEST_F(GeneratedCode, ASecondClickReusesTheNamedWindowAndAnUnnamedOneOpensAnother) {
  for (const bool named : {true, false}) {
    LaunchRequest request =
        requestFor(settingsWith([named](PopupSettings& s) { s.WindowName = named ? "w" : ""; }));
    request.Clicks = 2;
    const LaunchReport report = harness_->run(request);
    EXPECT_THAT(report.ScriptErrors, IsEmpty());
    ASSERT_THAT(report.OpenCalls, SizeIs(2));
    EXPECT_TRUE(report.OpenCalls[1].ReturnedWindow);
    if (named) {
      ASSERT_THAT(report.Windows, SizeIs(1));
      EXPECT_THAT(report.Windows[0].Navigations, ElementsAre(kAddress, kAddress));
    } else {
      EXPECT_THAT(report.Windows, SizeIs(2));
    }
  }
}

// Function names the checks now refuse, and why: written into the code they break it.
struct RefusedNameCase {
  std::string name;
  std::function<void(PopupSettings&)> change;
  int clicks;
  std::string firstError;
};

class RefusedFunctionNames : public GeneratedCode,
                             public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedFunctionNames, BreakTheGeneratedCode) {
  const RefusedNameCase& c = GetParam();
  EXPECT_FALSE(generator::IsScriptName(c.name));
  LaunchRequest request = requestFor(settingsWith([&](PopupSettings& s) {
    s.FunctionName = c.name;
    c.change(s);
  }));
  request.Clicks = c.clicks;
  const LaunchReport report = harness_->run(request);
  ASSERT_THAT(report.ScriptErrors, ::testing::Not(IsEmpty()));
  EXPECT_EQ(report.ScriptErrors[0], c.firstError);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedFunctionNames,
    ::testing::Values(
        RefusedNameCase{"1my func", [](PopupSettings&) {}, 1,
                        "Uncaught SyntaxError: Invalid or unexpected token (line 10)"},
        RefusedNameCase{"my-popup", [](PopupSettings&) {}, 1,
                        "Uncaught SyntaxError: Unexpected token '-' (line 10)"},
        RefusedNameCase{"var", [](PopupSettings&) {}, 1,
                        "Uncaught SyntaxError: Unexpected token 'var' (line 11)"},
        RefusedNameCase{"window", [](PopupSettings&) {}, 1,
                        "Uncaught SyntaxError: Identifier 'window' has already been declared "
                        "(line 1)"},
        RefusedNameCase{"open", [](PopupSettings&) {}, 1,
                        "Uncaught RangeError: Maximum call stack size exceeded (line 19)"},
        RefusedNameCase{"Math", [](PopupSettings& s) { s.UseRandom = true; }, 1,
                        "Uncaught TypeError: Math.random is not a function (line 13)"},
        RefusedNameCase{"settings", [](PopupSettings&) {}, 2,
                        "Uncaught TypeError: settings is not a function (line 1)"}),
    [](const auto& testInfo) {
      std::string label;
      for (char c : testInfo.param.name)
        label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return label;
    });

// A double quote in the window name ends the snippet's attribute: the link's address stops in
// the middle of the call. The checks refuse it under the window name message.
TEST_F(GeneratedCode, AWindowNameWithADoubleQuoteBreaksTheLink) {
  EXPECT_FALSE(generator::IsSnippetName("a\"b"));
  const LaunchReport report = run(settingsWith([](PopupSettings& s) { s.WindowName = "a\"b"; }));
  EXPECT_TRUE(report.FunctionDefined);
  EXPECT_THAT(report.ScriptErrors,
              ElementsAre("Uncaught SyntaxError: Invalid or unexpected token (line 1)"));
  EXPECT_THAT(report.Windows, IsEmpty());
}

TEST_F(GeneratedCode, PositionTextsTheChecksRefuseRunAsCode) {
  EXPECT_FALSE(generator::IsNumberText("abc"));
  const LaunchReport report = run(settingsWith([](PopupSettings& s) { s.TopText = "abc"; }));
  EXPECT_TRUE(report.FunctionDefined);
  EXPECT_THAT(report.ScriptErrors, ElementsAre("Uncaught ReferenceError: abc is not defined "
                                               "(line 18)"));
  EXPECT_THAT(report.Windows, IsEmpty());
}

// A popup opened by the generated code, whose page carries one of the closers window's
// snippets: the snippet closes it.
struct CloserCase {
  std::string label;
  std::string page;
  std::string click;  // what the user clicks in the popup; empty: nothing (the timer)
};

class Closers : public GeneratedCode, public ::testing::WithParamInterface<CloserCase> {};

TEST_P(Closers, CloseThePopupTheyStandIn) {
  const CloserCase& c = GetParam();
  PopupSettings settings = settingsWith([](PopupSettings&) {});
  settings.PopupUrl = harness_->baseUrl() + "popup.html";
  LaunchRequest request = requestFor(settings);
  request.Pages["/popup.html"] = c.page;
  request.PopupClickSelector = c.click;
  request.SettleMs = c.click.empty() ? 2500 : 600;  // the timer waits its second
  const LaunchReport report = harness_->run(request);

  ASSERT_THAT(report.Windows, SizeIs(1));
  const OpenedWindow& popup = report.Windows[0];
  EXPECT_THAT(popup.Navigations, ElementsAre(settings.PopupUrl));
  EXPECT_EQ(popup.Clicked, !c.click.empty());
  EXPECT_THAT(popup.ScriptErrors, IsEmpty());
  EXPECT_TRUE(popup.ClosedByScript);
}

// The longest stay the closers window takes keeps the popup open; one second more is past what
// the engine's timer holds, so it fires at once and closes the popup as it opens: the reason the
// window refuses it.
TEST_F(GeneratedCode, TheLongestTimerTheClosersTakeKeepsThePopupOpen) {
  const std::pair<std::string, bool> cases[] = {{"2147483", false}, {"2147484", true}};
  for (const auto& [seconds, closesAtOnce] : cases) {
    SCOPED_TRACE(seconds);
    PopupSettings settings = settingsWith([](PopupSettings&) {});
    settings.PopupUrl = harness_->baseUrl() + "popup.html";
    LaunchRequest request = requestFor(settings);
    request.Pages["/popup.html"] = "<html><head><title>popup</title>" +
                                   closers::TimerScript(seconds) + "<p>popup</p></body></html>";
    request.SettleMs = 1500;
    const LaunchReport report = harness_->run(request);

    ASSERT_THAT(report.Windows, SizeIs(1));
    EXPECT_THAT(report.Windows[0].ScriptErrors, IsEmpty());
    EXPECT_EQ(report.Windows[0].ClosedByScript, closesAtOnce);
  }
}

std::string inBody(const std::string& snippet) {
  return "<html><head><title>popup</title></head><body><p>popup</p>" + snippet + "</body></html>";
}

INSTANTIATE_TEST_SUITE_P(
    Snippets, Closers,
    ::testing::Values(CloserCase{"TextLink", inBody(closers::LinkSnippet()), "a"},
                      CloserCase{"Button", inBody(closers::ButtonSnippet()), "input"},
                      CloserCase{"ImageLink", inBody(closers::ImageSnippet()), "a"},
                      CloserCase{"ClickAnywhere",
                                 "<html><head><title>popup</title></head>" +
                                     closers::AnywhereSnippet() + "<p>popup</p></body></html>",
                                 "p"},
                      CloserCase{"Timer",
                                 "<html><head><title>popup</title>" + closers::TimerScript("1") +
                                     "<p>popup</p></body></html>",
                                 ""}),
    [](const auto& testInfo) { return testInfo.param.label; });

}  // namespace
}  // namespace brisklet::engine
