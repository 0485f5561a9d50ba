#pragma once

#include <stdexcept>
#include <string>

namespace brisklet::cli {

class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Puts `bytes` into the file at `path` whole or not at all: a regular file (or a new one) is
// written beside its place under a temporary name and renamed over it, so a reader never sees
// half a text and a failed write leaves the old file as it was. Anything else (a terminal, a
// pipe, /dev/stdout) is written in place. A new file gets the usual mode (0666 less the umask).
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace brisklet::cli
