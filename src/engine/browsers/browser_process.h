#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace brisklet::engine {

// One browser process and everything it starts: in a process group of its own, ended with this
// object's process (the parent-death signal) or by stop(), whatever the browser does; its
// profile is a fresh private temporary folder, removed once every process of the group is gone,
// and its home, XDG folders and runtime folder lie inside it.
class BrowserProcess {
 public:
  BrowserProcess();
  ~BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;

  // The program named `name` on PATH; empty when there is none.
  static QString find(const QString& name);

  // Ends every browser process group of this process that is still running and removes their
  // profiles. For a process about to be ended outright (brisklet-gen-check once its caller has
  // gone), which would leave them behind; any thread may call it, while others run.
  static void EndAll();

  // The profile folder (valid from construction until stop()).
  QString profile() const { return profile_.path(); }

  // Starts `program` with `arguments`. Each pair of `descriptors` is dup2'd in the child
  // (descriptor, number it gets); the parent's copies stay open until closeInherited().
  bool start(const QString& program, const QStringList& arguments,
             const std::vector<std::pair<int, int>>& descriptors = {},
             const QStringList& environment = {});
  bool running() const { return process_.state() == QProcess::Running; }
  // Called with each piece of the browser's standard error as it comes.
  void onStandardError(std::function<void(const QByteArray&)> take) {
    takeError_ = std::move(take);
  }
  // Waits up to `ms` for the browser to end by itself, then ends every process of its group;
  // removes the profile. Safe to call twice.
  void stop(int ms);

 private:
  QProcess process_;
  QTemporaryDir profile_;
  qint64 group_ = 0;
  struct Running* running_ = nullptr;  // its slot among the processes EndAll ends
  std::function<void(const QByteArray&)> takeError_;
};

}  // namespace brisklet::engine
