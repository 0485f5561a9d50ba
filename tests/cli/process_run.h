#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

namespace brisklet::cli::testing {

struct ProcessResult {
  int ExitCode = -1;  // -1: did not exit normally
  std::string Out;
  std::string Err;
};

// Runs `program` with `args` (no shell), with `input` on its standard input, in `directory`
// when not empty, and collects what it writes.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {}, const std::string& directory = {});

// The names of every process below `root` (as the kernel keeps them, cut to 15 characters).
std::multiset<std::string> Descendants(pid_t root);

}  // namespace brisklet::cli::testing
