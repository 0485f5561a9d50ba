// The harness itself: what it reports for the untouched generator window's code, with real
// clicks through views and with script clicks.
#include "engine/engine_harness.h"

#include <gmock/gmock.h>

#include "../generator/designer_defaults.h"
#include "engine/view/view_input_driver.h"
#include "generator/launch_code.h"
#include "generator/popup_script.h"

namespace brisklet::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The script and snippet texts are generated here, so settings must be final before the call;
// later changes to them do not reach the request. Pages are left for the caller to add.
LaunchRequest requestFor(const generator::PopupSettings& settings) {
  LaunchRequest request;
  request.ScriptBlock = generator::BuildPopupScript(settings, "no");
  request.LaunchSnippet = generator::BuildLaunchCode(settings);
  request.Mode = settings.Mode;
  request.FunctionName = settings.FunctionName;
  return request;
}

TEST(EngineHarness, ARealClickOnTheDefaultLinkOpensAPopupOfTheAskedGeometry) {
  ViewInputDriver driver;
  EngineHarness harness(&driver);
  generator::PopupSettings settings = generator::fakes::designerDefaults();
  // The popup is served by the harness itself, so its address is known only once the harness
  // exists. It must be set before requestFor writes it into the script.
  settings.PopupUrl = harness.baseUrl() + "popup.html";
  LaunchRequest request = requestFor(settings);
  request.Pages["/popup.html"] = "<html><body>popup</body></html>";

  const LaunchReport report = harness.run(request);

  EXPECT_EQ(report.Failure, "");
  EXPECT_TRUE(report.TrustedInput);
  EXPECT_TRUE(report.FunctionDefined);
  EXPECT_THAT(report.ScriptErrors, IsEmpty());
  ASSERT_EQ(report.OpenCalls.size(), 1u);
  EXPECT_EQ(report.OpenCalls[0].Name, "tovaWindow");
  EXPECT_TRUE(report.OpenCalls[0].ReturnedWindow);
  ASSERT_EQ(report.Windows.size(), 1u);
  EXPECT_EQ(report.Windows[0].Kind, WindowKind::Popup);
  EXPECT_TRUE(report.Windows[0].UserInitiated);
  // The order is left, top, width, height.
  EXPECT_EQ(report.Windows[0].RequestedGeometry, (Rect{100, 100, 300, 400}));
  EXPECT_THAT(report.Windows[0].Navigations, ElementsAre(settings.PopupUrl));
}

TEST(EngineHarness, AScriptClickIsNoUserGestureSoThePopupIsBlocked) {
  EngineHarness harness;  // no views: element.click()
  const LaunchReport report = harness.run(requestFor(generator::fakes::designerDefaults()));

  EXPECT_FALSE(report.TrustedInput);
  // The click did happen; what it lacked was trusted input. The two flags are separate so that a
  // blocked popup can be told from a launch that never ran.
  EXPECT_TRUE(report.Triggered);
  // The call is recorded although no window came of it.
  ASSERT_EQ(report.OpenCalls.size(), 1u);
  EXPECT_FALSE(report.OpenCalls[0].ReturnedWindow);
  EXPECT_TRUE(report.Blocked());
  // window.open answered null, and the generated code goes on to call focus() on it.
  EXPECT_THAT(report.ScriptErrors,
              ElementsAre("Uncaught TypeError: Cannot read properties of null (reading 'focus') "
                          "(line 20)"));
}

TEST(EngineHarness, AnAddressOutsideTheMachineIsRefusedAndRecorded) {
  ViewInputDriver driver;
  EngineHarness harness(&driver);
  generator::PopupSettings settings = generator::fakes::designerDefaults();
  settings.PopupUrl = "http://example.org/page.html";
  const LaunchReport report = harness.run(requestFor(settings));

  ASSERT_EQ(report.Windows.size(), 1u);
  // The attempt is recorded as a navigation, and the refusal does not count as a failure of the
  // run.
  EXPECT_THAT(report.Windows[0].Navigations, ElementsAre("http://example.org/page.html"));
  EXPECT_EQ(report.Failure, "");
}

TEST(EngineHarness, ServesItsPagesFromTheTemplateAndSaysWhatItCouldNotDo) {
  EngineHarness harness;
  LaunchRequest request;
  request.PageTemplate = "<html><head>{script}</head><body><p>{snippet}</p></body></html>";
  request.ScriptBlock = "<script>var seen = 1;</script>";
  // Placeholders inside the inserted texts stay as they are.
  request.LaunchSnippet = "text {script} {snippet}";
  request.Mode = generator::LaunchMode::StandardLink;
  const LaunchReport report = harness.run(request);

  EXPECT_TRUE(report.Loaded);
  // Shows that the template is filled in one pass. If the inserted snippet were scanned again, its
  // {script} would be replaced and the text would differ.
  EXPECT_EQ(report.BodyText, "text {script} {snippet}");
  EXPECT_FALSE(report.Triggered);
  // The page loaded, but its body is plain text and StandardLink mode needs a link. The run
  // reports this in Failure and leaves Triggered false.
  EXPECT_EQ(report.Failure, "the page has no link to click");
  EXPECT_THAT(report.OpenCalls, IsEmpty());
}

