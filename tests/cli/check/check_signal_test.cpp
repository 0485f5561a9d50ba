// Whatever ends brisklet-gen during --check (a signal, its terminal closing, its parent killing
// it), the helper and every engine process end with it. This test process is the subreaper of
// what brisklet-gen starts, so a process it leaves behind is handed here, to be waited for: each
// must have been killed, none may have ended the check on its own.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "process_run.h"

namespace brisklet::cli {
namespace {

using testing::Descendants;

pid_t startCheck() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int nowhere = ::open("/dev/null", O_RDWR);
    ::dup2(nowhere, 0);
    ::dup2(nowhere, 1);
    // As from a terminal, whatever this test was started with.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, SIG_DFL);
    // A page that keeps the check busy for as long as it may run.
    const char* argv[] = {BRISKLET_GEN, "--check", "--url", "javascript:while(true){}", nullptr};
    ::execv(BRISKLET_GEN, const_cast<char**>(argv));
    ::_exit(127);
  }
  return pid;
}

TEST(CheckSignals, WhateverEndsBriskletGenEndsTheHelperAndTheEngine) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    const std::string name = ::strsignal(signal);
    const pid_t gen = startCheck();
    ASSERT_GT(gen, 0);
    // Signalled once the engine runs: its processes are below the helper.
    bool engineUp = false;
    for (int tries = 0; tries < 4800 && !engineUp; ++tries) {
      engineUp = Descendants(gen).count("QtWebEngineProc") > 0;
      if (!engineUp) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(engineUp) << name << ": the engine never started";
    ASSERT_EQ(::kill(gen, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(gen, &status, 0), gen);
    // brisklet-gen ends by the signal, as it would without its handler.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << name << " " << status;
    // Everything it left behind came here; each must have been killed, not have run on to end
    // the check by itself.
    int left = 0;
    pid_t reaped = 0;
    while ((reaped = ::waitpid(-1, &status, 0)) > 0) {
      ++left;
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << name << ": process " << reaped << " ended with status " << status;
    }
    EXPECT_EQ(errno, ECHILD) << name;
    EXPECT_GE(left, 1) << name << ": the helper, which brisklet-gen does not wait for, came here";
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace brisklet::cli
