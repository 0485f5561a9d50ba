// brisklet-gen-check: the engine side of `brisklet-gen --check`, in a process of its own so that
// brisklet-gen itself loads no toolkit and no engine.
//
//   brisklet-gen-check --format text|json --forms link[,button,...] [--csp POLICY]
//                      [--engine qt|chromium|firefox|webkit|all] [--status-fd N]
//                      [--lifeline-fd N] < settings.json
//
// Reads the settings (as --print-settings writes them) on standard input, runs the code for each
// form in Qt WebEngine (offscreen, off the record, real mouse input through views), or in the
// browsers --engine names (each with a fresh profile, driven over its own protocol), and prints
// the report. One engine gives today's report; all (even Qt WebEngine alone) each one's and where
// they differ. Exit codes as brisklet-gen's: 0 every form opened a popup window, 3 one did not, 64
// bad input, 69 the engine could not be run. With --status-fd, the exit code of a check that ran
// is also written, as one byte, to descriptor N once the report is out, so the caller has it
// without waiting for this process to be taken down. With --lifeline-fd, descriptor N is the read
// end of a pipe whose other end the caller holds: when it closes (the caller ended, however it
// ended), this process ends the browsers and removes their profiles, then ends its process group,
// which brisklet-gen made its own, and so every engine process with it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QLoggingCategory>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>

#include "cli/check/check_report.h"
#include "cli/check/engine_check.h"
#include "engine/browsers/browser_process.h"
#include "engine/view/view_input_driver.h"
#include "generator/settings_file.h"

namespace {

namespace cli = brisklet::cli;

constexpr int kNotAPopup = 3;
constexpr int kUsage = 64;
constexpr int kUnavailable = 69;

// Qt's own notes (the offscreen platform's, the engine's start-up summary) are not part of the
// report, which must read the same on every machine.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << "brisklet-gen: --check: " << message.toStdString() << '\n';
    std::abort();
  }
}

std::optional<std::vector<brisklet::generator::LaunchMode>> formsNamed(const std::string& list) {
  std::vector<brisklet::generator::LaunchMode> forms;
  std::stringstream names(list);
  std::string name;
  while (std::getline(names, name, ',')) {
    const auto mode = brisklet::generator::LaunchModeNamed(name);
    if (!mode) return std::nullopt;
    forms.push_back(*mode);
  }
  if (forms.empty()) return std::nullopt;
  return forms;
}

// The engine's processes inherit standard output and keep it until they have gone, a while after
// this process. The report goes out on a descriptor of their own that they do not inherit, and
// they get /dev/null, so whoever reads the report sees its end as soon as it is written.
int takeReportOutput() {
  const int report = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (report < 0) return STDOUT_FILENO;
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0) {
    if (nowhere >= 0) ::close(nowhere);
    ::close(report);
    return STDOUT_FILENO;
  }
  ::close(nowhere);
  return report;
}

void writeAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

// Ends this process, and its group when it leads one of its own, once the caller's end of
// `fd` closes. On a thread of its own, so an engine that keeps the main thread busy does not
// hold it up.
void watchLifeline(int fd) {
  std::thread([fd] {
    pollfd watched{fd, POLLIN, 0};
    while (true) {
      const int ready = ::poll(&watched, 1, -1);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0 || (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) break;
      char ignored;
      if (::read(fd, &ignored, 1) <= 0) break;
    }
    // The browsers, in groups of their own, would go by their parent-death signal, but their
    // profiles would stay: both go first.
    brisklet::engine::BrowserProcess::EndAll();
    ::kill(::getpgrp() == ::getpid() ? 0 : ::getpid(), SIGKILL);
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  std::string format = "text";
  std::string formList;
  std::string policy;
  std::string engineValue = "qt";
  int statusFd = -1;
  int lifelineFd = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--format") format = argv[i + 1];
    if (option == "--forms") formList = argv[i + 1];
    if (option == "--csp") policy = argv[i + 1];
    if (option == "--engine") engineValue = argv[i + 1];
    if (option == "--status-fd") statusFd = std::atoi(argv[i + 1]);
    if (option == "--lifeline-fd") lifelineFd = std::atoi(argv[i + 1]);
  }
  const auto forms = formsNamed(formList);
  if (statusFd >= 0) ::fcntl(statusFd, F_SETFD, FD_CLOEXEC);
  if (lifelineFd >= 0) {
    ::fcntl(lifelineFd, F_SETFD, FD_CLOEXEC);
    watchLifeline(lifelineFd);
  }
  const std::vector<std::string> engines = cli::EnginesAsked(engineValue);
  if (!forms || (format != "text" && format != "json") || argc % 2 != 1 || engines.empty()) {
    std::cerr << "usage: brisklet-gen-check --format text|json --forms FORM[,FORM...] "
                 "[--engine qt|chromium|firefox|webkit|all] < settings.json\n";
    return kUsage;
  }

  std::ostringstream input;
  input << std::cin.rdbuf();
  brisklet::generator::GenSettings settings;
  try {
    settings = brisklet::generator::ReadSettingsText(input.str(), "standard input", {});
  } catch (const brisklet::generator::SettingsFileError& error) {
    std::cerr << "brisklet-gen-check: " << error.what() << '\n';
    return kUsage;
  }

  const int reportOutput = takeReportOutput();

  // Headless: the check never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  qInstallMessageHandler(quiet);
  QApplication app(argc, argv);

  std::string report;
  int code = 0;
  if (engineValue == "qt") {
    brisklet::engine::ViewInputDriver driver;
    brisklet::engine::EngineHarness harness(&driver);
    const cli::EngineRun run{.Name = "qt",
                             .Check = cli::RunEngineCheck(settings, *forms, harness, policy)};
    report =
        format == "json" ? cli::CheckReportJson(run, settings) : cli::CheckReportText(*run.Check);
    code = run.Check->Failed() ? kUnavailable : (run.Check->AllPopups() ? 0 : kNotAPopup);
  } else {
    const std::vector<cli::EngineRun> runs =
        cli::RunEngines(engines, settings, *forms, policy, [&] {
          brisklet::engine::ViewInputDriver driver;
          brisklet::engine::EngineHarness harness(&driver);
          return cli::RunEngineCheck(settings, *forms, harness, policy);
        });
    bool allPopups = true;
    for (const cli::EngineRun& run : runs) {
      if (run.Failed()) {
        code = kUnavailable;
        std::cerr << "brisklet-gen: --check: engine " << run.Name << " could not run: "
                  << (run.Check ? std::string("a launch could not be completed") : run.Failure)
                  << '\n';
      }
      if (run.Check && !run.Check->AllPopups()) allPopups = false;
    }
    if (code == 0 && !allPopups) code = kNotAPopup;
    if (engineValue != "all") {
      // One engine that could not run has no report: standard error says why.
      if (runs.front().Check) {
        report = format == "json" ? cli::CheckReportJson(runs.front(), settings)
                                  : cli::CheckReportText(*runs.front().Check);
      }
    } else {
      report = format == "json" ? cli::EnginesReportJson(runs, settings)
                                : cli::EnginesReportText(runs, settings);
    }
  }
  writeAll(reportOutput, report);
  // The report is out and nothing was written anywhere else: end here rather than take the
  // engine down piece by piece. Its processes end as this one goes.
  if (reportOutput != STDOUT_FILENO) ::close(reportOutput);
  if (statusFd >= 0) writeAll(statusFd, std::string(1, static_cast<char>(code)));
  std::_Exit(code);
}
