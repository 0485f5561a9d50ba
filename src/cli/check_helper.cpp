#include "cli/check_helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "cli/gen_request.h"
#include "cli/settings_file.h"

extern char** environ;

namespace brisklet::cli {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelperName = "brisklet-gen-check";
// Where the helper finds the descriptor it tells its exit code on.
constexpr int kStatusFd = 3;
constexpr char kStatusFdText[] = "3";

std::string formList(const std::vector<generator::LaunchMode>& forms) {
  std::string list;
  for (generator::LaunchMode mode : forms) {
    if (!list.empty()) list += ",";
    list += LaunchNameFor(mode);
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
  pollfd fds[2] = {{outFd, POLLIN, 0}, {input.empty() ? -1 : inFd, POLLOUT, 0}};
  if (input.empty()) ::close(inFd);
  while (fds[0].fd >= 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].fd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(fds[1].fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n <= 0 || written == input.size()) {
        ::close(fds[1].fd);
        fds[1].fd = -1;
      }
    }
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

int RunCheckHelper(const GenSettings& settings, const std::vector<generator::LaunchMode>& forms,
                   const std::string& format, std::ostream& out, std::ostream& err,
                   const std::string& policy, const std::string& engine) {
  const std::string helper = CheckHelperPath();
  if (helper.empty()) return cannotRun(err, "the engine check (" + std::string(kHelperName) +
                                                ") is not installed beside this program");
  const std::string input = WriteSettingsText(settings);

  int in[2], output[2], status[2];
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, status[1], kStatusFd);
  const std::string names = formList(forms);
  std::vector<char*> argv{const_cast<char*>(helper.c_str()), const_cast<char*>("--format"),
                          const_cast<char*>(format.c_str()), const_cast<char*>("--forms"),
                          const_cast<char*>(names.c_str()), const_cast<char*>("--status-fd"),
                          const_cast<char*>(kStatusFdText)};
  if (!policy.empty()) {
    argv.push_back(const_cast<char*>("--csp"));
    argv.push_back(const_cast<char*>(policy.c_str()));
  }
  argv.push_back(const_cast<char*>("--engine"));
  argv.push_back(const_cast<char*>(engine.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(output[1]);
  ::close(status[1]);
  if (spawned != 0) {
    ::close(in[1]);
    ::close(output[0]);
    ::close(status[0]);
    return cannotRun(err, helper + " could not be started");
  }

  // A helper that dies early must not take this program with it through SIGPIPE.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  out << exchange(in[1], output[0], input);
  ::sigaction(SIGPIPE, &previous, nullptr);

  // A helper that ran its check says how it ended once its report is out; taking its process
  // down (an engine's worth of memory) is then left to the system.
  unsigned char code = 0;
  ssize_t got = 0;
  while ((got = ::read(status[0], &code, 1)) < 0 && errno == EINTR) {
  }
  ::close(status[0]);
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
