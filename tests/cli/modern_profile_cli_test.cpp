// brisklet-gen --profile modern: the modern code on the command line, with --nonce and
// --external, refusals, and the choice in the settings file.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../generator/designer_defaults.h"
#include "generator/modern_profile.h"
#include "process_run.h"

namespace brisklet::cli {
namespace {

using ::testing::HasSubstr;
using testing::RunProcess;
using ::testing::StartsWith;

namespace gen = brisklet::generator;

// Settings the expected texts are built from: the generator's own designer defaults with the
// launch mode swapped in. A run that passes no popup options has to arrive at the same values, so
// a default that differs between the command and the generator fails the rows below.
gen::PopupSettings defaults(gen::LaunchMode mode = gen::LaunchMode::StandardLink) {
  gen::PopupSettings settings = gen::fakes::designerDefaults();
  settings.Mode = mode;
  return settings;
}

// Goes through the generator's own element builder, so the rows test how the options reach it and
// not the wording of the script. The other ScriptPlacement fields keep their defaults, which makes
// this the inline form.
std::string inlineScript(const std::string& source, const std::string& nonce) {
  gen::ScriptPlacement placement;
  placement.Nonce = nonce;
  return gen::BuildModernScriptElement(source, placement);
}

// Ends the refusals that exit with 64, where the command line itself is wrong. The refusals that
// exit with 2 concern a value and have just their message and a line end.
const std::string kUsageHint = "\nRun 'brisklet-gen --help' for the options.\n";

// One run of the command and what must come back. Both streams are compared whole, so a stray
// warning on standard error fails a row that otherwise succeeds.
struct Row {
  std::string what;
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string err;
};

std::vector<Row> rows() {
  // One source serves the popup rows that print the script, since none of them changes a popup
  // setting; the nonce goes into the element around it.
  const std::string source = gen::BuildModernPopupSource(defaults());
  return {
      {"both, script first, with the nonce placeholder",
       {"--profile", "modern"},
       0,
       inlineScript(source, "NONCE") + "\r\n" + gen::BuildModernLaunchCode(defaults()) + "\r\n",
       ""},
      {"the page's nonce",
       {"--profile", "modern", "--nonce", "cjRuZDBt+/==", "--emit", "script"},
       0,
       inlineScript(source, "cjRuZDBt+/==") + "\r\n",
       ""},
      {"the button, LF",
       {"--profile", "modern", "--launch", "button", "--emit", "launch", "--lf"},
       0,
       gen::BuildModernLaunchCode(defaults(gen::LaunchMode::ButtonClick)) + "\n",
       ""},
      {"the classic code stays the default",
       {"--emit", "launch"},
       0,
       "<a href=\"javascript:tovaPopup('http://','tovaWindow','300','400','','front');\">"
       "Click Here</a>\r\n",
       ""},
      {"a closer in the same style",
       {"--profile", "modern", "--closer", "timer", "--seconds", "30"},
       0,
       "<body data-popup-close-after=\"30\">\r\n" +
           inlineScript(gen::BuildModernCloserSource(), "NONCE") + "\r\n",
       ""},
      {"no modern unload form",
       {"--profile", "modern", "--launch", "onunload"},
       2,
       "",
       std::string(gen::ModernUnloadMessage()) + "\n"},
      {"a nonce that is not base64",
       {"--profile", "modern", "--nonce", "a'b"},
       2,
       "",
       std::string(gen::NonceMessage()) + "\n"},
      {"an unknown profile",
       {"--profile", "strict"},
       64,
       "",
       "brisklet-gen: --profile: strict not in {classic,modern}" + kUsageHint},
      {"a nonce for the classic code",
       {"--nonce", "abc"},
       64,
       "",
       "brisklet-gen: --nonce goes with --profile modern" + kUsageHint},
      {"a file for the classic code",
       {"--external", "popup.js"},
       64,
       "",
       "brisklet-gen: --external goes with --profile modern" + kUsageHint},
      {"a policy without the check",
       {"--csp", "script-src 'self'"},
       64,
       "",
       "brisklet-gen: --csp goes with --check" + kUsageHint},
      {"a file and a nonce",
       {"--profile", "modern", "--external", "popup.js", "--nonce", "abc"},
       64,
       "",
       "brisklet-gen: --external writes the script to a file of its own, which takes no --nonce" +
           kUsageHint},
  };
}

TEST(ModernProfileCommandLine, WritesTheModernCodeAndRefusesWhatItCannotWrite) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.what);
    // The checks are EXPECTs, so a failing row does not hide the rows after it; the trace names
    // the row.
    const auto result = RunProcess(BRISKLET_GEN, row.args);
    EXPECT_EQ(result.ExitCode, row.exitCode);
    EXPECT_EQ(result.Out, row.out);
    EXPECT_EQ(result.Err, row.err);
  }
}

