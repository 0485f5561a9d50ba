// `brisklet` with options, and as root without the sandbox variable: each answers and exits
// before anything graphical starts. The program runs in an empty environment, without a
// display: had it gone on to start Qt, it would say that a display is needed instead.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program with `arguments` (already shell-quoted) under `env -i` plus `environment`.
Outcome run(const std::string& arguments, const std::string& environment = "") {
  const std::filesystem::path errFile =
      std::filesystem::temp_directory_path() / ("brisklet-cl-" + std::to_string(getpid()));
  const std::string command = "env -i PATH=/usr/bin:/bin " + environment +
                              " '" BRISKLET_BINARY "' " + arguments + " 2>'" + errFile.string() +
                              "'";
  Outcome result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    result.out.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::filesystem::remove(errFile);
  return result;
}

TEST(CommandLine, HelpPrintsTheUsageAndExits) {
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const Outcome r = run(option);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.out, StartsWith("Usage: brisklet [options]\n"));
    EXPECT_THAT(r.out, HasSubstr("--version"));
    EXPECT_EQ(r.err, "");
  }
}

TEST(CommandLine, VersionPrintsTheProjectsVersionAndExits) {
  for (const char* option : {"--version", "-v"}) {
    SCOPED_TRACE(option);
    const Outcome r = run(option);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "brisklet " BRISKLET_VERSION "\n");
    EXPECT_EQ(r.err, "");
  }
}

// The first option decides: help after a wrong one is not reached.
TEST(CommandLine, WrongArgumentsGiveOneLineAndExitCode64) {
  struct Case {
    const char* arguments;
    const char* named;  // what the line must name
  };
  const Case cases[] = {
      {"--frobnicate", "'--frobnicate'"},   {"-x --help", "'-x'"},
      {"page.htm", "'page.htm'"},           {"-", "'-'"},
      {"-style", "'-style' needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome r = run(c.arguments);
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, StartsWith("brisklet: "));
    EXPECT_THAT(r.err, HasSubstr(c.named));
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
  }
}

// Qt's own options and the engine's switches are Qt's business: they pass, and the program goes
// on to its display check.
TEST(CommandLine, QtsOwnOptionsPassOnToQt) {
  const Outcome r = run("-style Fusion -reverse --platformtheme=gtk3 --webEngineArgs --whatever");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.err, HasSubstr("display"));
}

TEST(CommandLine, RootWithoutTheSandboxVariableIsToldWhatToSetInOneLine) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  // A display that does not exist: the check must come before Qt tries it.
  const Outcome r = run("", "DISPLAY=:9999 XDG_RUNTIME_DIR=/nonexistent");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, HasSubstr("QTWEBENGINE_DISABLE_SANDBOX=1"));
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

}  // namespace
