#pragma once

#include <optional>

namespace brisklet::app {

// What the command line asks before anything graphical starts: --help and --version print and
// give exit code 0, a wrong argument prints one line and gives 64 (EX_USAGE). Nothing for a
// normal start. Qt's own options and --webEngineArgs pass through to Qt.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// As root the web engine starts only with its sandbox switched off by the user, else it aborts
// with a dump of its own. Says in one line what to set, and returns false, when that is so.
bool SandboxAllowsStart();

// Keeps the terminal quiet on a normal start: the web engine's start-up report and the pages'
// console messages stay out of it. QT_LOGGING_RULES still turns them back on.
void QuietenEngineLogs();

}  // namespace brisklet::app
