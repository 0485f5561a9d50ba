#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/gen_request.h"

namespace brisklet::cli {

// The outcome of reading a command line: a request to carry out, or an exit code with what to
// print (the help or version text on standard output, a usage error on standard error).
struct ParsedCommandLine {
  std::optional<GenRequest> Request;
  int ExitCode = kExitOk;
  std::string Out;
  std::string Err;
};

// `args` are the arguments after the program name. A settings file named by --settings is read
// here: its values come first, the options given on the command line over them.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace brisklet::cli
