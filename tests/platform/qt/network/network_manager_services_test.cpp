/*
 * Drives LinuxConnectionServices over real D-Bus against a mocked NetworkManager. A global
 * environment first starts dbus-daemon and publishes its address through the process environment,
 * which the mock then inherits. For each test the fixture starts a fresh mock, waits for its bus
 * name, adds an Ethernet device and only then builds the services; teardown runs in reverse. Tests
 * shape the mock through the shared static control connection, call the services, and compare
 * return values, flags and last error with what NetworkManager then lists as active.
 */
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <memory>

#include "platform/qt/network/connection_messages.h"
#include "platform/qt/network/linux_connection_services.h"

// The services against python-dbusmock's NetworkManager on a private bus that these tests
// start and point the system bus at.
namespace brisklet::platform::qt {
namespace {

using namespace std::chrono_literals;
using Settings = QMap<QString, QVariantMap>;

// Serves both as the bus name to call and as the name of the manager's main interface.
const QString kNm = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

// One private bus for the whole program: Qt connects to the system bus once per process.
class PrivateSystemBus : public ::testing::Environment {
 public:
  void SetUp() override {
    // Lets Qt marshal the nested map; without it addProfile could not send its settings as a D-Bus
    // argument.
    qDBusRegisterMetaType<Settings>();
    // With --nofork the daemon stays this QProcess's own child, so kill() reaches it;
    // --print-address=1 sends the address to standard output, where readLine() picks it up.
    daemon_.start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"),
         QStringLiteral("--print-address=1"),
         QString(QStringLiteral("--address=unix:path=") + dir_.filePath(QStringLiteral("bus")))});
    ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon did not start";
    const QByteArray address = daemon_.readLine().trimmed();
    // Has to come before anything opens the system bus, since Qt keeps its first connection, and
    // before the mock starts, since a child process copies the environment at that moment.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    // A connection under its own name, apart from Qt's shared system bus connection, so the tests'
    // traffic does not run over that one.
    control = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("control")));
    ASSERT_TRUE(control->isConnected());
  }

  void TearDown() override {
    // The handle goes before the name is disconnected: Qt closes a connection only once the last
    // QDBusConnection that refers to it is gone.
    control.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("control"));
    daemon_.kill();
    daemon_.waitForFinished();
  }

  // The tests' own connection, for driving the mock.
  static inline std::unique_ptr<QDBusConnection> control;

 private:
  // Holds the daemon's socket. Members are destroyed in reverse order, so the folder outlives
  // daemon_.
  QTemporaryDir dir_;
  QProcess daemon_;
};

// The variable exists for its initializer, which registers the environment before the tests run.
// GoogleTest owns the object and deletes it.
[[maybe_unused]] const ::testing::Environment* const kPrivateBus =
    ::testing::AddGlobalTestEnvironment(new PrivateSystemBus);

class NetworkManagerServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Passes the mock's Python errors on to the test's own error output.
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                 QStringLiteral("--template"), QStringLiteral("networkmanager")});
    // start() returns long before the mock owns its name, and a call made earlier would fail. If
    // the wait fails, the test body is skipped, but TearDown still runs.
    ASSERT_TRUE(waitForName(true)) << "the NetworkManager mock did not come up";
    // The template's own helpers are called at /org/freedesktop, while AddProperty and AddMethod
    // go to the object they change.
    device_ = call(QStringLiteral("/org/freedesktop"), kMock, QStringLiteral("AddEthernetDevice"),
                   {QStringLiteral("eth0"), QStringLiteral("eth0"), 100})
                  .arguments()
                  .value(0)
                  .toString();
    services_ = std::make_unique<LinuxConnectionServices>(options());
  }

  void TearDown() override {
    // The services go while the mock still runs, so that their destruction does not meet a
    // NetworkManager that has vanished.
    services_.reset();
    mock_.terminate();
    mock_.waitForFinished();
    // The name has to be free before the next test: otherwise its SetUp could see the old
    // registration and go on before the new mock is up.
    waitForName(false);
  }

  // Two seconds bound the wait for an activation, and the route table path that does not exist
  // keeps the machine's own routes out of the results.
  static LinuxConnectionOptions options() {
    LinuxConnectionOptions o;
    o.activationDeadline = 2s;
    o.routeTable = "/nonexistent/route";
    return o;
  }

  // Polls every 50 ms, for at most 15 s, until the presence of the name equals registered; false
  // means the time ran out.
  bool waitForName(bool registered) {
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
      if (PrivateSystemBus::control->interface()->isServiceRegistered(kNm).value() == registered) {
        return true;
      }
      QThread::msleep(50);
    }
    return false;
  }

  // Blocks until the reply is there. An error reply is recorded as a test failure with the
  // method's name but still returned; callers that then read value(0) get an empty value rather
  // than a crash.
  static QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                           const QList<QVariant>& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(kNm, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = PrivateSystemBus::control->call(message);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << method.toStdString() << ": " << reply.errorMessage().toStdString();
    return reply;
  }

  // Everything goes into the profile's "connection" section. Thus Low in the autodial test becomes
  // {id: Low, type: 802-3-ethernet, autoconnect-priority: 1}. The id and type arguments win over
  // the same keys in extra.
  static QString addProfile(const QString& id, const QString& type, QVariantMap extra = {}) {
    extra.insert(QStringLiteral("id"), id);
    extra.insert(QStringLiteral("type"), type);
    Settings settings{{QStringLiteral("connection"), extra}};
    return call(kNmPath + QStringLiteral("/Settings"), kNm + QStringLiteral(".Settings"),
                QStringLiteral("AddConnection"), {QVariant::fromValue(settings)})
        .arguments()
        .value(0)
        .value<QDBusObjectPath>()
        .path();
  }

  // Properties.Get wraps its result in a D-Bus variant, hence the second unwrapping step after
  // value(0).
  static QVariant managerProperty(const QString& name) {
    return call(kNmPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {kNm, name})
        .arguments()
        .value(0)
        .value<QDBusVariant>()
        .variant();
  }

  // Ids of NetworkManager's active connections.
  static QStringList activeIds() {
    QList<QDBusObjectPath> paths;
    // Qt leaves an array of object paths inside a variant undecoded, as a QDBusArgument, so it is
    // streamed into the list here.
    managerProperty(QStringLiteral("ActiveConnections")).value<QDBusArgument>() >> paths;
    QStringList ids;
    for (const QDBusObjectPath& path : paths) {
      ids << call(path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("Get"),
                  {QString(kNm + QStringLiteral(".Connection.Active")), QStringLiteral("Id")})
                 .arguments()
                 .value(0)
                 .value<QDBusVariant>()
                 .variant()
                 .toString();
    }
    return ids;
  }

  static void setGlobalState(std::uint32_t state) {
    call(QStringLiteral("/org/freedesktop"), kMock, QStringLiteral("SetGlobalConnectionState"),
         {state});
  }

  // Dials id and makes the resulting connection the primary one.
  void dialAsPrimary(const std::string& id) {
    std::int32_t connection = 0;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(services_->InternetDial(0, id, 1, &connection, 0), 0U);
    QList<QDBusObjectPath> paths;
    managerProperty(QStringLiteral("ActiveConnections")).value<QDBusArgument>() >> paths;
    ASSERT_FALSE(paths.isEmpty());
    // PrimaryConnection is set by hand, to the last path in the list, taken as the newest.
    // AddProperty expects a variant, so the object path is wrapped in a QDBusVariant first.
    call(kNmPath, kMock, QStringLiteral("AddProperty"),
         {kNm, QStringLiteral("PrimaryConnection"),
          QVariant::fromValue(QDBusVariant(QVariant::fromValue(paths.constLast())))});
  }

  QProcess mock_;
  QString device_;
  std::unique_ptr<LinuxConnectionServices> services_;
};

