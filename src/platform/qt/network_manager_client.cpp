/*
 * Reads NetworkManager's state and profiles and starts or stops connections over a D-Bus
 * connection handed to the constructor. The requests to NetworkManager go through the blocking
 * helper call(), and their replies are checked before anything is unpacked; a failure turns into
 * an empty, zero or false result. Answers are not cached, so each query asks again. A path from
 * profiles() goes into activate(), and the path that returns serves the active-connection queries
 * and deactivate().
 */
#include "platform/qt/network_manager_client.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>
#include <QVariantMap>

namespace brisklet::platform::qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kProfileInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kNoObject = QStringLiteral("/");

// The program waits on the user-interface thread; NetworkManager answers at once or not at all.
constexpr int kCallTimeoutMs = 2000;

// Each call can hold the calling thread for up to 2000 ms. Block waits without an event loop, so
// no events are handled meanwhile; an expired call comes back as an error message.
QDBusMessage call(const QDBusConnection& bus, const QString& path, const QString& interface,
                  const QString& method, const QList<QVariant>& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
  message.setArguments(arguments);
  return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

// The check for arguments is what lets callers use constFirst() on the reply, which must not be
// called on an empty list.
bool answered(const QDBusMessage& reply) {
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// NetworkManager names "no object" with the path "/", which becomes an empty text so that callers
// need a single test.
QString pathOf(const QVariant& value) {
  const QString path = value.value<QDBusObjectPath>().path();
  return path == kNoObject ? QString() : path;
}

}  // namespace

NetworkManagerClient::NetworkManagerClient(QDBusConnection bus) : bus_(std::move(bus)) {}

bool NetworkManagerClient::isPresent() const {
  // The order matters: interface() is null on a connection that is not open, so it is tested
  // before use. A failed lookup yields false through value(). This query goes through Qt's own bus
  // interface, so kCallTimeoutMs does not apply to it.
  return bus_.isConnected() && bus_.interface() != nullptr &&
         bus_.interface()->isServiceRegistered(kService).value();
}

std::optional<QVariant> NetworkManagerClient::property(const QString& path,
                                                       const QString& interface,
                                                       const QString& name) const {
  const QDBusMessage reply = call(bus_, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("Get"), {interface, name});
  if (!answered(reply)) {
    return std::nullopt;
  }
  // The reply's argument is a D-Bus variant around the property's value; both layers come off here
  // so that callers can convert the result directly.
  return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// Falls back to 0 when the property cannot be read, so a failure cannot be told from a reported
// state of 0.
std::uint32_t NetworkManagerClient::state() const {
  return property(kManagerPath, kManagerInterface, QStringLiteral("State"))
      .value_or(QVariant(0U))
      .toUInt();
}

// Empty both when no connection is primary and when the read fails.
QString NetworkManagerClient::primaryConnection() const {
  const auto value = property(kManagerPath, kManagerInterface, QStringLiteral("PrimaryConnection"));
  return value ? pathOf(*value) : QString();
}

QString NetworkManagerClient::activeConnectionId(const QString& activePath) const {
  return property(activePath, kActiveInterface, QStringLiteral("Id"))
      .value_or(QVariant())
      .toString();
}

QString NetworkManagerClient::activeConnectionType(const QString& activePath) const {
  return property(activePath, kActiveInterface, QStringLiteral("Type"))
      .value_or(QVariant())
      .toString();
}

// Nothing means that the read failed, for instance because the object has gone; a state of 0 is
// still returned as a value.
std::optional<std::uint32_t> NetworkManagerClient::activeConnectionState(
    const QString& activePath) const {
  const auto value = property(activePath, kActiveInterface, QStringLiteral("State"));
  if (!value) {
    return std::nullopt;
  }
  return value->toUInt();
}

// Lists the profile paths, then asks for the settings of one after another, so the waits add up. A
// listing and three profiles that each take the full 2000 ms come to 8 seconds.
std::vector<NetworkManagerClient::Profile> NetworkManagerClient::profiles() const {
  std::vector<Profile> found;
  const QDBusMessage list =
      call(bus_, kSettingsPath, kSettingsInterface, QStringLiteral("ListConnections"));
  if (!answered(list)) {
    return found;
  }
  QList<QDBusObjectPath> paths;
  // The array of object paths arrives still marshalled in a QDBusArgument and is decoded by
  // streaming it into the typed list.
  list.arguments().constFirst().value<QDBusArgument>() >> paths;
  for (const QDBusObjectPath& path : paths) {
    const QDBusMessage reply =
        call(bus_, path.path(), kProfileInterface, QStringLiteral("GetSettings"));
    // One unreadable profile, such as one deleted since the listing, is skipped without losing the
    // others, so the result can be shorter than paths.
    if (!answered(reply)) {
      continue;
    }
    QMap<QString, QVariantMap> settings;
    reply.arguments().constFirst().value<QDBusArgument>() >> settings;
    // The settings are nested maps, section first and then key. A missing section gives an empty
    // map, and the fallbacks below then apply: autoconnect true, priority 0 and timestamp 0.
    const QVariantMap connection = settings.value(QStringLiteral("connection"));
    Profile profile;
    profile.path = path.path();
    profile.id = connection.value(QStringLiteral("id")).toString();
    profile.type = connection.value(QStringLiteral("type")).toString();
    profile.autoconnect = connection.value(QStringLiteral("autoconnect"), true).toBool();
    profile.autoconnectPriority =
        connection.value(QStringLiteral("autoconnect-priority"), 0).toInt();
    profile.timestamp = connection.value(QStringLiteral("timestamp"), 0).toULongLong();
    found.push_back(profile);
  }
  return found;
}

// Passes "/" for the device and the specific object so that NetworkManager picks them. The reply
// comes when activation starts, so a path does not yet mean a working connection.
QString NetworkManagerClient::activate(const QString& profilePath) const {
  const QDBusMessage reply =
      call(bus_, kManagerPath, kManagerInterface, QStringLiteral("ActivateConnection"),
           {QVariant::fromValue(QDBusObjectPath(profilePath)),
            QVariant::fromValue(QDBusObjectPath(kNoObject)),
            QVariant::fromValue(QDBusObjectPath(kNoObject))});
  return answered(reply) ? pathOf(reply.arguments().constFirst()) : QString();
}

bool NetworkManagerClient::deactivate(const QString& activePath) const {
  const QDBusMessage reply =
      call(bus_, kManagerPath, kManagerInterface, QStringLiteral("DeactivateConnection"),
           {QVariant::fromValue(QDBusObjectPath(activePath))});
  // Checks the type alone because success carries no arguments, which answered() would take for a
  // failure.
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace brisklet::platform::qt
