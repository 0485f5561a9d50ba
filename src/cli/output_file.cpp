#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace brisklet::cli {

namespace {

std::string failure(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal that interrupts the call before a byte is written is no failure, so the same
      // bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than offered: if 3 of 10 go out, the next turn offers the
    // remaining 7.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void writeInPlace(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) throw OutputError(failure(path, errno));
  const bool ok = writeAll(fd, bytes);
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (!ok) throw OutputError(failure(path, error));
}

// The mode a plain open(O_CREAT, 0666) would give, or the mode of the file being replaced.
mode_t modeFor(const struct stat* existing) {
  if (existing) return existing->st_mode & 07777;
  // The umask can only be read by setting it, so the second call puts it back. A mask of 022 gives
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a write to `path` goes to: the end of its chain of links, which need not exist yet,
// as the shell's redirection creates the missing target of a link.
std::string linkEnd(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
  fs::path current = path;
  for (int followed = 0;; ++followed) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
    if (followed == kMostLinks) throw OutputError(failure(path, ELOOP));
    const fs::path target = fs::read_symlink(current, error);
    if (error) throw OutputError(failure(path, error.value()));
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
}

// The temporary file being written, for a signal that ends the program to remove it first.
std::atomic<const char*> temporaryInWriting{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporaryAndEnd(int signal) {
  if (const char* temporary = temporaryInWriting.load()) ::unlink(temporary);
  ::signal(signal, SIG_DFL);
  ::raise(signal);  // taken once this handler returns, with the default action
}

// While it lives, the signals that end the program remove the temporary file first; one that
// was ignored stays ignored.
class TemporaryRemovedOnSignals {
 public:
  TemporaryRemovedOnSignals() {
    struct sigaction remove {};
    remove.sa_handler = removeTemporaryAndEnd;
    sigemptyset(&remove.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      ::sigaction(kEndingSignals[i], nullptr, &previous_[i]);
      if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &remove, nullptr);
    }
  }
  ~TemporaryRemovedOnSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  TemporaryRemovedOnSignals(const TemporaryRemovedOnSignals&) = delete;
  TemporaryRemovedOnSignals& operator=(const TemporaryRemovedOnSignals&) = delete;

 private:
  std::array<struct sigaction, kEndingSignals.size()> previous_{};
};

// Holds the ending signals back while it lives, so that the temporary file is never created,
// renamed or removed without the handler knowing.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kEndingSignals) sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

void WriteWholeFile(const std::string& givenPath, const std::string& bytes) {
  // A link is followed, as the shell's redirection would, so the link itself stays.
  const std::string path = linkEnd(givenPath);

  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    writeInPlace(path, bytes);
    return;
  }

  const TemporaryRemovedOnSignals removedOnSignals;
  std::string temporary = path + ".XXXXXX";
  int fd = -1;
  int error = 0;
  {
    const SignalsHeld held;
    fd = ::mkstemp(temporary.data());
    error = errno;
    if (fd >= 0) temporaryInWriting = temporary.c_str();
  }
  if (fd < 0) throw OutputError(failure(givenPath, error));
  bool ok = ::fchmod(fd, modeFor(exists ? &existing : nullptr)) == 0 && writeAll(fd, bytes);
  error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  const SignalsHeld held;
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlink(temporary.c_str());
  temporaryInWriting = nullptr;
  if (!ok) throw OutputError(failure(givenPath, error));
}

}  // namespace brisklet::cli