// Gives a test a directory of its own on disk, for the runs that write a script file or read a
// settings file.
class ModernFiles : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time apart. Creating "js" creates its
  // parent directory in the same call.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("brisklet-gen-modern-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "js");
  }
  // Runs after a failed expectation too, so the next test in this process, which gets the same
  // directory name, starts without old files.
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Returns the bytes as they are on disk, because the tests tell CR LF from LF. A file that
  // cannot be opened reads as an empty string, so a missing script shows up as a text mismatch.
  std::string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::filesystem::path dir;
};

// The script goes to its file; the output names it by its file name, for the site to serve.
TEST_F(ModernFiles, ExternalWritesTheScriptToItsFile) {
  // The subdirectory is there to show that the path is cut from the output: js/help-popup.js is
  // written, but src says just help-popup.js.
  const std::filesystem::path script = dir / "js" / "help-popup.js";
  const auto result = RunProcess(
      BRISKLET_GEN, {"--profile", "modern", "--launch", "onload", "--external", script.string()});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, "<script src=\"help-popup.js\"></script>\r\n" +
                            gen::BuildModernLaunchCode(defaults(gen::LaunchMode::OnLoad)) + "\r\n");
  // The expected source comes from the default launch mode although the run asked for onload: the
  // mode shapes the launch code, while the script stays the same. Without --lf the file ends in CR
  // LF, as the output does.
  EXPECT_EQ(read(script), gen::BuildModernPopupSource(defaults()) + "\r\n");

  const std::filesystem::path closer = dir / "close.js";
  const auto closing = RunProcess(BRISKLET_GEN, {"--profile", "modern", "--closer", "button",
                                                 "--external", closer.string(), "--lf"});
  EXPECT_EQ(closing.ExitCode, 0) << closing.Err;
  EXPECT_EQ(closing.Out,
            "<button type=\"button\" data-popup-close>Close Window</button>\n"
            "<script src=\"close.js\"></script>\n");
  // Has to stand beside the next check: a file that was never written reads as empty, and an empty
  // text has no CR in it either.
  EXPECT_THAT(read(closer), StartsWith("// "));
  // --lf holds for the script file as well as for the output.
  EXPECT_EQ(read(closer).find('\r'), std::string::npos);
}

TEST_F(ModernFiles, TheChoiceIsPartOfTheSettingsFile) {
  // What --print-settings writes is itself a settings file, so this output is saved below and fed
  // back through --settings.
  const auto print =
      RunProcess(BRISKLET_GEN, {"--profile", "modern", "--nonce", "abc", "--print-settings"});
  EXPECT_EQ(print.ExitCode, 0) << print.Err;
  EXPECT_THAT(print.Out, HasSubstr("\"profile\": \"modern\""));
  EXPECT_THAT(print.Out, HasSubstr("\"nonce\": \"abc\""));
  const auto classic = RunProcess(BRISKLET_GEN, {"--print-settings"});
  EXPECT_THAT(classic.Out, HasSubstr("\"profile\": \"classic\""));

  const std::filesystem::path settings = dir / "popup.json";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the next process reads it.
  std::ofstream(settings) << print.Out;
  const auto fromFile = RunProcess(BRISKLET_GEN, {"--settings", settings.string()});
  const auto fromOptions = RunProcess(BRISKLET_GEN, {"--profile", "modern", "--nonce", "abc"});
  EXPECT_EQ(fromFile.ExitCode, 0) << fromFile.Err;
  EXPECT_EQ(fromFile.Out, fromOptions.Out);
  // Two equal outputs could both have lost the nonce; this check rules that out.
  EXPECT_THAT(fromFile.Out, StartsWith("<script nonce=\"abc\">"));
  // Options win over the file.
  const auto overridden = RunProcess(
      BRISKLET_GEN, {"--settings", settings.string(), "--profile", "classic", "--emit", "launch"});
  // Typed next to the classic profile, a nonce is refused with 64; coming from the file it is no
  // usage error, so one file can serve both profiles.
  EXPECT_EQ(overridden.ExitCode, 0) << overridden.Err;  // the file's nonce goes unused
  EXPECT_THAT(overridden.Out, StartsWith("<a href=\"javascript:tovaPopup("));
}

}  // namespace
}  // namespace brisklet::cli
