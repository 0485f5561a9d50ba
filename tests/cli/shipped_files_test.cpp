// What comes with brisklet-gen: its manual page and bash completion know every option it has,
// the completion completes, it links no toolkit, and `cmake --install` lays it all out.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "process_run.h"

namespace brisklet::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using testing::RunProcess;

std::string read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Long option names in a text; in a manual page each dash is written \-.
std::set<std::string> longOptions(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  std::set<std::string> names;
  const std::regex option("--([a-z][a-z-]*[a-z])");
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
    names.insert("--" + (*it)[1].str());
  }
  return names;
}

std::set<std::string> helpOptions() {
  return longOptions(RunProcess(BRISKLET_GEN, {"--help"}).Out);
}

const fs::path kData = fs::path(BRISKLET_SOURCE_DIR) / "data";

TEST(ShippedFiles, TheManualPageAndTheCompletionKnowEveryOptionAndNoOther) {
  const std::set<std::string> help = helpOptions();
  ASSERT_GT(help.size(), 25u);
  EXPECT_EQ(longOptions(read(kData / "man/brisklet-gen.1")), help);
  EXPECT_EQ(longOptions(read(kData / "completion/brisklet-gen")), help);
}

TEST(ShippedFiles, ManualPagesHaveNoMarkupWarnings) {
  for (const char* page : {"brisklet.1", "brisklet-gen.1"}) {
    const auto result = RunProcess(
        "/usr/bin/groff", {"-man", "-ww", "-z", "-Tutf8", (kData / "man" / page).string()});
    EXPECT_EQ(result.ExitCode, 0) << page;
    EXPECT_EQ(result.Err, "") << page;
  }
}

// What bash offers after the words typed so far (the last one possibly empty).
std::string complete(const std::string& line) {
  const std::string script =
      "source /usr/share/bash-completion/bash_completion; source '" +
      (kData / "completion/brisklet-gen").string() + "'; COMP_LINE='" + line +
      "'; COMP_POINT=${#COMP_LINE}; "
      "read -ra COMP_WORDS <<<\"$COMP_LINE\"; [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=(''); "
      "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _brisklet_gen; echo \"${COMPREPLY[*]}\"";
  return RunProcess("/bin/bash", {"-c", script}).Out;
}

TEST(ShippedFiles, BashCompletesOptionsAndTheirValues) {
  EXPECT_EQ(complete("brisklet-gen --la"), "--launch\n");
  EXPECT_EQ(complete("brisklet-gen --launch "), "link button onload onunload\n");
  EXPECT_EQ(complete("brisklet-gen --closer t"), "timer\n");
  EXPECT_EQ(complete("brisklet-gen --emit s"), "script\n");
  EXPECT_EQ(complete("brisklet-gen --width "), "\n");
  // --check takes a comma list of forms, or all, after "=" or as the next word.
  EXPECT_EQ(complete("brisklet-gen --check="), "link button onload onunload all\n");
  EXPECT_EQ(complete("brisklet-gen --check=on"), "onload onunload\n");
  EXPECT_EQ(complete("brisklet-gen --check=link,b"), "link,button\n");
  EXPECT_EQ(complete("brisklet-gen --check a"), "all\n");
  EXPECT_EQ(complete("brisklet-gen --check --fo"), "--format\n");
}

// The libraries the program asks the dynamic loader for (none when it is linked statically),
// and every one they bring in.
TEST(ShippedFiles, TheCommandLinksNoQt) {
  const auto dynamic = RunProcess("/usr/bin/readelf", {"--dynamic", "--wide", BRISKLET_GEN});
  ASSERT_EQ(dynamic.ExitCode, 0) << dynamic.Err;
  EXPECT_THAT(dynamic.Out, ::testing::Not(::testing::HasSubstr("Qt")));
  const auto loaded = RunProcess("/usr/bin/ldd", {BRISKLET_GEN});
  EXPECT_THAT(loaded.Out + loaded.Err, ::testing::Not(::testing::HasSubstr("Qt")));
  // The check itself does load the engine: the helper is where Qt is.
  const auto helper = RunProcess("/usr/bin/readelf", {"--dynamic", "--wide", BRISKLET_GEN_CHECK});
  EXPECT_THAT(helper.Out, ::testing::HasSubstr("libQt6WebEngineCore"));
}

TEST(ShippedFiles, InstallPutsTheCommandItsCheckItsPagesAndItsCompletionInPlace) {
  const fs::path dest =
      fs::temp_directory_path() / ("brisklet-gen-install-" + std::to_string(::getpid()));
  const auto install = RunProcess(BRISKLET_CMAKE_COMMAND, {"--install", BRISKLET_BUILD_DIR,
                                                           "--prefix", (dest / "usr").string()});
  ASSERT_EQ(install.ExitCode, 0) << install.Out << install.Err;
  EXPECT_EQ(::access((dest / "usr/bin/brisklet-gen").c_str(), X_OK), 0);
  EXPECT_EQ(::access((dest / "usr/libexec/brisklet/brisklet-gen-check").c_str(), X_OK), 0);
  for (const char* page : {"brisklet.1.gz", "brisklet-gen.1.gz"}) {
    const fs::path installed = dest / "usr/share/man/man1" / page;
    EXPECT_EQ(RunProcess("/bin/gzip", {"-t", installed.string()}).ExitCode, 0) << page;
  }
  EXPECT_EQ(read(dest / "usr/share/bash-completion/completions/brisklet-gen"),
            read(kData / "completion/brisklet-gen"));
  const auto installedRun =
      RunProcess((dest / "usr/bin/brisklet-gen").string(), {"--emit", "launch"});
  EXPECT_EQ(installedRun.ExitCode, 0);
  EXPECT_THAT(installedRun.Out, ::testing::HasSubstr("Click Here</a>"));
  // The installed command finds its engine check in libexec/brisklet.
  const auto installedCheck = RunProcess((dest / "usr/bin/brisklet-gen").string(),
                                         {"--check", "--url", "http://127.0.0.1:9/popup.html"});
  EXPECT_EQ(installedCheck.ExitCode, 0) << installedCheck.Err;
  EXPECT_THAT(installedCheck.Out,
              ::testing::HasSubstr("Launch form link (a mouse click on the link): popup window"));
  fs::remove_all(dest);
}

}  // namespace
}  // namespace brisklet::cli
