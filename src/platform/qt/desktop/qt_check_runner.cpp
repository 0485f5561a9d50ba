/*
 * Starts brisklet-gen as a child process, feeds it the settings through its standard input and
 * passes its output and its end to the caller's callbacks from the event loop. process_ holds the
 * current run. Cancel silences that run, asks it to stop and moves it to ending_, where it stays
 * until it has ended or is killed, so a new Start need not wait for it. The destructor does wait,
 * for each process still in that list.
 */
#include "platform/qt/desktop/qt_check_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <initializer_list>
#include <utility>

#include "platform/platform_error.h"

namespace brisklet::platform::qt {
namespace {

// brisklet-gen ends its helpers on SIGTERM at once; one that does not within this time is killed
// (its helpers' group then dies with the helper's own parent watch).
constexpr int kTerminateGraceMs = 2000;

// The values a request may put on brisklet-gen's command line.
const QStringList kEngines{QStringLiteral("qt"), QStringLiteral("all")};
const QStringList kForms{QStringLiteral("all"), QStringLiteral("link"), QStringLiteral("button"),
                         QStringLiteral("onload"), QStringLiteral("onunload")};

// Disconnecting first drops the callbacks, so a cancelled process reports neither output nor an
// end. It also drops the handlers that would delete the process, which leaves deletion to the
// caller.
void terminate(QProcess& process) {
  QObject::disconnect(&process, nullptr, nullptr, nullptr);
  if (process.state() == QProcess::NotRunning) return;
  process.closeWriteChannel();
  process.terminate();
}

}  // namespace

QtCheckRunner::QtCheckRunner(QString program) : program_(std::move(program)) {}

QtCheckRunner::~QtCheckRunner() {
  // Moves a current run into ending_, so that the loop covers it as well.
  Cancel();
  for (const QPointer<QProcess>& process : std::as_const(ending_)) {
    if (process.isNull()) continue;
    // Waiting here, not killing at once: a killed brisklet-gen could not end its helpers.
    if (!process->waitForFinished(kTerminateGraceMs)) {
      process->kill();
      process->waitForFinished(kTerminateGraceMs);
    }
    delete process.data();
  }
}

QString QtCheckRunner::FindBriskletGen() {
  const QDir here(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {here.filePath(QStringLiteral("brisklet-gen")),
                                   here.filePath(QStringLiteral("../cli/brisklet-gen"))}) {
    const QFileInfo file(candidate);
    if (file.isFile() && file.isExecutable()) return file.canonicalFilePath();
  }
  return {};
}

// The programs brisklet-gen-check looks for on PATH for each browser it drives
// (cli/check/engine_runs.cpp): the same names, so that the window names the engines it will run.
std::vector<std::string> QtCheckRunner::InstalledBrowsers() const {
  struct Browser {
    const char* engine;
    std::initializer_list<const char*> programs;
  };
  static const Browser kBrowsers[] = {{"chromium", {"chromium"}},
                                      {"firefox", {"firefox-esr", "firefox"}},
                                      {"webkit", {"WebKitWebDriver"}}};
  std::vector<std::string> found;
  for (const Browser& browser : kBrowsers) {
    for (const char* program : browser.programs) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) continue;
      found.emplace_back(browser.engine);
      // Stops at the first program found, so an engine is listed once: with both firefox-esr and
      // firefox on PATH the result has one "firefox".
      break;
    }
  }
  return found;
}

// Only the path is shared. The new runner has its own process_, so its run and this one's can go
// on side by side.
std::unique_ptr<CheckRunner> QtCheckRunner::Another() const {
  return std::make_unique<QtCheckRunner>(program_);
}

