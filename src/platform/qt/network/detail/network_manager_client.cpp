/*
 * Asks NetworkManager over D-Bus for its state, its active connections and its stored profiles,
 * and has it start or stop a connection. The bus is connected at the first request and tried only
 * once. Requests then go through one blocking call limited by the time left, except that the
 * profiles' settings are requested side by side. Failures are not told apart: a missing bus, a
 * timeout and an error reply all come back as an empty, zero or false result.
 */
#include "platform/qt/network/detail/network_manager_client.h"

#include <QAtomicInteger>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QMap>
#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "platform/qt/network/bus_answers.h"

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
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kNoObject = QStringLiteral("/");

// The program waits on the user-interface thread; NetworkManager answers at once or not at all.
constexpr int kCallTimeoutMs = 2000;
// A bus answers a new client in a few milliseconds.
constexpr int kBusAnswerTimeoutMs = 2000;

// An error, a timeout and a reply without arguments all count as no answer, so after true the
// first argument may be read.
bool answered(const QDBusMessage& reply) {
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// D-Bus has no empty object path, so / stands for no object; callers get an empty string for it.
QString pathOf(const QVariant& value) {
  const QString path = value.value<QDBusObjectPath>().path();
  return path == kNoObject ? QString() : path;
}

// Also returned when there is no bus, so that callers have just one kind of result to test.
QDBusMessage timedOut() {
  return QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("No time left"));
}

// Qt keeps connections by name for the whole process and hands back the existing one for a known
// name. The counter gives each client its own (ending in 0, then 1), so that one client's
// destructor does not disconnect another.
QString uniqueConnectionName() {
  static QAtomicInteger<int> next = 0;
  return QStringLiteral("brisklet-network-manager-%1").arg(next.fetchAndAddRelaxed(1));
}

}  // namespace

NetworkManagerClient::NetworkManagerClient(QString busAddress, QDeadlineTimer connectBy)
    : address_(std::move(busAddress)),
      connectionName_(uniqueConnectionName()),
      connectBy_(connectBy) {}

NetworkManagerClient::~NetworkManagerClient() {
  if (bus_) {
    // Qt closes the connection only when no QDBusConnection refers to it any more, so the client's
    // own goes first.
    bus_.reset();
    QDBusConnection::disconnectFromBus(connectionName_);
  }
}

// Calls read the deadline as they start, so a new one does not shorten a call under way.
void NetworkManagerClient::setDeadline(QDeadlineTimer deadline) { deadline_ = deadline; }

const QDBusConnection* NetworkManagerClient::bus() {
  // Marked as tried before the attempt: a bus that failed is not tried again, and later calls fail
  // without a new wait.
  if (!std::exchange(tried_, true)) {
    QDeadlineTimer check(kBusAnswerTimeoutMs);
    // Leaves the soonest of the three limits in check. A deadline that never expires compares as
    // the largest value: with 500 ms left in deadline_ and no limit in connectBy_, check has 500
    // ms.
    for (const QDeadlineTimer& sooner : {deadline_, connectBy_}) {
      if (check.deadline() > sooner.deadline()) check = sooner;
    }
    if (busAnswers(address_, check)) {
      // Covers the connecting only; once it goes, requests rely on their own timeouts.
      const BusCutOff cutOff({address_}, check);
      bus_ = QDBusConnection::connectToBus(address_, connectionName_);
    }
  }
  // A connection lost later gives nullptr from then on, as it is not opened again.
  return bus_ && bus_->isConnected() ? &*bus_ : nullptr;
}

// With 350 ms left this gives 350, with 5000 it gives 2000, and past the deadline 0, on which
// callers send nothing.
int NetworkManagerClient::callTimeout() const {
  if (deadline_.isForever()) return kCallTimeoutMs;
  return static_cast<int>(std::clamp<qint64>(deadline_.remainingTime(), 0, kCallTimeoutMs));
}

QDBusMessage NetworkManagerClient::call(const QString& service, const QString& path,
                                        const QString& interface, const QString& method,
                                        const QList<QVariant>& arguments) {
  // The bus comes before the timeout, since a first connection uses up part of the deadline and
  // the call may have only the rest.
  const QDBusConnection* connection = bus();
  const int timeout = callTimeout();
  if (connection == nullptr || timeout == 0) return timedOut();
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
  message.setArguments(arguments);
  return connection->call(message, QDBus::Block, timeout);
}

bool NetworkManagerClient::isPresent() {
  // The bus itself answers this, so the question needs no reply from NetworkManager.
  const QDBusMessage reply =
      call(kBusService, kBusPath, kBusService, QStringLiteral("NameHasOwner"), {kService});
  return answered(reply) && reply.arguments().constFirst().toBool();
}

