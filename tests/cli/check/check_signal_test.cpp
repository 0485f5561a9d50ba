// Whatever ends brisklet-gen during --check (a signal, its terminal closing, its parent killing
// it), the helper and every engine process end with it. This test process is the subreaper of
// what brisklet-gen starts, so a process it leaves behind is handed here, to be waited for: each
// must have been killed, none may have ended the check on its own.
#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace brisklet::cli {
namespace {

// The parent of process `pid` and its name (truncated as the kernel keeps it), or -1.
std::pair<pid_t, std::string> parentAndName(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t open = text.find('(');
  const std::size_t close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return {-1, {}};
  std::istringstream rest(text.substr(close + 2));
  char state = 0;
  pid_t parent = -1;
  rest >> state >> parent;
  return {parent, text.substr(open + 1, close - open - 1)};
}

// The names of every process below `root`.
std::multiset<std::string> descendants(pid_t root) {
  std::map<pid_t, std::pair<pid_t, std::string>> table;
  if (DIR* proc = ::opendir("/proc")) {
    while (const dirent* entry = ::readdir(proc)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
      if (pid > 0) table[pid] = parentAndName(pid);
    }
    ::closedir(proc);
  }
  std::multiset<std::string> names;
  std::set<pid_t> below{root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, entry] : table) {
      if (below.count(entry.first) != 0 && below.insert(pid).second) {
        names.insert(entry.second);
        grew = true;
      }
    }
  }
  return names;
}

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
      engineUp = descendants(gen).count("QtWebEngineProc") > 0;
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