void QtCheckRunner::Start(const CheckRequest& request, Callbacks callbacks) {
  // Comes before the checks below, so a request that is refused still ends the earlier run.
  Cancel();
  const QString engine = QString::fromStdString(request.engine);
  const QString forms = QString::fromStdString(request.forms);
  if (!kEngines.contains(engine) || !kForms.contains(forms)) {
    throw PlatformError(kErrInvalidProperty,
                        "not an engine check: " + request.engine + " " + request.forms);
  }
  if (program_.isEmpty()) {
    // Reported from the event loop as every other end, never from inside Start.
    QTimer::singleShot(0, [finished = std::move(callbacks.finished)] {
      if (finished) {
        finished({.how = CheckEnd::How::NotFound,
                  .detail = "brisklet-gen was not found beside this program."});
      }
    });
    return;
  }
  auto* process = new QProcess;
  // Set before the process starts, so that Running() is true and Cancel can reach it. The process
  // has no parent: the handlers below, Cancel or the destructor must delete it.
  process_ = process;
  auto shared = std::make_shared<Callbacks>(std::move(callbacks));
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, shared] {
    // Chunks are raw bytes, cut wherever the pipe happened to be read. A UTF-8 character may be
    // split between two calls, so the receiver has to join them before decoding.
    const QByteArray text = process->readAllStandardOutput();
    if (shared->output) shared->output(text.toStdString());
  });
  QObject::connect(process, &QProcess::readyReadStandardError, process, [process, shared] {
    const QByteArray text = process->readAllStandardError();
    if (shared->messages) shared->messages(text.toStdString());
  });
  QObject::connect(process, &QProcess::finished, process,
                   [this, process, shared](int exitCode, QProcess::ExitStatus status) {
                     // What is still buffered is handed over first, so that the whole output
                     // precedes the end.
                     const QByteArray rest = process->readAllStandardOutput();
                     if (!rest.isEmpty() && shared->output) shared->output(rest.toStdString());
                     const QByteArray said = process->readAllStandardError();
                     if (!said.isEmpty() && shared->messages) shared->messages(said.toStdString());
                     // Cleared before finished is called, so that Running() is already false there
                     // and the callback may call Start again. Deletion is deferred because this
                     // runs inside the process's own signal.
                     process_.clear();
                     process->deleteLater();
                     CheckEnd end;
                     if (status == QProcess::CrashExit) {
                       end = {.how = CheckEnd::How::Crashed,
                              .detail = "brisklet-gen stopped unexpectedly."};
                     } else {
                       // A nonzero code is still Exited: exit code 1 gives Exited with exitCode 1,
                       // and its meaning is left to the receiver.
                       end = {.how = CheckEnd::How::Exited, .exitCode = exitCode};
                     }
                     if (shared->finished) shared->finished(end);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [this, process, shared](QProcess::ProcessError error) {
                     // QProcess emits no finished signal after FailedToStart, so the end is
                     // reported here. A crash emits both signals and is left to the handler above,
                     // or it would be reported twice.
                     if (error != QProcess::FailedToStart) return;
                     process_.clear();
                     process->deleteLater();
                     if (shared->finished) {
                       shared->finished({.how = CheckEnd::How::NotFound,
                                         .detail = "brisklet-gen could not be started: " +
                                                   process->errorString().toStdString() + "."});
                     }
                   });
  // The settings go through the pipe: the program writes no file.
  process->start(program_, {QStringLiteral("--settings"), QStringLiteral("/dev/stdin"),
                            QStringLiteral("--check=") + forms, QStringLiteral("--engine"), engine,
                            QStringLiteral("--format"), QStringLiteral("json")});
  process->write(QByteArray::fromStdString(request.settingsJson));
  // The channel closes once the queued settings are written. brisklet-gen then sees the end of its
  // input instead of waiting for more.
  process->closeWriteChannel();
}

void QtCheckRunner::Cancel() {
  if (process_.isNull()) return;
  QProcess* process = process_.data();
  process_.clear();
  terminate(*process);
  if (process->state() == QProcess::NotRunning) {
    process->deleteLater();
    return;
  }
  // Drops entries whose process has since been deleted, so repeated cancelling does not grow the
  // list.
  ending_.removeIf([](const QPointer<QProcess>& ended) { return ended.isNull(); });
  ending_.append(process);
  // Has to follow terminate, which would have removed this connection too.
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  // The process is the timer's context: one that ends after 300 ms is deleted, and the kill due at
  // 2000 ms never runs.
  QTimer::singleShot(kTerminateGraceMs, process, [process] { process->kill(); });
}

// A cancelled run no longer counts, even while its process is still ending.
bool QtCheckRunner::Running() const { return !process_.isNull(); }

}  // namespace brisklet::platform::qt
