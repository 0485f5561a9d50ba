// brisklet-gen --check --csp: whether a page's Content-Security-Policy blocks the code, from what
// the engine did with the page served under that policy.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "process_run.h"

namespace brisklet::cli {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunProcess;

const std::string kLocalUrl = "http://127.0.0.1:9/popup.html";
const std::string kSelf = "script-src 'self'";

TEST(PolicyCheck, TheModernCodeOpensItsPopupUnderScriptSrcSelf) {
  const auto result = RunProcess(BRISKLET_GEN, {"--check=link,button", "--profile", "modern",
                                                "--csp", kSelf, "--url", kLocalUrl});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_THAT(result.Out,
              HasSubstr("Code: modern, the script as a file of the page's site (/popup.js); "
                        "Content-Security-Policy: script-src 'self'\n"));
  EXPECT_THAT(result.Out, HasSubstr("Launch form link (a mouse click on the link): popup window\n"
                                    "  the policy blocked nothing\n"));
  EXPECT_THAT(result.Out,
              HasSubstr("Launch form button (a mouse click on the button): popup window\n"
                        "  the policy blocked nothing\n"));
  EXPECT_THAT(result.Out, Not(HasSubstr("function not defined")));
}

TEST(PolicyCheck, TheClassicCodeIsBlockedAndExitsThree) {
  const auto result =
      RunProcess(BRISKLET_GEN, {"--check", "--csp", kSelf, "--url", kLocalUrl, "--format", "json"});
  EXPECT_EQ(result.ExitCode, 3) << result.Err;
  const auto report = nlohmann::json::parse(result.Out);
  EXPECT_EQ(report["profile"], "classic");
  EXPECT_EQ(report["policy"], kSelf);
  const auto& form = report["forms"][0];
  EXPECT_EQ(form["outcome"], "not opened");
  EXPECT_EQ(form["function_defined"], false);
  EXPECT_THAT(form["policy_violations"].get<std::vector<std::string>>(),
              ElementsAre("script-src-elem inline", "script-src-elem inline"));
}

// The inline form runs under a nonce policy with the page's nonce, and is blocked with another.
TEST(PolicyCheck, TheInlineFormNeedsThePagesNonce) {
  const std::string policy = "script-src 'nonce-cjRuZDBt'";
  const auto right = RunProcess(BRISKLET_GEN, {"--check", "--profile", "modern", "--nonce",
                                               "cjRuZDBt", "--csp", policy, "--url", kLocalUrl});
  EXPECT_EQ(right.ExitCode, 0) << right.Err;
  EXPECT_THAT(right.Out, HasSubstr("the script inline with its nonce"));
  EXPECT_THAT(right.Out, HasSubstr("popup window\n  the policy blocked nothing\n"));
  const auto wrong = RunProcess(BRISKLET_GEN, {"--check", "--profile", "modern", "--nonce",
                                               "b3RoZXI", "--csp", policy, "--url", kLocalUrl});
  EXPECT_EQ(wrong.ExitCode, 3) << wrong.Err;
  EXPECT_THAT(wrong.Out, HasSubstr("  blocked by the policy: script-src-elem inline\n"));
}

// --check=all asks for every form; the modern code has no unload form, which is said and left
// out of the run.
TEST(PolicyCheck, AllFormsOfTheModernCodeLeaveTheUnloadFormOut) {
  const auto result = RunProcess(
      BRISKLET_GEN, {"--check=all", "--profile", "modern", "--url", kLocalUrl, "--format", "json"});
  EXPECT_EQ(result.ExitCode, 3) << result.Err;  // the load form is blocked without a gesture
  EXPECT_THAT(result.Err, HasSubstr("no On UnLoad form"));
  const auto report = nlohmann::json::parse(result.Out);
  ASSERT_EQ(report["forms"].size(), 3u);
  EXPECT_EQ(report["forms"][0]["outcome"], "popup window");
  EXPECT_EQ(report["forms"][1]["outcome"], "popup window");
  EXPECT_EQ(report["forms"][2]["outcome"], "blocked");
}

// An address the popup cannot be sent to ("http://" names no host) throws in the page's click
// handler. The popup is open by then, so the page must stay where it is, with the error
// reported; the engine once left for about:blank#blocked as the link's own navigation.
TEST(PolicyCheck, APopupThatOpenedNeverAlsoSendsThePageAway) {
  for (const std::vector<std::string>& focus :
       {std::vector<std::string>{}, std::vector<std::string>{"--back"}}) {
    std::vector<std::string> args = {"--check", "--profile", "modern", "--url",
                                     "http://", "--format",  "json"};
    args.insert(args.end(), focus.begin(), focus.end());
    const auto result = RunProcess(BRISKLET_GEN, args);
    const std::string name = ::testing::PrintToString(focus);
    ASSERT_EQ(result.ExitCode, 0) << name << result.Err;
    const auto report = nlohmann::json::parse(result.Out);
    const auto& form = report["forms"][0];
    EXPECT_EQ(form["outcome"], "popup window") << name;
    EXPECT_EQ(form["page_ended_on"], "") << name;
    EXPECT_EQ(form["page_navigations"], nlohmann::json::array()) << name;
    ASSERT_EQ(form["script_errors"].size(), 1u) << name;
    EXPECT_THAT(form["script_errors"][0].get<std::string>(),
                HasSubstr("'http://' is not a valid URL"))
        << name;
  }
}

}  // namespace
}  // namespace brisklet::cli