TEST(EngineHarness, RecordsWindowOpenEvenWhenThePageRedefinesWhatTheRecorderUses) {
  ViewInputDriver driver;
  EngineHarness harness(&driver);
  LaunchRequest request;
  // The page replaces String and clears JSON.stringify before go() is called, so recording the
  // call must not depend on the page's current versions of them.
  request.ScriptBlock =
      "<script>function String(){return 'x';} JSON.stringify = null;"
      "function go(){window.open('', 'n', 'width=200,height=100');}</script>";
  request.LaunchSnippet = "<input type='button' value='go' onclick='go()'>";
  request.Mode = generator::LaunchMode::ButtonClick;
  const LaunchReport report = harness.run(request);

  ASSERT_EQ(report.OpenCalls.size(), 1u);
  EXPECT_EQ(report.OpenCalls[0].Name, "n");
  EXPECT_EQ(report.OpenCalls[0].Features, "width=200,height=100");
  ASSERT_EQ(report.Windows.size(), 1u);
  // The features give no position, so width and height alone are checked.
  EXPECT_EQ(report.Windows[0].RequestedGeometry.Width, 200);
  EXPECT_EQ(report.Windows[0].RequestedGeometry.Height, 100);
}

// Faults that come after the launch has done its visible work: thrown from a task the page or
// its popup queued, or from the popup's onload. The run must not end before they are reported.
struct LateFault {
  std::string label;
  std::string launchScript;  // the launching page's script; go() is called by the button
  std::string popupPage;     // served at /popup.html
  // Expected errors are kept apart by window and compared as whole lists, so an error credited to
  // the wrong window, a missing one or an extra one fails the case. An empty list means that
  // window must report none.
  std::vector<std::string> pageErrors;
  std::vector<std::string> popupErrors;
};

class LateFaults : public ::testing::TestWithParam<LateFault> {};

TEST_P(LateFaults, AreCaughtBeforeTheRunEnds) {
  const LateFault& c = GetParam();
  ViewInputDriver driver;
  EngineHarness harness(&driver);
  LaunchRequest request;
  request.ScriptBlock = "<script>var popupAt = '" + harness.baseUrl() + "popup.html';\n" +
                        c.launchScript + "</script>";
  request.LaunchSnippet = "<input type='button' value='go' onclick='go()'>";
  request.Mode = generator::LaunchMode::ButtonClick;
  request.Pages["/popup.html"] = c.popupPage;
  const LaunchReport report = harness.run(request);

  EXPECT_EQ(report.Failure, "");
  // Compares order and count as well as text.
  EXPECT_EQ(report.ScriptErrors, c.pageErrors);
  ASSERT_EQ(report.Windows.size(), 1u);
  EXPECT_EQ(report.Windows[0].ScriptErrors, c.popupErrors);
}

// Loads /popup.html through the popupAt variable that the test body puts in front of the script,
// so it works only inside that script.
const char kOpenPopup[] = "window.open(popupAt, 'n', 'width=200,height=100');";
// A popup left on about:blank has nothing to load, so only the page's own tasks can hold the run.
const char kOpenBlank[] = "window.open('', 'n', 'width=200,height=100');";

// The first two cases throw from the launching page, the second from a timeout queued by another
// timeout, so waiting for a single round of tasks is not enough. The last two throw in the popup,
// once during onload and once from a task that onload queued, so the end of loading is not enough
// either. Labels become test names and must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LateFaults,
    ::testing::Values(LateFault{"PageTimeoutAfterTheOpen",
                                std::string("function go() {") + kOpenBlank +
                                    "setTimeout(function () { throw new Error('late'); }, 0); }",
                                "<html><body>popup</body></html>",
                                {"Uncaught Error: late (line 2)"},
                                {}},
                      LateFault{"PageTimeoutInATimeout",
                                std::string("function go() {") + kOpenBlank +
                                    "setTimeout(function () { setTimeout(function () {"
                                    " throw new Error('later'); }, 0); }, 0); }",
                                "<html><body>popup</body></html>",
                                {"Uncaught Error: later (line 2)"},
                                {}},
                      LateFault{
                          "PopupOnload",
                          std::string("function go() {") + kOpenPopup + "}",
                          "<html><body onload=\"throw new Error('onload')\">popup</body></html>",
                          {},
                          {"Uncaught Error: onload (line 1)"}},
                      LateFault{"PopupTimeoutFromItsOnload",
                                std::string("function go() {") + kOpenPopup + "}",
                                "<html><body onload=\"setTimeout(function () {"
                                " throw new Error('after onload'); }, 0)\">popup</body></html>",
                                {},
                                {"Uncaught Error: after onload (line 1)"}}),
    [](const auto& testInfo) { return testInfo.param.label; });

// A window opened with noopener is answered null, and still opens: not a blocked popup.
TEST(EngineHarness, AWindowOpenedWithNoopenerIsAnsweredNullAndStillComes) {
  // A real click is needed here: without a user gesture the popup would be blocked, and a null
  // answer would prove nothing about noopener.
  ViewInputDriver driver;
  EngineHarness harness(&driver);
  LaunchRequest request;
  request.ScriptBlock = "<script>function go(){window.open('" + harness.baseUrl() +
                        "popup.html', 'n', 'width=200,height=100,noopener');}</script>";
  request.LaunchSnippet = "<input type='button' value='go' onclick='go()'>";
  request.Mode = generator::LaunchMode::ButtonClick;
  request.Pages["/popup.html"] = "<html><body>popup</body></html>";
  const LaunchReport report = harness.run(request);

  ASSERT_EQ(report.OpenCalls.size(), 1u);
  // The same null answer that a blocked popup gives. Blocked() must therefore take more than this
  // into account, since here a window did open.
  EXPECT_FALSE(report.OpenCalls[0].ReturnedWindow);
  EXPECT_EQ(report.Windows.size(), 1u);
  EXPECT_FALSE(report.Blocked());
}

}  // namespace
}  // namespace brisklet::engine
