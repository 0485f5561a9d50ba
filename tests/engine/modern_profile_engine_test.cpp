// The modern code under a strict Content-Security-Policy, in Qt WebEngine (Chromium) with real
// clicks through views on the offscreen platform. Every page, the launching page and the
// popup's, is served from 127.0.0.1 with the policy as a response header. The classic code runs
// under the same policies to show what the modern code is for: the engine blocks it.
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <string>

#include "../generator/designer_defaults.h"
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
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr char kSelfPolicy[] = "script-src 'self'";
constexpr char kNonce[] = "b3Blbi1zZXNhbWU=";
constexpr char kNoncePolicy[] = "script-src 'nonce-b3Blbi1zZXNhbWU='";
constexpr char kPopupPage[] = "<html><body><p>popup</p></body></html>";
constexpr char kDefaultFeatures[] =
    "width=300,height=400,top=100,left=100,location=no,directories=no,menubar=no,toolbar=no,"
    "status=no,scrollbars=no,resizable=no,dependent=no";

class ModernCode : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    driver_ = new ViewInputDriver;
    harness_ = new EngineHarness(driver_);
  }
  static void TearDownTestSuite() {
    delete harness_;
    delete driver_;
  }
  void TearDown() override {
    driver_->setClickButton(Qt::LeftButton);
    driver_->setClickModifiers(Qt::NoModifier);
  }

  static PopupSettings settingsFor(LaunchMode mode,
                                   const std::function<void(PopupSettings&)>& change = {}) {
    PopupSettings settings = generator::fakes::designerDefaults();
    settings.PopupUrl = harness_->baseUrl() + "popup.html";
    settings.Mode = mode;
    if (change) change(settings);
    return settings;
  }

  // The modern code with its script served as /popup.js, under script-src 'self'.
  static LaunchRequest externalRequest(const PopupSettings& settings) {
    LaunchRequest request;
    ScriptPlacement placement;
    placement.External = true;
    placement.Source = "/popup.js";
    request.ScriptBlock = generator::BuildModernScriptElement("", placement);
    request.Pages["/popup.js"] = generator::BuildModernPopupSource(settings);
    request.LaunchSnippet = generator::BuildModernLaunchCode(settings);
    request.Mode = settings.Mode;
    request.LaunchSelector = settings.Mode == LaunchMode::ButtonClick ? "button" : "";
    request.ContentSecurityPolicy = kSelfPolicy;
    request.Pages["/popup.html"] = kPopupPage;
    return request;
  }

  static ViewInputDriver* driver_;
  static EngineHarness* harness_;
};

ViewInputDriver* ModernCode::driver_ = nullptr;
EngineHarness* ModernCode::harness_ = nullptr;

LaunchRequest classicRequest(const PopupSettings& settings) {
  LaunchRequest request;
  request.ScriptBlock =
      generator::BuildPopupScript(settings, settings.Features.Location ? "yes" : "no");
  request.LaunchSnippet = generator::BuildLaunchCode(settings);
  request.Mode = settings.Mode;
  request.FunctionName = settings.FunctionName;
  request.Pages["/popup.html"] = kPopupPage;
  return request;
}

// The inline form under a nonce policy: the script element carries the page's nonce.
LaunchRequest withInlineScript(LaunchRequest request, const PopupSettings& settings,
                               const std::string& nonce) {
  ScriptPlacement placement;
  placement.Nonce = nonce;
  request.ScriptBlock =
      generator::BuildModernScriptElement(generator::BuildModernPopupSource(settings), placement);
  request.Pages.erase("/popup.js");
  request.ContentSecurityPolicy = kNoncePolicy;
  return request;
}

// What the engine did, for a failure's message.
std::string describe(const LaunchReport& report) {
  std::string text = "failure: " + report.Failure;
  for (const std::string& error : report.ScriptErrors) text += "\n error: " + error;
  for (const std::string& violation : report.PolicyViolations) text += "\n blocked: " + violation;
  for (const std::string& address : report.PageNavigations) text += "\n followed: " + address;
  for (const OpenCall& call : report.OpenCalls)
    text += "\n open('" + call.Url + "', '" + call.Name + "', '" + call.Features + "')";
  for (const OpenedWindow& window : report.Windows) {
    text += "\n window: " + std::string(WindowKindName(window.Kind));
    for (const std::string& address : window.Navigations) text += "\n  to: " + address;
    for (const std::string& error : window.ScriptErrors) text += "\n  error: " + error;
    if (window.Clicked) text += "\n  clicked";
    if (window.ClosedByScript) text += "\n  closed";
  }
  return text;
}

