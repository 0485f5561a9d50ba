#include "cli/check_helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>

#include "cli/gen_request.h"
#include "generator/settings_file.h"

extern char** environ;

namespace brisklet::cli {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelperName = "brisklet-gen-check";
// Where the helper finds the descriptor it tells its exit code on, and the one it watches: this
// program holds its other end, so it closes however this program ends.
constexpr int kStatusFd = 3;
constexpr char kStatusFdText[] = "3";
constexpr int kLifelineFd = 4;
constexpr char kLifelineFdText[] = "4";

// The helper's process group (the helper and every engine process it starts), and this
// program's end of its lifeline, while it runs.
volatile sig_atomic_t helperGroup = 0;
volatile sig_atomic_t helperLifeline = -1;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
// How long the helper has to end its browsers and remove their profiles once its lifeline
// closes, before its group is ended outright.
constexpr long kHelperCleanUpMs = 3000;

// A signal that ends this program ends the check with it, then ends this program as it would
// have without the handler. The helper is told first, by its lifeline, so that it removes the
// browsers' profiles (killed outright, it could not); only async-signal-safe calls here.
void endCheck(int signal) {
  if (helperGroup > 0) {
    if (helperLifeline >= 0) ::close(helperLifeline);
    helperLifeline = -1;
    const timespec step{0, 10 * 1000 * 1000};
    for (long waited = 0; waited < kHelperCleanUpMs && ::kill(-helperGroup, 0) == 0 &&
                          ::waitpid(helperGroup, nullptr, WNOHANG) == 0;
         waited += 10) {
      ::nanosleep(&step, nullptr);
    }
    ::kill(-helperGroup, SIGKILL);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Sets endCheck for the signals that end this program while the helper runs, and puts back what
// was there before.
class CheckSignals {
 public:
  CheckSignals(pid_t group, int lifeline) {
    helperGroup = group;
    helperLifeline = lifeline;
    struct sigaction action {};
    action.sa_handler = endCheck;
    ::sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      ::sigaction(kEndingSignals[i], nullptr, &previous_[i]);
      // A signal this program was started with ignored (a job in the background) stays so.
      if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &action, nullptr);
    }
  }
  ~CheckSignals() {
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    helperGroup = 0;
    helperLifeline = -1;
  }
  CheckSignals(const CheckSignals&) = delete;
  CheckSignals& operator=(const CheckSignals&) = delete;

 private:
  struct sigaction previous_[std::size(kEndingSignals)]{};
};

std::string formList(const std::vector<generator::LaunchMode>& forms) {
  std::string list;
  for (generator::LaunchMode mode : forms) {
    if (!list.empty()) list += ",";
    list += generator::LaunchNameFor(mode);
  }
  return list;
}

int cannotRun(std::ostream& err, const std::string& why) {
  err << "brisklet-gen: --check: " << why << '\n';
  return kExitEngineUnavailable;
}

// Feeds `input` to the helper and collects its standard output until it closes.
std::string exchange(int inFd, int outFd, const std::string& input) {
  std::string output;
  std::size_t written = 0;
  // poll skips negative descriptors, so -1 marks a side that is finished.
  pollfd fds[2] = {{outFd, POLLIN, 0}, {input.empty() ? -1 : inFd, POLLOUT, 0}};
  // Closing at once gives the helper its end of input.
  if (input.empty()) ::close(inFd);
  while (fds[0].fd >= 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].fd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(fds[1].fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // The helper reads its input to the end before it starts, so this close is what sets it
      // going. After a failed write the rest of the input is dropped, but the output is still
      // collected.
      if (n <= 0 || written == input.size()) {
        ::close(fds[1].fd);
        fds[1].fd = -1;
      }
    }
    // POLLHUP has to be included: once the helper closes an empty pipe it can come without POLLIN,
    // and the loop would spin without ever reading the end.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[16384];
      const ssize_t n = ::read(fds[0].fd, buffer, sizeof buffer);
      if (n > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[0].fd);
        fds[0].fd = -1;
      }
    }
  }
  if (fds[1].fd >= 0) ::close(fds[1].fd);
  return output;
}

}  // namespace

