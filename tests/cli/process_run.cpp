/*
 * Runs a child program while feeding its input and collecting both output streams in one poll
 * loop, and separately names the processes below a given one from /proc. RunProcess makes three
 * pipes, forks, and reaps the child after the loop, so one result carries both output and exit
 * code. Descendants shares no state with it: it reads /proc once and follows the parent links
 * afterwards.
 */
#include "process_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace brisklet::cli::testing {

namespace {

// Both ends close on exec, while the copies dup2 makes on 0, 1 and 2 stay open, so the started
// program holds no stray write end that would keep its own input from ending.
void pipeOrThrow(int fds[2]) {
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::string& directory) {
  int in[2], out[2], err[2];
  pipeOrThrow(in);
  pipeOrThrow(out);
  pipeOrThrow(err);
  ::signal(SIGPIPE, SIG_IGN);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);

  ProcessResult result;
  std::size_t written = 0;
  int inFd = in[1];
  if (input.empty()) {
    ::close(inFd);
    inFd = -1;
  }
  // poll skips negative descriptors, so setting a slot to -1 retires it.
  pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
  int open = 2;
  while (open > 0 || fds[2].fd >= 0) {
    if (::poll(fds, 3, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[65536];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      } else {
        (i == 0 ? result.Out : result.Err).append(buffer, static_cast<std::size_t>(n));
      }
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(fds[2].fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n <= 0 || written == input.size()) {
        ::close(fds[2].fd);
        fds[2].fd = -1;
      }
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // 126 comes from a failed chdir and 127 from a failed exec, unless the program itself exits with
  // that code; death by a signal gives -1.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

namespace {

// The parent of process `pid` and its name (truncated as the kernel keeps it), or -1.
std::pair<pid_t, std::string> parentAndName(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name may itself hold parentheses, so it runs from the first "(" to the last ")": "7 (a) b)
  // S 3" gives "a) b" and parent 3.
  const std::size_t open = text.find('(');
  const std::size_t close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return {-1, {}};
  std::istringstream rest(text.substr(close + 2));
  char state = 0;
  pid_t parent = -1;
  rest >> state >> parent;
  return {parent, text.substr(open + 1, close - open - 1)};
}

}  // namespace

std::multiset<std::string> Descendants(pid_t root) {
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
  // A child can have a lower pid than its parent, so passes repeat until one adds nothing: with
  // root 10, 20 under 10 and 15 under 20, the first pass takes 20 and the second 15.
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

}  // namespace brisklet::cli::testing
