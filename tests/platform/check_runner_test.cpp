/*
 * Runs QtCheckRunner against a small shell script and checks what comes back through its
 * callbacks. Each test starts a check whose callbacks write into the fixture, then spins the event
 * loop until the recorded text or end shows up, with ten seconds as the limit.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

#include "platform/qt/desktop/qt_check_runner.h"

namespace brisklet::platform::qt {
namespace {

// A stand-in for brisklet-gen: a shell script of the test's own in a folder of its own.
class CheckRunnerTest : public ::testing::Test {
 protected:
  QString program(const char* body) {
    const QString path = folder.filePath(QStringLiteral("brisklet-gen"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.write(body);
    // Closing flushes the script to disk before anything runs it; the owner's execute bit set next
    // lets it start as a program.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
  }
  // The callbacks hold the fixture's address, so a runner must not outlive the fixture. Output is
  // appended because it may arrive in several pieces.
  CheckRunner::Callbacks record() {
    return {.output = [this](const std::string& text) { output += text; },
            .finished = [this](const CheckEnd& end) { ended = end; }};
  }

  QTemporaryDir folder;
  std::string output;
  std::optional<CheckEnd> ended;
};

TEST_F(CheckRunnerTest, HandsTheSettingsOverOnStandardInputAndReportsTheExitCode) {
  // The script prints its arguments, copies its standard input and exits with 3, so one run shows
  // the command line, the settings and the exit code.
  QtCheckRunner runner(program("echo \"$@\"; cat; exit 3\n"));
  runner.Start("{\"url\": \"https://example.org/\"}\n", record());
  EXPECT_TRUE(runner.Running());
  EXPECT_FALSE(ended) << "never from inside Start";
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 10000));
  EXPECT_EQ(output, "--settings /dev/stdin --check=all\n{\"url\": \"https://example.org/\"}\n");
  EXPECT_EQ(ended->how, CheckEnd::How::Exited);
  EXPECT_EQ(ended->exitCode, 3);
  EXPECT_FALSE(runner.Running());
}

TEST_F(CheckRunnerTest, WithoutBriskletGenSaysItWasNotFound) {
  QtCheckRunner runner{QString()};
  runner.Start("{}", record());
  EXPECT_FALSE(ended) << "never from inside Start";
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 10000));
  EXPECT_EQ(ended->how, CheckEnd::How::NotFound);
  EXPECT_NE(ended->detail.find("brisklet-gen"), std::string::npos);
}

TEST_F(CheckRunnerTest, CancelTerminatesTheCheckAndRunsNoCallback) {
  // The script says its pid, then waits; SIGTERM ends it as it ends brisklet-gen.
  QtCheckRunner runner(program("echo $$; exec sleep 60\n"));
  runner.Start("{}", record());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !output.empty(); }, 10000));
  // Parsing stops at the newline after the number. The script's exec keeps the same pid for sleep,
  // so this is the process to watch.
  const pid_t pid = std::stoi(output);
  runner.Cancel();
  EXPECT_FALSE(runner.Running());
  // Signal 0 delivers nothing and just asks whether the pid exists.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ::kill(pid, 0) != 0; }, 10000))
      << "the check's process still runs";
  QTest::qWait(50);
  EXPECT_FALSE(ended) << "a cancelled check reports nothing";
}

}  // namespace
}  // namespace brisklet::platform::qt