std::optional<QVariant> NetworkManagerClient::property(const QString& path,
                                                       const QString& interface,
                                                       const QString& name) {
  const QDBusMessage reply = call(kService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("Get"), {interface, name});
  if (!answered(reply)) {
    return std::nullopt;
  }
  // The argument is a variant wrapped around the value; callers get the value inside.
  return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// 0 is also the result when no answer came.
std::uint32_t NetworkManagerClient::state() {
  return property(kManagerPath, kManagerInterface, QStringLiteral("State"))
      .value_or(QVariant(0U))
      .toUInt();
}

// Empty both without a primary connection and without an answer.
QString NetworkManagerClient::primaryConnection() {
  const auto value = property(kManagerPath, kManagerInterface, QStringLiteral("PrimaryConnection"));
  return value ? pathOf(*value) : QString();
}

QString NetworkManagerClient::activeConnectionId(const QString& activePath) {
  return property(activePath, kActiveInterface, QStringLiteral("Id"))
      .value_or(QVariant())
      .toString();
}

QString NetworkManagerClient::activeConnectionType(const QString& activePath) {
  return property(activePath, kActiveInterface, QStringLiteral("Type"))
      .value_or(QVariant())
      .toString();
}

// Unlike the id and type, this keeps a missing answer apart from a value, so silence is not taken
// for state 0.
std::optional<std::uint32_t> NetworkManagerClient::activeConnectionState(
    const QString& activePath) {
  const auto value = property(activePath, kActiveInterface, QStringLiteral("State"));
  if (!value) {
    return std::nullopt;
  }
  return value->toUInt();
}

// An empty list means no profiles or no answer, and hasProfiles() does not tell them apart either.
std::vector<QString> NetworkManagerClient::profilePaths() {
  std::vector<QString> paths;
  const QDBusMessage list =
      call(kService, kSettingsPath, kSettingsInterface, QStringLiteral("ListConnections"));
  if (answered(list)) {
    QList<QDBusObjectPath> found;
    list.arguments().constFirst().value<QDBusArgument>() >> found;
    for (const QDBusObjectPath& path : found) paths.push_back(path.path());
  }
  return paths;
}

bool NetworkManagerClient::hasProfiles() { return !profilePaths().empty(); }

std::vector<NetworkManagerClient::Profile> NetworkManagerClient::profiles() {
  std::vector<Profile> found;
  const std::vector<QString> paths = profilePaths();
  const QDBusConnection* connection = bus();
  // Taken after the list was fetched, so the requests below get only the time it left.
  const int timeout = callTimeout();
  if (connection == nullptr || timeout == 0) {
    return found;
  }
  // All at once, so that a slow NetworkManager costs one timeout, not one for each profile.
  std::vector<QDBusPendingCall> pending;
  for (const QString& path : paths) {
    pending.push_back(
        connection->asyncCall(QDBusMessage::createMethodCall(kService, path, kProfileInterface,
                                                             QStringLiteral("GetSettings")),
                              timeout));
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Waiting in order adds nothing, as the requests already run: five silent profiles with a
    // timeout of 2000 ms take about 2000 ms, not 10000. Replies match paths by index.
    pending[i].waitForFinished();
    const QDBusMessage reply = pending[i].reply();
    // A profile without an answer is left out, and the others are still returned.
    if (!answered(reply)) {
      continue;
    }
    QMap<QString, QVariantMap> settings;
    reply.arguments().constFirst().value<QDBusArgument>() >> settings;
    const QVariantMap profileSettings = settings.value(QStringLiteral("connection"));
    Profile profile;
    profile.path = paths[i];
    profile.id = profileSettings.value(QStringLiteral("id")).toString();
    profile.type = profileSettings.value(QStringLiteral("type")).toString();
    // NetworkManager leaves out settings that have their default value, so a missing autoconnect
    // has to be read as true.
    profile.autoconnect = profileSettings.value(QStringLiteral("autoconnect"), true).toBool();
    profile.autoconnectPriority =
        profileSettings.value(QStringLiteral("autoconnect-priority"), 0).toInt();
    profile.timestamp = profileSettings.value(QStringLiteral("timestamp"), 0).toULongLong();
    found.push_back(profile);
  }
  return found;
}

// Gives the active connection's path once the request is accepted, which is not yet connected;
// activeConnectionState() shows how it goes on. The two / paths leave the device and the specific
// object to NetworkManager.
QString NetworkManagerClient::activate(const QString& profilePath) {
  const QDBusMessage reply =
      call(kService, kManagerPath, kManagerInterface, QStringLiteral("ActivateConnection"),
           {QVariant::fromValue(QDBusObjectPath(profilePath)),
            QVariant::fromValue(QDBusObjectPath(kNoObject)),
            QVariant::fromValue(QDBusObjectPath(kNoObject))});
  return answered(reply) ? pathOf(reply.arguments().constFirst()) : QString();
}

bool NetworkManagerClient::deactivate(const QString& activePath) {
  const QDBusMessage reply =
      call(kService, kManagerPath, kManagerInterface, QStringLiteral("DeactivateConnection"),
           {QVariant::fromValue(QDBusObjectPath(activePath))});
  // A successful reply carries no arguments, so answered() would be false here; the type alone
  // decides.
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace brisklet::platform::qt
