/*
 * Opens the generator window on LinuxConnectionServices while the route table, the probe server or
 * the system bus is arranged to fail, then checks that the window is usable and which connection
 * calls it made. RecordingConnection sits between the window and the services and keeps the calls,
 * their errors and the time spent. One suite varies the routes and the probe server; the other
 * varies the bus, played by HungBus or SilentNetworkManager. In both, the faulty surroundings must
 * stand before the services are made, and the window must go before the recorder and the services
 * it calls.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "expected_instructions.h"
#include "generator_window_fixture.h"
#include "platform/connection_services.h"
#include "platform/qt/network/connection_messages.h"
#include "platform/qt/network/linux_connection_services.h"

// Start-up of the generator window on the real Linux connection services, with the machine's
// network taken away in the ways a laptop loses it: no NetworkManager on the bus, no default
// route, a probe server that takes the connection and never answers.
namespace brisklet::windows::generator {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Passes every call to the real services and notes each one with its outcome.
class RecordingConnection : public platform::ConnectionServices {
 public:
  // Keeps only a reference, so the real services must outlive the recorder.
  explicit RecordingConnection(platform::ConnectionServices& real) : real_(real) {}

  // One entry for each noted call, the name and then its outcome, such as "InternetOpen ok"; the
  // tests compare whole lists of these.
  std::vector<std::string> calls;

  bool InternetGetConnectedState(std::uint32_t* flags, std::uint32_t reserved) override {
    return note("InternetGetConnectedState", real_.InternetGetConnectedState(flags, reserved));
  }
  bool InternetGetConnectedStateEx(std::uint32_t* flags, char* name, std::uint32_t length,
                                   std::uint32_t reserved) override {
    return note("InternetGetConnectedStateEx",
                real_.InternetGetConnectedStateEx(flags, name, length, reserved));
  }
  platform::InternetHandle InternetOpen(const std::string& agent, std::uint32_t accessType,
                                        const std::string& proxy, const std::string& bypass,
                                        std::uint32_t flags) override {
    const platform::InternetHandle session =
        real_.InternetOpen(agent, accessType, proxy, bypass, flags);
    // A handle of 0 counts as failure here, whereas for InternetDial and InternetHangUp a code of
    // 0 counts as success.
    note("InternetOpen", session != 0);
    return session;
  }
  platform::InternetHandle InternetOpenUrl(platform::InternetHandle session, const std::string& url,
                                           const std::string& headers, std::uint32_t length,
                                           std::uint32_t flags, std::uintptr_t context) override {
    const platform::InternetHandle request =
        real_.InternetOpenUrl(session, url, headers, length, flags, context);
    note("InternetOpenUrl", request != 0);
    return request;
  }
  bool InternetCloseHandle(platform::InternetHandle handle) override {
    return note("InternetCloseHandle", real_.InternetCloseHandle(handle));
  }
  bool InternetSetOption(platform::InternetHandle handle, std::uint32_t option,
                         const platform::InternetConnectedInfo& value) override {
    return note("InternetSetOption", real_.InternetSetOption(handle, option, value));
  }
  bool InternetGoOnline(const std::string& url, std::int32_t parent,
                        std::uint32_t reserved) override {
    return note("InternetGoOnline", real_.InternetGoOnline(url, parent, reserved));
  }
  std::uint32_t InternetDial(std::int32_t parent, const std::string& entry, std::uint32_t flags,
                             std::int32_t* connection, std::uint32_t reserved) override {
    const std::uint32_t code = real_.InternetDial(parent, entry, flags, connection, reserved);
    note("InternetDial", code == 0);
    return code;
  }
  std::uint32_t InternetHangUp(std::int32_t connection, std::uint32_t reserved) override {
    const std::uint32_t code = real_.InternetHangUp(connection, reserved);
    note("InternetHangUp", code == 0);
    return code;
  }
  bool InternetAutodial(std::uint32_t flags, std::int32_t parent) override {
    return note("InternetAutodial", real_.InternetAutodial(flags, parent));
  }
  bool InternetAutodialHangup(std::uint32_t reserved) override {
    return note("InternetAutodialHangup", real_.InternetAutodialHangup(reserved));
  }
  // Passed on without a note, as are the time budget and FormatMessage, so the expected call lists
  // hold only network operations.
  std::uint32_t GetLastError() const override { return real_.GetLastError(); }
  void BeginTimeBudget(std::chrono::milliseconds budget) override {
    // Started before the real budget begins and read after it has ended, so the measured time
    // covers the whole span, including whatever those two calls take.
    budgetTimer_.start();
    real_.BeginTimeBudget(budget);
  }
  void EndTimeBudget() override {
    real_.EndTimeBudget();
    budgetSpent = std::chrono::milliseconds(budgetTimer_.elapsed());
  }

  // How long the calls under the last time budget took together; -1 before any budget ended.
  std::chrono::milliseconds budgetSpent{-1};
  std::uint32_t FormatMessage(std::uint32_t flags, platform::MessageSource source, std::uint32_t id,
                              std::uint32_t language, char* buffer, std::uint32_t size) override {
    return real_.FormatMessage(flags, source, id, language, buffer, size);
  }

  // The outcome of the last call of that name with the error the services gave for it.
  std::uint32_t lastErrorAfter(const std::string& call) const {
    // Searches from the newest call backwards. The blank added to the name keeps "InternetOpen"
    // from matching "InternetOpenUrl". The distance to rend() turns back into an index: with five
    // calls, the newest gives 5 - 0 - 1 = 4.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->starts_with(call + " ")) return errors_[calls.rend() - it - 1];
    }
    // No such call was made; a value other than 0 keeps that from passing for a call that left no
    // error.
    return 0xFFFFFFFF;
  }

 private:
  // The real call has already run when its result arrives here, and its error is read at once,
  // before another call can replace it. Both vectors grow together, so equal indexes belong to the
  // same call. The outcome is handed back for the wrappers that return it directly.
  bool note(const std::string& call, bool succeeded) {
    calls.push_back(call + (succeeded ? " ok" : " failed"));
    errors_.push_back(real_.GetLastError());
    return succeeded;
  }

  platform::ConnectionServices& real_;
  std::vector<std::uint32_t> errors_;
  QElapsedTimer budgetTimer_;
};

// A peer on 127.0.0.1 that accepts every connection and never says a word.
class SilentServer {
 public:
  // The handler runs from the event loop of the test's thread, so accepted() counts only
  // connections that loop has delivered. The loop inside it empties the queue, as one signal may
  // stand for several pending connections.
  SilentServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) held_.emplace_back(socket);
    });
    // Without a port argument the system picks a free one, which url() reads back.
    server_.listen(QHostAddress::LocalHost);
  }
  std::string url() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/generate_204";
  }
  std::size_t accepted() const { return held_.size(); }

 private:
  QTcpServer server_;
  // Holding the sockets keeps the connections open; closing one would end the client's wait early.
  // Declared after server_, they are destroyed first and leave their parent's child list, so
  // nothing is deleted twice.
  std::vector<std::unique_ptr<QTcpSocket>> held_;
};

// A loopback port nobody listens on.
std::string refusedUrl() {
  // Listening once makes the system name a free port; after close() a connection to it is refused
  // at once instead of timing out.
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const auto port = server.serverPort();
  server.close();
  return "http://127.0.0.1:" + std::to_string(port) + "/generate_204";
}

// The tables follow the layout of Linux's /proc/net/route, with numbers in hexadecimal.
constexpr const char* kRouteTitles =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Destination and mask of zero match every address, which makes this the default route; flags 0003
// mean up and through a gateway.
constexpr const char* kDefaultRoute =
    "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kLocalRouteOnly =
    "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";

enum class Probe { Silent, Refused };

// A probeError of 0 says that start-up never gets as far as a probe request, and it switches off
// the test's checks on the probe and the dial.
struct NetworkFault {
  std::string name;
  std::string routes;
  Probe probe;
  // What start-up asks of the services, in order.
  std::vector<std::string> calls;
  // The error the probe request ends with, when start-up makes one.
  std::uint32_t probeError;
};

class StartUpNetworkFaults : public GeneratorWindowTest,
                             public ::testing::WithParamInterface<NetworkFault> {
 protected:
  void SetUp() override {
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before the services are made.
    std::ofstream(routeTable()) << kRouteTitles << GetParam().routes;
    platform::qt::LinuxConnectionOptions options;
    options.routeTable = routeTable();
    // Short, so that the silent server's wait stays short; start-up must wait it out all the same.
    options.requestDeadline = 300ms;
    options.activationDeadline = 300ms;
    // No NetworkManager: a system bus at an address where nothing listens.
    options.systemBusAddress = "unix:path=/nonexistent/brisklet-system-bus";
    real = std::make_unique<platform::qt::LinuxConnectionServices>(options);
    recorder = std::make_unique<RecordingConnection>(*real);
  }

  // The window belongs to the base fixture and would outlive the members below, so it is closed
  // here while the recorder and the services still exist.
  void TearDown() override { window.reset(); }

  std::string routeTable() const { return folder.filePath(QStringLiteral("route")).toStdString(); }

  void startUp(const std::string& probeAddress) {
    // Only the connection is real, behind the recorder; every other service is the fixture's own.
    const platform::Services withRealConnection{forms,     messageBox, inputBox, clipboard,
                                                popupMenu, screen,     app,      automation,
                                                tooltips,  *recorder};
    window = std::make_unique<PopupGenerator>(withRealConnection, probeAddress);
    window->Show();
  }

  QTemporaryDir folder;
  std::unique_ptr<platform::qt::LinuxConnectionServices> real;
  std::unique_ptr<RecordingConnection> recorder;
};

TEST_P(StartUpNetworkFaults, WindowOpensLoadedAndNothingIsDialled) {
  const NetworkFault& fault = GetParam();
  // Made before start-up and kept until the test ends, so that a probe meets silence and not a
  // closed port.
  SilentServer silent;
  startUp(fault.probe == Probe::Silent ? silent.url() : refusedUrl());

  // Start-up returned: the window is loaded and answers as on any day.
  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
  EXPECT_EQ(checkBox("chkHints").Value(), 1);
  // Compares order and number too, so an extra retry or a missing close fails.
  EXPECT_THAT(recorder->calls, ElementsAreArray(fault.calls));
  if (fault.probeError != 0) {
    EXPECT_EQ(recorder->lastErrorAfter("InternetOpenUrl"), fault.probeError);
    // The dial fails for lack of a bus, not because of the probe server, so its error is the same
    // in both probe cases.
    EXPECT_EQ(recorder->lastErrorAfter("InternetDial"), platform::qt::kErrorNoConnectionManager);
  }
  // The rows without a default route also name the silent server but never contact it, so the
  // count is checked only when a probe is expected.
  if (fault.probe == Probe::Silent && fault.probeError != 0) {
    EXPECT_EQ(silent.accepted(), 1u) << "the probe reached the silent server";
  }
  EXPECT_THAT(messageBox.texts, IsEmpty()) << "a lost network is no reason to bother the user";
  EXPECT_TRUE(automation.created.size() == 1u) << "the demonstration browser was made";

  pressGenerate();
  EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
}

// Without a default route the first question already fails, and start-up opens no session and
// dials nothing.
const std::vector<std::string> kNoRouteCalls = {"InternetGetConnectedState failed"};
// A failed probe leads to one attempt to dial, and the session is closed even though that fails as
// well.
const std::vector<std::string> kProbeFailsCalls = {"InternetGetConnectedState ok",
                                                   "InternetOpen ok", "InternetOpenUrl failed",
                                                   "InternetDial failed", "InternetCloseHandle ok"};

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpNetworkFaults,
    ::testing::Values(NetworkFault{"NoRouteAndNoNetworkManager", kLocalRouteOnly, Probe::Silent,
                                   kNoRouteCalls, 0},
                      NetworkFault{"NoRoutesAtAll", "", Probe::Silent, kNoRouteCalls, 0},
                      NetworkFault{"ProbeServerNeverAnswers", kDefaultRoute, Probe::Silent,
                                   kProbeFailsCalls, platform::qt::kErrorInternetTimeout},
                      NetworkFault{"ProbeServerRefuses", kDefaultRoute, Probe::Refused,
                                   kProbeFailsCalls, platform::qt::kErrorInternetCannotConnect}),
    [](const auto& testInfo) { return testInfo.param.name; });

// A system bus that takes every connection and never answers, or answers one byte at a time,
// as a hung dbus-daemon does, or that answers the first client's authentication and Hello (the
// services' check of the bus) and never says another word.
class HungBus {
 public:
  // TheFirstCheckOnly treats just the first connection specially; later ones are accepted and left
  // without an answer, as with Never.
  enum class Answers { Never, OneByteAtATime, TheFirstCheckOnly };

  HungBus(const QString& path, Answers answers) : answers_(answers) {
    // Bound and listening before the constructor returns, so a client can connect even if the
    // thread has not yet reached its first accept.
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to be shorter than sun_path, 108 bytes on Linux; the zeroed struct supplies the
    // terminating null.
    const QByteArray name = path.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), name.size());
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    address_ = "unix:path=" + name.toStdString();
    // Started last, because serve() uses the listener and the other members straight away.
    thread_ = std::thread([this] { serve(); });
  }
  // The thread is joined before any descriptor is closed, so it never polls or writes to a closed
  // one. It sees stop_ after its current poll, at most 200 ms, or after a running answerCheck().
  ~HungBus() {
    stop_ = true;
    thread_.join();
    for (const int fd : held_) ::close(fd);
    ::close(listener_);
  }
  const std::string& address() const { return address_; }

 private:
  // Reads from fd until what came holds what, or the client goes quiet for a second.
  static bool readUntil(int fd, std::string* came, const std::string& what, std::size_t after) {
    // Beyond the text itself, a number of further bytes may be demanded: for "BEGIN\r\n" with 16
    // more, the loop ends once 7 + 16 bytes have come from where the text starts.
    while (came->find(what) == std::string::npos ||
           came->size() < came->find(what) + what.size() + after) {
      pollfd entry{fd, POLLIN, 0};
      char buffer[256];
      // The second limits each gap, not the whole read. A timeout, an error and a closed
      // connection all end in false.
      if (::poll(&entry, 1, 1000) <= 0) return false;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      came->append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  // Answers the authentication and, after BEGIN, the Hello's header with a method return.
  static void answerCheck(int fd) {
    static constexpr char kAnswer[] = "OK 0123456789abcdef0123456789abcdef\r\n";
    std::string came;
    // The same buffer serves both reads, so bytes that arrive together with the first line still
    // count for the second.
    if (!readUntil(fd, &came, "\r\n", 0)) return;
    ::send(fd, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
    // Sixteen bytes are the fixed part of a D-Bus message header, so the return is not sent before
    // the client's first message has begun.
    if (!readUntil(fd, &came, "BEGIN\r\n", 16)) return;
    // The four set bytes say little-endian, method return, no reply expected and protocol version
    // 1; the other twelve are zero.
    const char methodReturn[16] = {'l', 2, 1, 1};
    ::send(fd, methodReturn, sizeof methodReturn, MSG_NOSIGNAL);
  }

  void serve() {
    static constexpr char kAnswer[] = "OK 0123456789abcdef0123456789abcdef\r\n";
    // One position for all clients: a client that connects after ten bytes have gone out receives
    // the eleventh first.
    std::size_t sent = 0;
    bool checked = false;
    while (!stop_) {
      pollfd entry{listener_, POLLIN, 0};
      // The timeout also sets the pace of the single bytes: the 37 characters of the answer take
      // about seven seconds when no new client cuts a wait short.
      if (::poll(&entry, 1, 200) > 0) {
        held_.push_back(::accept(listener_, nullptr, nullptr));
        // exchange() returns the old value and sets the flag in one step, so the branch is taken
        // for the first connection alone.
        if (answers_ == Answers::TheFirstCheckOnly && !std::exchange(checked, true)) {
          answerCheck(held_.back());
        }
      }
      // The + 1 leaves out the string's terminating null, which is not part of the protocol line.
      if (answers_ == Answers::OneByteAtATime && sent + 1 < sizeof kAnswer) {
        for (const int fd : held_) ::send(fd, kAnswer + sent, 1, MSG_NOSIGNAL);
        // Stands still while nobody is connected, so the first client gets the answer from its
        // beginning.
        sent += held_.empty() ? 0 : 1;
      }
    }
  }

  Answers answers_;
  int listener_;
  std::string address_;
  // Filled by the thread alone and read by the destructor after the join, so it needs no lock. The
  // connections stay open until then, and clients see a hang, not a disconnect.
  std::vector<int> held_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A bus of the test's own with silent_network_manager.py on it, which lists profiles and never
// answers GetSettings.
class SilentNetworkManager {
 public:
  explicit SilentNetworkManager(const QString& folder) {
    // With --nofork the daemon stays the child that QProcess can kill, and with --print-address=1
    // it writes its address to standard output, which is also the sign that it is up.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1"),
                   QStringLiteral("--address=unix:path=") + folder + QStringLiteral("/bus")});
    // Leaves control_ empty, so up() answers false and SetUp() fails with its message.
    if (!daemon_.waitForReadyRead(10000)) return;
    address_ = daemon_.readLine().trimmed().toStdString();
    control_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
        QString::fromStdString(address_), QStringLiteral("silent-network-manager-control")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process alone; the test's own environment is changed later, in SetUp().
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromStdString(address_));
    mock_.setProcessEnvironment(environment);
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(BRISKLET_SILENT_NETWORK_MANAGER), QStringLiteral("70"),
                 QString::number(kProfiles)});
    // A started process is not yet a registered service, so the bus is asked every 50 ms for up to
    // 15 seconds. When the time runs out the constructor still returns, and up() tells the
    // difference.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() &&
           !control_->interface()
                ->isServiceRegistered(QStringLiteral("org.freedesktop.NetworkManager"))
                .value()) {
      QThread::msleep(50);
    }
  }
  ~SilentNetworkManager() {
    // The last copy of the connection goes before its name is disconnected, and both happen while
    // the daemon still runs. The mock is then killed before the bus it sits on.
    control_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("silent-network-manager-control"));
    for (QProcess* process : {&mock_, &daemon_}) {
      process->kill();
      process->waitForFinished();
    }
  }

  bool up() const {
    return control_ && control_->interface()
                           ->isServiceRegistered(QStringLiteral("org.freedesktop.NetworkManager"))
                           .value();
  }
  const std::string& address() const { return address_; }

  // How often each profile was asked for its settings.
  std::map<QString, int> settingsRead() const {
    // The mock itself keeps the record and returns one path per GetSettings call, repeats
    // included: the paths a, b, a become a = 2 and b = 1.
    const QDBusMessage reply = control_->call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/"),
        QStringLiteral("org.brisklet.Test"), QStringLiteral("GetSettingsCalls")));
    std::map<QString, int> reads;
    for (const QString& path : reply.arguments().value(0).toStringList()) ++reads[path];
    return reads;
  }

  static constexpr int kProfiles = 30;

 private:
  QProcess daemon_;
  QProcess mock_;
  std::string address_;
  std::unique_ptr<QDBusConnection> control_;
};

// The first three are played by HungBus, the last by SilentNetworkManager.
enum class Bus {
  TakesAndNeverAnswers,
  AnswersOneByteAtATime,
  AnswersTheCheckThenFallsSilent,
  NetworkManagerNeverAnswersSettings
};

class StartUpBusFaults : public GeneratorWindowTest, public ::testing::WithParamInterface<Bus> {
 protected:
  void SetUp() override {
    // A default route is present, so start-up goes on to the probe and the dial, where the bus
    // comes in.
    std::ofstream(routeTable()) << kRouteTitles << kDefaultRoute;
    std::string address;
    if (GetParam() == Bus::NetworkManagerNeverAnswersSettings) {
      networkManager = std::make_unique<SilentNetworkManager>(folder.path());
      // A fatal failure in SetUp() skips the test body, so the body never meets a missing
      // recorder.
      ASSERT_TRUE(networkManager->up()) << "the silent NetworkManager did not come up";
      address = networkManager->address();
    } else {
      hungBus = std::make_unique<HungBus>(
          folder.filePath(QStringLiteral("system_bus_socket")),
          GetParam() == Bus::AnswersOneByteAtATime            ? HungBus::Answers::OneByteAtATime
          : GetParam() == Bus::AnswersTheCheckThenFallsSilent ? HungBus::Answers::TheFirstCheckOnly
                                                              : HungBus::Answers::Never);
      address = hungBus->address();
    }
    // The services find the system bus as every program does.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QByteArray::fromStdString(address));
    // Neither a bus address nor a deadline is set here: the address comes from the environment
    // variable above, and the test relies on the time budget to end the waiting.
    platform::qt::LinuxConnectionOptions options;
    options.routeTable = routeTable();
    real = std::make_unique<platform::qt::LinuxConnectionServices>(options);
    recorder = std::make_unique<RecordingConnection>(*real);
  }

  // Each object goes before the one it calls: window, recorder, services. The variable is removed
  // so that later tests are not sent to this bus; the fake buses themselves last until the fixture
  // is destroyed.
  void TearDown() override {
    window.reset();
    recorder.reset();
    real.reset();
    qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  }

  std::string routeTable() const { return folder.filePath(QStringLiteral("route")).toStdString(); }

  QTemporaryDir folder;
  std::unique_ptr<HungBus> hungBus;
  std::unique_ptr<SilentNetworkManager> networkManager;
  std::unique_ptr<platform::qt::LinuxConnectionServices> real;
  std::unique_ptr<RecordingConnection> recorder;
};

TEST_P(StartUpBusFaults, WindowOpensWithinTheProbesBudget) {
  const platform::Services withRealConnection{forms,  messageBox, inputBox,   clipboard, popupMenu,
                                              screen, app,        automation, tooltips,  *recorder};
  // A refused probe fails at once, so the time measured is spent mainly on the bus.
  window = std::make_unique<PopupGenerator>(withRealConnection, refusedUrl());
  window->Show();

  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
  // The probe finds the machine connected, the probe page unreachable, and dials in vain.
  EXPECT_THAT(recorder->calls, ElementsAreArray(kProbeFailsCalls));
  // The initial -1 would pass the upper bound below, so a budget that never ended has to fail here
  // first.
  ASSERT_GE(recorder->budgetSpent.count(), 0) << "the probe ran under a time budget";
  // A bound far above the budget, so that a loaded machine passes; without a budget the wait
  // is endless for a hung bus and a minute for thirty silent profiles.
  EXPECT_LT(recorder->budgetSpent, PopupGenerator::kProbeBudget + std::chrono::seconds(2));
  if (networkManager) {
    // Asked over the helper's own connection, which does not depend on the services that were just
    // left waiting.
    const auto reads = networkManager->settingsRead();
    EXPECT_FALSE(reads.empty()) << "the dial looked for its profile";
    // Fewer than thirty profiles may appear, as the budget can run out first, but asking one of
    // them twice would waste it on a profile already known to be silent.
    for (const auto& [path, count] : reads) EXPECT_EQ(count, 1) << path.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, StartUpBusFaults,
                         ::testing::Values(Bus::TakesAndNeverAnswers, Bus::AnswersOneByteAtATime,
                                           Bus::AnswersTheCheckThenFallsSilent,
                                           Bus::NetworkManagerNeverAnswersSettings),
                         [](const auto& testInfo) {
                           // Each name must be unique and made of letters, digits and underscores,
                           // as GoogleTest requires of parameter names.
                           switch (testInfo.param) {
                             case Bus::TakesAndNeverAnswers:
                               return "SystemBusTakesTheConnectionAndNeverAnswers";
                             case Bus::AnswersOneByteAtATime:
                               return "SystemBusAnswersOneByteAtATime";
                             case Bus::AnswersTheCheckThenFallsSilent:
                               return "SystemBusAnswersTheCheckThenFallsSilent";
                             case Bus::NetworkManagerNeverAnswersSettings:
                               return "NetworkManagerNeverAnswersGetSettingsOfThirtyProfiles";
                           }
                           return "";
                         });

}  // namespace
}  // namespace brisklet::windows::generator
