/*
 * Settles DBUS_SESSION_BUS_ADDRESS by trying an address already set, then the user's own socket,
 * then one that cannot connect.
 */
#include "platform/qt/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

namespace brisklet::platform::qt {

namespace {

// A path that cannot exist: a connection to it fails at once.
constexpr char kNoSessionBus[] = "unix:path=/dev/null/no-session-bus";

}  // namespace

void keepSessionBusFromAutolaunching() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    return;
  }
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray userBus = QByteArray(runtime).append("/bus");
  struct stat found {};
  // Only a socket owned by the real user counts. With XDG_RUNTIME_DIR as /run/user/1000 the
  // address becomes unix:path=/run/user/1000/bus.
  if (!runtime.isEmpty() && ::stat(userBus.constData(), &found) == 0 && S_ISSOCK(found.st_mode) &&
      found.st_uid == ::getuid()) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=").append(userBus));
    return;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}

}  // namespace brisklet::platform::qt