enum class Placement { External, Inline };

std::string formName(LaunchMode mode) {
  switch (mode) {
    case LaunchMode::StandardLink:
      return "Link";
    case LaunchMode::ButtonClick:
      return "Button";
    case LaunchMode::OnLoad:
      return "OnLoad";
    case LaunchMode::OnUnload:
      return "OnUnload";
  }
  return "";
}

class ModernLaunch : public ModernCode,
                     public ::testing::WithParamInterface<std::tuple<LaunchMode, Placement>> {};

// A plain click on the link or the button opens the popup the classic code opens for the same
// settings, under a policy that lets no inline script run. The load form is blocked, as the
// classic one is: the engine opens no window without a user gesture.
TEST_P(ModernLaunch, RunsUnderTheStrictPolicy) {
  const auto& [mode, placement] = GetParam();
  const PopupSettings settings = settingsFor(mode);
  LaunchRequest request = externalRequest(settings);
  if (placement == Placement::Inline) request = withInlineScript(request, settings, kNonce);
  const LaunchReport report = harness_->run(request);

  EXPECT_EQ(report.Failure, "");
  EXPECT_THAT(report.PolicyViolations, IsEmpty());
  EXPECT_THAT(report.ScriptErrors, IsEmpty());
  ASSERT_THAT(report.OpenCalls, SizeIs(1));
  EXPECT_EQ(report.OpenCalls[0].Name, "tovaWindow");
  EXPECT_EQ(report.OpenCalls[0].Features, kDefaultFeatures);
  if (mode == LaunchMode::OnLoad) {
    EXPECT_TRUE(report.Blocked());
    return;
  }
  ASSERT_THAT(report.Windows, SizeIs(1));
  const OpenedWindow& popup = report.Windows[0];
  EXPECT_EQ(popup.Kind, WindowKind::Popup) << WindowKindName(popup.Kind);
  EXPECT_TRUE(popup.UserInitiated);
  EXPECT_EQ(popup.RequestedGeometry, (Rect{100, 100, 300, 400}));
  EXPECT_THAT(popup.Navigations, ElementsAre(settings.PopupUrl));
  EXPECT_THAT(report.PageNavigations, IsEmpty());  // the link was not followed as well
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ModernLaunch,
    ::testing::Combine(::testing::Values(LaunchMode::StandardLink, LaunchMode::ButtonClick,
                                         LaunchMode::OnLoad),
                       ::testing::Values(Placement::External, Placement::Inline)),
    [](const auto& testInfo) {
      return formName(std::get<0>(testInfo.param)) +
             (std::get<1>(testInfo.param) == Placement::External ? "FromItsFile"
                                                                 : "InlineWithNonce");
    });

// The same options through both profiles: the modern code asks window.open for exactly what the
// classic code asks for, and the engine makes the same window of it.
struct OptionCase {
  std::string label;
  std::function<void(PopupSettings&)> change;
};

class SameRequestAsClassic : public ModernCode, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(SameRequestAsClassic, ForTheSameOptions) {
  const PopupSettings settings = settingsFor(LaunchMode::StandardLink, GetParam().change);
  const LaunchReport classic = harness_->run(classicRequest(settings));
  const LaunchReport modern = harness_->run(externalRequest(settings));