TEST_F(NetworkManagerServicesTest, ConnectedWhenNetworkManagerReportsGlobalOrSiteConnectivity) {
  // The boundary lies between 50 and 60. With no profile and no primary connection, the flags stay
  // the same in all five rows.
  const std::array<std::pair<std::uint32_t, bool>, 5> states{
      {{70, true}, {60, true}, {50, false}, {20, false}, {10, false}}};
  for (const auto& [state, connected] : states) {
    setGlobalState(state);
    std::uint32_t flags = 0;
    EXPECT_EQ(services_->InternetGetConnectedState(&flags, 0), connected) << state;
    // Being offline is an answer, not a failure, so the last error stays 0 even when the call
    // returns false.
    EXPECT_EQ(services_->GetLastError(), 0U);
    EXPECT_EQ(flags, kInternetRasInstalled) << state;
  }
}

TEST_F(NetworkManagerServicesTest, ProfilesMakeTheConnectionConfigured) {
  addProfile(QStringLiteral("Office"), QStringLiteral("802-3-ethernet"));
  std::uint32_t flags = 0;
  // The leading 'x' proves that the call writes the buffer: left alone, it would still read "x"
  // instead of the empty name expected without a primary connection.
  std::array<char, 256> name{'x', '\0'};
  EXPECT_TRUE(services_->InternetGetConnectedStateEx(&flags, name.data(), 256, 0));
  EXPECT_EQ(flags, kInternetRasInstalled | kInternetConnectionConfigured);
  EXPECT_STREQ(name.data(), "");
}

struct PrimaryCase {
  const char* type;
  // The bit added to the two flags that every case expects; 0 means that the type adds neither LAN
  // nor modem.
  std::uint32_t flag;
};

class PrimaryConnectionTest : public NetworkManagerServicesTest,
                              public ::testing::WithParamInterface<PrimaryCase> {};

TEST_P(PrimaryConnectionTest, FlagsAndNameComeFromThePrimaryConnection) {
  addProfile(QStringLiteral("Uplink"), QString::fromLatin1(GetParam().type));
  dialAsPrimary("Uplink");
  std::uint32_t flags = 0;
  std::array<char, 256> name{};
  EXPECT_TRUE(services_->InternetGetConnectedStateEx(&flags, name.data(), 256, 0));
  EXPECT_EQ(flags, kInternetRasInstalled | kInternetConnectionConfigured | GetParam().flag);
  EXPECT_STREQ(name.data(), "Uplink");
  // Four bytes hold three characters and the terminator, so "Uplink" is cut to "Upl" and never
  // runs past the buffer.
  std::array<char, 4> shortName{};
  services_->InternetGetConnectedStateEx(&flags, shortName.data(), 4, 0);
  EXPECT_STREQ(shortName.data(), "Upl");
}

INSTANTIATE_TEST_SUITE_P(Types, PrimaryConnectionTest,
                         ::testing::Values(PrimaryCase{"802-3-ethernet", kInternetConnectionLan},
                                           PrimaryCase{"802-11-wireless", kInternetConnectionLan},
                                           PrimaryCase{"gsm", kInternetConnectionModem},
                                           PrimaryCase{"pppoe", kInternetConnectionModem},
                                           PrimaryCase{"vpn", 0}));

TEST_F(NetworkManagerServicesTest, DialActivatesTheNamedProfileAndHangUpDeactivatesIt) {
  // Home is added first, so a dial that ignored the name and took the first profile would be
  // noticed.
  addProfile(QStringLiteral("Home"), QStringLiteral("802-3-ethernet"));
  addProfile(QStringLiteral("Office"), QStringLiteral("802-3-ethernet"));
  std::int32_t connection = 0;
  EXPECT_EQ(services_->InternetDial(0, "Office", 1, &connection, 0), 0U);
  EXPECT_EQ(services_->GetLastError(), 0U);
  EXPECT_NE(connection, 0);
  EXPECT_EQ(activeIds(), QStringList{QStringLiteral("Office")});

  EXPECT_EQ(services_->InternetHangUp(connection, 0), 0U);
  EXPECT_TRUE(activeIds().isEmpty());
  // The first hang-up used the handle up, so the same number is no longer valid.
  EXPECT_EQ(services_->InternetHangUp(connection, 0), kErrorInvalidHandle);
}

