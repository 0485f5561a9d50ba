#include "platform/qt/network/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAccessible>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

// The accessibility bus the desktop publishes on the X root window, as Qt's bridge reads it; empty
// when the program is not on X or there is none.
QString rootWindowAccessibilityBus() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return {};
  static constexpr char kName[] = "AT_SPI_BUS";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName),
                            nullptr),
      &std::free);
  if (atom == nullptr || atom->atom == XCB_ATOM_NONE) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
          nullptr),
      &std::free);
  if (property == nullptr || property->format != 8) return {};
  return QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(property.get())),
                             xcb_get_property_value_length(property.get()));
}

}  // namespace

void chooseSessionBus(QDeadlineTimer deadline) {
  QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (address.isEmpty()) {
    address = userBusAddress();
  }
  QDeadlineTimer check(kSessionBusAnswerMs);
  if (deadline.deadline() < check.deadline()) check = deadline;
  if (address.isEmpty() || !busAnswers(QString::fromLocal8Bit(address), check)) {
    address = kNoSessionBus;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void startAccessibilityBridge(QDeadlineTimer deadline) {
  QStringList buses{qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")};
  if (const QString named = qEnvironmentVariable("AT_SPI_BUS_ADDRESS"); !named.isEmpty()) {
    buses.append(named);
  }
  if (const QString published = rootWindowAccessibilityBus(); !published.isEmpty()) {
    buses.append(published);
  }
  const BusCutOff cutOff(buses, deadline);
  QAccessible::isActive();  // the first question about accessibility makes the bridge
  if (cutOff.cut()) {
    std::fputs(
        "brisklet: a bus that assistive tools are reached on does not answer; starting without "
        "support for assistive tools.\n",
        stderr);
  }
}

}  // namespace brisklet::platform::qt