  EXPECT_THAT(modern.PolicyViolations, IsEmpty());
  EXPECT_THAT(modern.ScriptErrors, IsEmpty());
  ASSERT_THAT(classic.OpenCalls, SizeIs(1)) << describe(classic);
  ASSERT_THAT(modern.OpenCalls, SizeIs(1)) << describe(modern);
  EXPECT_EQ(modern.OpenCalls[0].Features, classic.OpenCalls[0].Features);
  EXPECT_EQ(modern.OpenCalls[0].Name, classic.OpenCalls[0].Name);
  ASSERT_THAT(classic.Windows, SizeIs(1));
  ASSERT_THAT(modern.Windows, SizeIs(1));
  EXPECT_EQ(modern.Windows[0].Kind, classic.Windows[0].Kind);
  EXPECT_EQ(modern.Windows[0].RequestedGeometry, classic.Windows[0].RequestedGeometry);
  EXPECT_EQ(modern.Windows[0].Navigations, classic.Windows[0].Navigations);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SameRequestAsClassic,
    ::testing::Values(OptionCase{"Defaults", [](PopupSettings&) {}},
                      OptionCase{"AutoCenterHalfPixels",
                                 [](PopupSettings& s) {
                                   s.UseAutoCenter = true;
                                   s.WidthText = "301";
                                   s.HeightText = "401";
                                 }},
                      OptionCase{"InBack", [](PopupSettings& s) { s.FocusFront = false; }},
                      OptionCase{"FullScreen", [](PopupSettings& s) { s.UseFullScreen = true; }},
                      OptionCase{"EveryFeature",
                                 [](PopupSettings& s) {
                                   s.Features = {true, true, true, true, true, true, true, true};
                                 }},
                      OptionCase{"NoWindowName", [](PopupSettings& s) { s.WindowName = ""; }},
                      OptionCase{
                          "AddressWithQuotesAndAmpersands",
                          [](PopupSettings& s) { s.PopupUrl += "?it's=\"a\"&amp;b=%27<x>"; }}),
    [](const auto& testInfo) { return testInfo.param.label; });

TEST_F(ModernCode, RandomPlacesThePopupOnTheFreeScreen) {
  const PopupSettings settings =
      settingsFor(LaunchMode::StandardLink, [](PopupSettings& s) { s.UseRandom = true; });
  const LaunchReport report = harness_->run(externalRequest(settings));
  ASSERT_THAT(report.Windows, SizeIs(1));
  const Rect& at = report.Windows[0].RequestedGeometry;
  EXPECT_GE(at.X, 0);
  EXPECT_LT(at.X, report.ScreenWidth - 300);
  EXPECT_GE(at.Y, 0);
  EXPECT_LT(at.Y, report.ScreenHeight - 400 - 75);
  EXPECT_EQ(at.Width, 300);
}

// A click with a modifier key or the middle button is the user asking the browser for a tab or
// a window: the script stays out of it, and the engine opens the link's address as asked.
struct ModifiedClick {
  std::string label;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  WindowKind kind;
};

class ModifiedClicks : public ModernCode, public ::testing::WithParamInterface<ModifiedClick> {};

