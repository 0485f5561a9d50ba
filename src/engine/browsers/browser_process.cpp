#include "engine/browsers/browser_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <climits>
#include <cstring>
#include <filesystem>

namespace brisklet::engine {

// The profiles of the browser processes made and the groups of those running, for EndAll,
// which may run on another thread while they start and stop: a slot is claimed (1), filled,
// then shown (2); its group is 0 until the browser has started.
struct Running {
  std::atomic<int> State{0};
  std::atomic<pid_t> Group{0};
  char Profile[PATH_MAX] = {};
};

namespace {

Running runningBrowsers[32];
// How long EndAll waits for the browsers' processes to be gone, all of them together.
constexpr int kEndAllMs = 1500;

Running* claim(const QString& profile) {
  const QByteArray path = QFile::encodeName(profile);
  if (path.isEmpty() || path.size() >= PATH_MAX) return nullptr;
  for (Running& slot : runningBrowsers) {
    int free = 0;
    if (!slot.State.compare_exchange_strong(free, 1)) continue;
    slot.Group.store(0);
    std::memcpy(slot.Profile, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    slot.State.store(2);
    return &slot;
  }
  return nullptr;
}

}  // namespace

void BrowserProcess::EndAll() {
  for (Running& slot : runningBrowsers) {
    const pid_t group = slot.Group.load();
    if (slot.State.load() == 2 && group > 0) ::kill(-group, SIGKILL);
  }
  // Gone before their profiles go, so nothing writes there again.
  QElapsedTimer clock;
  clock.start();
  for (Running& slot : runningBrowsers) {
    const pid_t group = slot.Group.load();
    if (slot.State.load() != 2 || group <= 0) continue;
    while (::kill(-group, 0) == 0 && clock.elapsed() < kEndAllMs) QThread::msleep(10);
  }
  for (Running& slot : runningBrowsers) {
    if (slot.State.load() != 2) continue;
    std::error_code ignored;
    std::filesystem::remove_all(slot.Profile, ignored);
  }
}

BrowserProcess::BrowserProcess()
    : profile_(QDir::tempPath() + QStringLiteral("/brisklet-browser-XXXXXX")) {
  running_ = claim(profile_.path());
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.setStandardOutputFile(QProcess::nullDevice());
  QObject::connect(&process_, &QProcess::readyReadStandardError, &process_, [this] {
    const QByteArray text = process_.readAllStandardError();
    if (takeError_) takeError_(text);
  });
}

BrowserProcess::~BrowserProcess() { stop(0); }

QString BrowserProcess::find(const QString& name) { return QStandardPaths::findExecutable(name); }

bool BrowserProcess::start(const QString& program, const QStringList& arguments,
                           const std::vector<std::pair<int, int>>& descriptors,
                           const QStringList& environment) {
  if (!profile_.isValid()) return false;
  // The user's folders stay as they were: what a browser keeps beside its profile (Chromium's
  // and Firefox's crash reports, GStreamer's registry, a Downloads folder, GTK's accessibility
  // bus and dconf in the runtime folder) goes into the profile folder too, and with it.
  const QString home = profile_.filePath(QStringLiteral("home"));
  const QString runtime = profile_.filePath(QStringLiteral("runtime"));
  if (!QDir().mkpath(home) || !QDir().mkpath(runtime) ||
      !QFile::setPermissions(
          runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    return false;
  }
  QStringList all = QProcess::systemEnvironment();
  all += {QStringLiteral("HOME=") + home,
          QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
          QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/.cache"),
          QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"),
          QStringLiteral("XDG_STATE_HOME=") + home + QStringLiteral("/.local/state"),
          QStringLiteral("XDG_RUNTIME_DIR=") + runtime};
  // Later entries win: the caller's over these.
  all += environment;
  process_.setEnvironment(all);
  // Runs in the child between fork and exec: only async-signal-safe calls.
  process_.setChildProcessModifier([descriptors] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [from, to] : descriptors) ::dup2(from, to);
  });
  process_.start(program, arguments);
  if (!process_.waitForStarted(10000)) return false;
  group_ = process_.processId();
  if (running_ != nullptr) running_->Group.store(static_cast<pid_t>(group_));
  return true;
}

void BrowserProcess::stop(int ms) {
  if (group_ > 0) {
    if (process_.state() != QProcess::NotRunning && ms > 0) process_.waitForFinished(ms);
    // The browser's helpers (renderers, a zygote, a GPU process) share its group and may outlive
    // it: every one of them goes.
    ::kill(-static_cast<pid_t>(group_), SIGKILL);
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(5000);
    QElapsedTimer clock;
    clock.start();
    while (::kill(-static_cast<pid_t>(group_), 0) == 0 && clock.elapsed() < 2000)
      QThread::msleep(10);
    group_ = 0;
  }
  profile_.remove();
  if (running_ != nullptr) {
    running_->Group.store(0);
    running_->State.store(0);
  }
  running_ = nullptr;
}

}  // namespace brisklet::engine
