#include "platform/qt/desktop/qt_check_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace brisklet::platform::qt {
namespace {

// brisklet-gen ends its helpers on SIGTERM at once; one that does not within this time is killed
// (its helpers' group then dies with the helper's own parent watch).
constexpr int kTerminateGraceMs = 2000;

void terminate(QProcess& process) {
  QObject::disconnect(&process, nullptr, nullptr, nullptr);
  if (process.state() == QProcess::NotRunning) return;
  process.closeWriteChannel();
  process.terminate();
}

}  // namespace

QtCheckRunner::QtCheckRunner(QString program) : program_(std::move(program)) {}

QtCheckRunner::~QtCheckRunner() {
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

void QtCheckRunner::Start(const std::string& settingsJson, Callbacks callbacks) {
  Cancel();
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
  process_ = process;
  process->setProcessChannelMode(QProcess::MergedChannels);
  auto shared = std::make_shared<Callbacks>(std::move(callbacks));
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, shared] {
    const QByteArray text = process->readAllStandardOutput();
    if (shared->output) shared->output(text.toStdString());
  });
  QObject::connect(process, &QProcess::finished, process,
                   [this, process, shared](int exitCode, QProcess::ExitStatus status) {
                     const QByteArray rest = process->readAllStandardOutput();
                     if (!rest.isEmpty() && shared->output) shared->output(rest.toStdString());
                     process_.clear();
                     process->deleteLater();
                     CheckEnd end;
                     if (status == QProcess::CrashExit) {
                       end = {.how = CheckEnd::How::Crashed,
                              .detail = "brisklet-gen stopped unexpectedly."};
                     } else {
                       end = {.how = CheckEnd::How::Exited, .exitCode = exitCode};
                     }
                     if (shared->finished) shared->finished(end);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [this, process, shared](QProcess::ProcessError error) {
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
                            QStringLiteral("--check=all")});
  process->write(QByteArray::fromStdString(settingsJson));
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
  ending_.removeIf([](const QPointer<QProcess>& ended) { return ended.isNull(); });
  ending_.append(process);
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QTimer::singleShot(kTerminateGraceMs, process, [process] { process->kill(); });
}

bool QtCheckRunner::Running() const { return !process_.isNull(); }

}  // namespace brisklet::platform::qt