TEST_P(ModifiedClicks, AreLeftToTheBrowser) {
  const ModifiedClick& c = GetParam();
  const PopupSettings settings = settingsFor(LaunchMode::StandardLink);
  driver_->setClickButton(c.button);
  driver_->setClickModifiers(c.modifiers);
  const LaunchReport report = harness_->run(externalRequest(settings));

  EXPECT_THAT(report.OpenCalls, IsEmpty());  // no popup from the script
  EXPECT_THAT(report.ScriptErrors, IsEmpty());
  ASSERT_THAT(report.Windows, SizeIs(1));
  EXPECT_EQ(report.Windows[0].Kind, c.kind) << WindowKindName(report.Windows[0].Kind);
  EXPECT_THAT(report.Windows[0].Navigations, ElementsAre(settings.PopupUrl));
  EXPECT_THAT(report.PageNavigations, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ModifiedClicks,
    ::testing::Values(
        ModifiedClick{"CtrlClick", Qt::LeftButton, Qt::ControlModifier, WindowKind::BackgroundTab},
        ModifiedClick{"MiddleClick", Qt::MiddleButton, Qt::NoModifier, WindowKind::BackgroundTab},
        ModifiedClick{"ShiftClick", Qt::LeftButton, Qt::ShiftModifier, WindowKind::Window}),
    [](const auto& testInfo) { return testInfo.param.label; });

TEST_F(ModernCode, TheLinkStillNavigatesWithScriptOff) {
  const PopupSettings settings = settingsFor(LaunchMode::StandardLink);
  LaunchRequest request = externalRequest(settings);
  request.JavaScriptEnabled = false;
  const LaunchReport report = harness_->run(request);

  EXPECT_THAT(report.Windows, IsEmpty());
  EXPECT_THAT(report.PageNavigations, ElementsAre(settings.PopupUrl));
}

// A click that carries no user gesture (here a script's element.click()) gets no popup from the
// engine; the link then does what a link does, so the page is not left dead.
TEST_F(ModernCode, ABlockedPopupFollowsTheLink) {
  EngineHarness scriptClicks;  // clicks without a user gesture
  PopupSettings settings = settingsFor(LaunchMode::StandardLink);
  settings.PopupUrl = scriptClicks.baseUrl() + "popup.html";
  const LaunchReport report = scriptClicks.run(externalRequest(settings));

  ASSERT_THAT(report.OpenCalls, SizeIs(1));
  EXPECT_TRUE(report.Blocked());
  EXPECT_THAT(report.PageNavigations, ElementsAre(settings.PopupUrl));
}

// The inline form needs the page's own nonce: the placeholder left in, or another page's nonce,
// is blocked like any inline script.
TEST_F(ModernCode, TheInlineFormRunsOnlyWithThePagesNonce) {
  const PopupSettings settings = settingsFor(LaunchMode::StandardLink);
  for (const std::string& nonce :
       {std::string(generator::kNoncePlaceholder), std::string("b3RoZXI=")}) {
    const LaunchReport report =
        harness_->run(withInlineScript(externalRequest(settings), settings, nonce));
    EXPECT_THAT(report.PolicyViolations, ElementsAre("script-src-elem inline")) << nonce;
    EXPECT_THAT(report.OpenCalls, IsEmpty()) << nonce;
    // Without the script the click is an ordinary link.
    EXPECT_THAT(report.PageNavigations, ElementsAre(settings.PopupUrl)) << nonce;
  }
}

// Why the modern code exists: under the same policy the engine runs none of the classic code.
// The script block is refused, and so is the link's javascript: address and every on-event
// attribute; no window.open call is made at all.
class ClassicUnderThePolicy : public ModernCode,
                              public ::testing::WithParamInterface<LaunchMode> {};

TEST_P(ClassicUnderThePolicy, IsBlocked) {
  const PopupSettings settings = settingsFor(GetParam());
  LaunchRequest request = classicRequest(settings);
  request.ContentSecurityPolicy = kSelfPolicy;
  const LaunchReport report = harness_->run(request);

  EXPECT_TRUE(report.Triggered);
  EXPECT_FALSE(report.FunctionDefined);
  EXPECT_THAT(report.PolicyViolations, Contains("script-src-elem inline"));
  EXPECT_THAT(report.OpenCalls, IsEmpty());
  EXPECT_THAT(report.Windows, IsEmpty());
  EXPECT_THAT(report.ScriptErrors, Contains(HasSubstr("Refused to")));
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ClassicUnderThePolicy,
                         ::testing::Values(LaunchMode::StandardLink, LaunchMode::ButtonClick,
                                           LaunchMode::OnLoad, LaunchMode::OnUnload),
                         [](const auto& testInfo) { return formName(testInfo.param); });

// Each closer in a popup that the modern code opened, in a page under the same policy with the
// closers' script as its own file: it closes the popup. The classic closer does not.
struct CloserCase {
  std::string label;
  ModernCloser closer;
  std::string click;  // what the user clicks in the popup; empty: nothing (the timer)
  std::string classic;
  std::string classicClick;
};

std::string popupPage(const std::string& markup, const std::string& head = "") {
  const bool bodyTag = markup.rfind("<body", 0) == 0;
  return "<html><head><title>popup</title>" + head + "</head>" + (bodyTag ? "" : "<body>") +
         (bodyTag ? markup : "") + "<p>popup</p>" + (bodyTag ? "" : markup) + "</body></html>";
}

class Closers : public ModernCode, public ::testing::WithParamInterface<CloserCase> {};

TEST_P(Closers, CloseThePopupUnderThePolicy) {
  const CloserCase& c = GetParam();
  const PopupSettings settings = settingsFor(LaunchMode::StandardLink);
  LaunchRequest request = externalRequest(settings);
  ScriptPlacement placement;
  placement.External = true;
  placement.Source = "/popup-close.js";
  request.Pages["/popup-close.js"] = generator::BuildModernCloserSource();
  request.Pages["/popup.html"] = popupPage(generator::BuildModernCloserMarkup(c.closer, "0.5"),
                                           generator::BuildModernScriptElement("", placement));
  request.PopupClickSelector = c.click;
  // The timer waits its half second; a click closes at once, but a loaded machine may take a
  // while to run the closer once the click is in.
  request.SettleMs = 1500;
  const LaunchReport modern = harness_->run(request);

  ASSERT_THAT(modern.Windows, SizeIs(1)) << describe(modern);
  EXPECT_EQ(modern.Windows[0].Clicked, !c.click.empty());
  EXPECT_THAT(modern.Windows[0].ScriptErrors, IsEmpty());
  EXPECT_TRUE(modern.Windows[0].ClosedByScript) << describe(modern);

  request.Pages["/popup.html"] = c.classic;
  request.PopupClickSelector = c.classicClick;
  const LaunchReport classic = harness_->run(request);
  ASSERT_THAT(classic.Windows, SizeIs(1)) << describe(classic);
  EXPECT_THAT(classic.Windows[0].ScriptErrors, Contains(HasSubstr("Refused to")))
      << describe(classic);
  EXPECT_FALSE(classic.Windows[0].ClosedByScript) << describe(classic);
}

INSTANTIATE_TEST_SUITE_P(EveryCloser, Closers,
                         ::testing::Values(CloserCase{"TextLink", ModernCloser::Link, "a",
                                                      popupPage(closers::LinkSnippet()), "a"},
                                           CloserCase{"ImageLink", ModernCloser::Image, "img",
                                                      popupPage(closers::ImageSnippet()), "img"},
                                           CloserCase{"Button", ModernCloser::Button, "button",
                                                      popupPage(closers::ButtonSnippet()), "input"},
                                           CloserCase{"ClickAnywhere", ModernCloser::Page, "p",
                                                      popupPage(closers::AnywhereSnippet()), "p"},
                                           CloserCase{"Timer", ModernCloser::Timer, "",
                                                      "<html><head><title>popup</title>" +
                                                          closers::TimerScript("0.5") +
                                                          "<p>popup</p></body></html>",
                                                      ""}),
                         [](const auto& testInfo) { return testInfo.param.label; });

// Auto-Center with the page's window on a second screen whose origin is not 0,0. The build
// runs this test again on an offscreen desktop of two screens (two_screens.json: 800 x 800 at
// 0,0 and 1280 x 1024 at 800,100), with the page's view placed on the second one.
TEST_F(ModernCode, AutoCenterCentresOnTheScreenThePageIsOn) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (qEnvironmentVariableIntValue("BRISKLET_TWO_SCREENS") == 0) {
    GTEST_SKIP() << "runs on the two-screen desktop (modern_profile_engine_two_screens)";
  }
  ASSERT_THAT(screens, SizeIs(2));
  const QRect second = screens[1]->geometry();
  ASSERT_EQ(second, QRect(800, 100, 1280, 1024));
  driver_->setViewPosition(second.x() + 200, second.y() + 200);
  const PopupSettings settings =
      settingsFor(LaunchMode::StandardLink, [](PopupSettings& s) { s.UseAutoCenter = true; });
  const LaunchReport modern = harness_->run(externalRequest(settings));
  const LaunchReport classic = harness_->run(classicRequest(settings));
  driver_->setViewPosition(0, 0);

  EXPECT_EQ(modern.ScreenWidth, 1280);  // the page sees the screen it is on
  ASSERT_THAT(modern.OpenCalls, SizeIs(1));
  // The centre of the second screen: 800 + (1280 - 300) / 2 and 100 + (1024 - 400) / 2.
  EXPECT_THAT(modern.OpenCalls[0].Features, HasSubstr("top=412,left=1290,"));
  // The classic code centres within 0,0 to 1280,1024, on the first screen.
  ASSERT_THAT(classic.OpenCalls, SizeIs(1));
  EXPECT_THAT(classic.OpenCalls[0].Features, HasSubstr("top=312,left=490,"));
  // Qt WebEngine 6.4 then fits the new window into the first screen, 800 x 800 at 0,0: the
  // geometry it reports is the request clamped there. Where a desktop browser with the page on
  // its second screen puts the window is not shown here.
  ASSERT_THAT(modern.Windows, SizeIs(1));
  EXPECT_EQ(modern.Windows[0].RequestedGeometry, (Rect{500, 400, 300, 400}));
}

}  // namespace
}  // namespace brisklet::engine