TEST_F(NetworkManagerServicesTest, DialOfAMissingEntryFailsWith623) {
  addProfile(QStringLiteral("Office"), QStringLiteral("802-3-ethernet"));
  // An unknown name, a name in the wrong case and an empty one: matching is case-sensitive, and an
  // empty entry does not stand for some default profile.
  for (const std::string entry : {"Elsewhere", "office", ""}) {
    std::int32_t connection = 0;
    EXPECT_EQ(services_->InternetDial(0, entry, 1, &connection, 0), kErrorCannotFindPhonebookEntry)
        << entry;
    EXPECT_EQ(services_->GetLastError(), kErrorCannotFindPhonebookEntry);
    EXPECT_EQ(connection, 0);
  }
  EXPECT_TRUE(activeIds().isEmpty());
}

TEST_F(NetworkManagerServicesTest, ActivationThatFailsGivesTheDeviceError) {
  addProfile(QStringLiteral("Office"), QStringLiteral("802-3-ethernet"));
  // Make NetworkManager end every activation in the deactivated state.
  call(kNmPath, kMock, QStringLiteral("AddMethod"),
       {kNm, QStringLiteral("ActivateConnection"), QStringLiteral("ooo"), QStringLiteral("o"),
        QStringLiteral("ret = dbus.ObjectPath(self.AddActiveConnection([], args[0], '/', "
                       "'failed', 4))")});
  std::int32_t connection = 0;
  // ActivateConnection itself succeeds and returns a path; the error comes from the state of the
  // new active connection.
  EXPECT_EQ(services_->InternetDial(0, "Office", 1, &connection, 0), kErrorFromDevice);
  EXPECT_EQ(connection, 0);
}

TEST_F(NetworkManagerServicesTest, AutodialActivatesTheBestAutoConnectProfileOnlyWhenOffline) {
  // Manual has the highest priority, 50, but is ruled out by autoconnect being false. Of the other
  // two, which leave autoconnect unset and still count as automatic, High wins with 5 against 1.
  addProfile(
      QStringLiteral("Manual"), QStringLiteral("802-3-ethernet"),
      {{QStringLiteral("autoconnect"), false}, {QStringLiteral("autoconnect-priority"), 50}});
  addProfile(QStringLiteral("Low"), QStringLiteral("802-3-ethernet"),
             {{QStringLiteral("autoconnect-priority"), 1}});
  addProfile(QStringLiteral("High"), QStringLiteral("802-11-wireless"),
             {{QStringLiteral("autoconnect-priority"), 5}});

  EXPECT_TRUE(services_->InternetAutodial(kInternetAutodialForceOnline, 0));
  EXPECT_TRUE(activeIds().isEmpty()) << "connected already: nothing to dial";

  // The mock starts out connected, so it has to be taken offline before autodial does anything.
  setGlobalState(20);
  EXPECT_TRUE(services_->InternetAutodial(kInternetAutodialForceOnline, 0));
  EXPECT_EQ(activeIds(), QStringList{QStringLiteral("High")});
  // No handle is passed: the services themselves remember what autodial opened.
  EXPECT_TRUE(services_->InternetAutodialHangup(0));
  EXPECT_TRUE(activeIds().isEmpty());
}

TEST_F(NetworkManagerServicesTest, AutodialWithNoProfileFails) {
  // Offline first, because a connected machine makes autodial succeed without needing a profile.
  setGlobalState(20);
  EXPECT_FALSE(services_->InternetAutodial(kInternetAutodialForceOnline, 0));
  EXPECT_EQ(services_->GetLastError(), kErrorCannotFindPhonebookEntry);
}

}  // namespace
}  // namespace brisklet::platform::qt