// For a program at /usr/bin/brisklet-gen this tries /usr/bin/brisklet-gen-check, then
// /usr/libexec/brisklet/brisklet-gen-check. The link gives the real location of the running
// program, however it was started.
std::string CheckHelperPath() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  for (const fs::path& candidate :
       {self.parent_path() / kHelperName,
        self.parent_path().parent_path() / "libexec" / "brisklet" / kHelperName}) {
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

int RunCheckHelper(const generator::GenSettings& settings,
                   const std::vector<generator::LaunchMode>& forms, const std::string& format,
                   std::ostream& out, std::ostream& err, const std::string& policy,
                   const std::string& engine) {
  const std::string helper = CheckHelperPath();
  if (helper.empty())
    return cannotRun(err, "the engine check (" + std::string(kHelperName) +
                              ") is not installed beside this program");
  const std::string input = generator::WriteSettingsText(settings);

  int in[2], output[2], status[2], lifeline[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return cannotRun(err, "no pipe to the engine check");
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return cannotRun(err, "no pipe to the engine check");
  }
  if (::pipe2(status, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], output[0], output[1]}) ::close(fd);
    return cannotRun(err, "no pipe to the engine check");
  }
  if (::pipe2(lifeline, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], output[0], output[1], status[0], status[1]}) ::close(fd);
    return cannotRun(err, "no pipe to the engine check");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, status[1], kStatusFd);
  posix_spawn_file_actions_adddup2(&actions, lifeline[0], kLifelineFd);
  // A process group of its own, which the engine's processes join: one kill ends them all, and a
  // Ctrl+C at the terminal reaches this program, which ends the group.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  const std::string names = formList(forms);
  std::vector<char*> argv{const_cast<char*>(helper.c_str()), const_cast<char*>("--format"),
                          const_cast<char*>(format.c_str()), const_cast<char*>("--forms"),
                          const_cast<char*>(names.c_str()),  const_cast<char*>("--status-fd"),
                          const_cast<char*>(kStatusFdText),  const_cast<char*>("--lifeline-fd"),
                          const_cast<char*>(kLifelineFdText)};
  if (!policy.empty()) {
    argv.push_back(const_cast<char*>("--csp"));
    argv.push_back(const_cast<char*>(policy.c_str()));
  }
  argv.push_back(const_cast<char*>("--engine"));
  argv.push_back(const_cast<char*>(engine.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Blocked from before the helper exists until the handler knows its group, so a signal in
  // between is not lost with the helper left running.
  sigset_t ending, before;
  ::sigemptyset(&ending);
  for (int signal : kEndingSignals) ::sigaddset(&ending, signal);
  ::sigprocmask(SIG_BLOCK, &ending, &before);
  posix_spawnattr_setsigmask(&attributes, &before);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  const int spawned =
      ::posix_spawn(&pid, helper.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(in[0]);
  ::close(output[1]);
  ::close(status[1]);
  ::close(lifeline[0]);
  if (spawned != 0) {
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ::close(in[1]);
    ::close(output[0]);
    ::close(status[0]);
    ::close(lifeline[1]);
    return cannotRun(err, helper + " could not be started");
  }
  CheckSignals signals(pid, lifeline[1]);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);

  // A helper that dies early must not take this program with it through SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  out << exchange(in[1], output[0], input);
  ::sigaction(SIGPIPE, &previous, nullptr);

  // A helper that ran its check says how it ended once its report is out, so its exit code is
  // known without waiting for an engine's worth of processes to be taken down.
  unsigned char code = 0;
  ssize_t got = 0;
  while ((got = ::read(status[0], &code, 1)) < 0 && errno == EINTR) {
  }
  ::close(status[0]);
  // The helper has said all it will: whatever of it and its engine is left goes now. Its pid
  // stays its group's while it is not yet waited for.
  ::kill(-pid, SIGKILL);
  // Not the handler's to close from here on.
  ::sigprocmask(SIG_BLOCK, &ending, nullptr);
  helperLifeline = -1;
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  ::close(lifeline[1]);
  if (got == 1) {
    ::waitpid(pid, nullptr, WNOHANG);
    return code;
  }
  int ended = 0;
  while (::waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(ended)) return cannotRun(err, "the engine check ended abnormally");
  return WEXITSTATUS(ended);
}

}  // namespace brisklet::cli
