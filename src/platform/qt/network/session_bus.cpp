#include "platform/qt/network/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

#include "platform/qt/network/bus_answers.h"

namespace brisklet::platform::qt {

namespace {

// A path that cannot exist: a connection to it fails at once.
constexpr char kNoSessionBus[] = "unix:path=/dev/null/no-session-bus";
// A bus answers a new client in a few milliseconds; this leaves a hundred times that.
constexpr int kSessionBusAnswerMs = 500;

QByteArray userBusAddress() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray path = QByteArray(runtime).append("/bus");
  struct stat found {};
  if (runtime.isEmpty() || ::stat(path.constData(), &found) != 0 || !S_ISSOCK(found.st_mode) ||
      found.st_uid != ::getuid()) {
    return {};
  }
  return QByteArray("unix:path=").append(path);
}

}  // namespace

void chooseSessionBus() {
  QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (address.isEmpty()) {
    address = userBusAddress();
  }
  if (address.isEmpty() ||
      !busAnswers(QString::fromLocal8Bit(address), QDeadlineTimer(kSessionBusAnswerMs))) {
    address = kNoSessionBus;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

}  // namespace brisklet::platform::qt
