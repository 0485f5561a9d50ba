#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_error.h"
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
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
  }
  CheckRunner::Callbacks record() {
    return {.output = [this](const std::string& text) { output += text; },
            .messages = [this](const std::string& text) { messages += text; },
            .finished = [this](const CheckEnd& end) { ended = end; }};
  }

  QTemporaryDir folder;
  std::string output;
  std::string messages;
  std::optional<CheckEnd> ended;
};

TEST_F(CheckRunnerTest, HandsTheSettingsOverOnStandardInputAndReportsTheExitCode) {
  QtCheckRunner runner(program("echo \"$@\"; cat; echo said >&2; exit 3\n"));
  runner.Start({.settingsJson = "{\"url\": \"https://example.org/\"}\n", .engine = "all"},
               record());
  EXPECT_TRUE(runner.Running());
  EXPECT_FALSE(ended) << "never from inside Start";
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 10000));
  EXPECT_EQ(output,
            "--settings /dev/stdin --check=all --engine all --format json\n"
            "{\"url\": \"https://example.org/\"}\n");
  EXPECT_EQ(messages, "said\n") << "standard error is kept apart from the report";
  EXPECT_EQ(ended->how, CheckEnd::How::Exited);
  EXPECT_EQ(ended->exitCode, 3);
  EXPECT_FALSE(runner.Running());
}

TEST_F(CheckRunnerTest, PassesTheEngineAndTheFormsAskedAndRefusesAnyOther) {
  QtCheckRunner runner(program("echo \"$@\"\n"));
  runner.Start({.settingsJson = "{}", .engine = "qt", .forms = "onload"}, record());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 10000));
  EXPECT_EQ(output, "--settings /dev/stdin --check=onload --engine qt --format json\n");
  for (const CheckRequest& refused :
       {CheckRequest{.engine = "qt --csp x"}, CheckRequest{.engine = ""},
        CheckRequest{.forms = "link --url x"}, CheckRequest{.forms = "link,onload"}}) {
    EXPECT_THROW(runner.Start(refused, record()), PlatformError)
        << refused.engine << " " << refused.forms;
    EXPECT_FALSE(runner.Running());
  }
}

TEST_F(CheckRunnerTest, NamesTheBrowsersFoundOnThePath) {
  // Stand-ins under the names brisklet-gen-check looks for.
  QTemporaryDir path;
  for (const char* name : {"chromium", "firefox", "WebKitWebDriver"}) {
    QFile file(path.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  }
  const QByteArray saved = qgetenv("PATH");
  qputenv("PATH", path.path().toLocal8Bit());
  const std::vector<std::string> all = QtCheckRunner(QString()).InstalledBrowsers();
  QFile::remove(path.filePath(QStringLiteral("chromium")));
  const std::vector<std::string> two = QtCheckRunner(QString()).InstalledBrowsers();
  qputenv("PATH", saved);
  EXPECT_EQ(all, (std::vector<std::string>{"chromium", "firefox", "webkit"}));
  EXPECT_EQ(two, (std::vector<std::string>{"firefox", "webkit"}));
}

TEST_F(CheckRunnerTest, AnotherRunnerChecksBesideThisOne) {
  QtCheckRunner runner(program("exec sleep 60\n"));
  const std::unique_ptr<CheckRunner> other = runner.Another();
  runner.Start({.settingsJson = "{}"}, record());
  other->Start({.settingsJson = "{}"}, {});
  EXPECT_TRUE(runner.Running());
  EXPECT_TRUE(other->Running());
  other->Cancel();
  EXPECT_TRUE(runner.Running()) << "cancelling the other leaves this check running";
  runner.Cancel();
}

TEST_F(CheckRunnerTest, WithoutBriskletGenSaysItWasNotFound) {
  QtCheckRunner runner{QString()};
  runner.Start({.settingsJson = "{}"}, record());
  EXPECT_FALSE(ended) << "never from inside Start";
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 10000));
  EXPECT_EQ(ended->how, CheckEnd::How::NotFound);
  EXPECT_NE(ended->detail.find("brisklet-gen"), std::string::npos);
}

TEST_F(CheckRunnerTest, CancelTerminatesTheCheckAndRunsNoCallback) {
  // The script says its pid, then waits; SIGTERM ends it as it ends brisklet-gen.
  QtCheckRunner runner(program("echo $$; exec sleep 60\n"));
  runner.Start({.settingsJson = "{}"}, record());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !output.empty(); }, 10000));
  const pid_t pid = std::stoi(output);
  runner.Cancel();
  EXPECT_FALSE(runner.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ::kill(pid, 0) != 0; }, 10000))
      << "the check's process still runs";
  QTest::qWait(50);
  EXPECT_FALSE(ended) << "a cancelled check reports nothing";
}

}  // namespace
}  // namespace brisklet::platform::qt
