/*
 * Writes a whole text to a path, replacing a regular file by rename and writing straight into
 * other existing targets. WriteWholeFile resolves a symbolic link, checks what stands at the path,
 * then creates, sets the mode of, fills, closes and renames a temporary file, in that order. The
 * first step to fail decides the errno text in the OutputError, and the temporary file is removed.
 */
#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

}  // namespace

void WriteWholeFile(const std::string& givenPath, const std::string& bytes) {
  // A link is followed, as the shell's redirection would, so the link itself stays.
  std::string path = givenPath;
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* target = ::realpath(path.c_str(), nullptr)) {
      path = target;
      std::free(target);
    }
  }

  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    writeInPlace(path, bytes);
    return;
  }

  // In the same directory, hence on the same file system, as rename requires.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) throw OutputError(failure(givenPath, errno));
  // mkstemp creates the file readable and writable by its owner only, so the mode has to be set
  // explicitly.
  bool ok = ::fchmod(fd, modeFor(exists ? &existing : nullptr)) == 0 && writeAll(fd, bytes);
  int error = errno;
  // close can report a write error late; an error found earlier is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    throw OutputError(failure(givenPath, error));
  }
}

}  // namespace brisklet::cli
