#include "platform/qt/network/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/network/bus_answers.h"

// Which session bus start-up names for the program, with a real dbus-daemon where one answers.
namespace brisklet::platform::qt {
namespace {

const std::string kNone = "unix:path=/dev/null/no-session-bus";

class SessionBusTest : public ::testing::Test {
 protected:
  void TearDown() override {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    if (daemon_.state() != QProcess::NotRunning) {
      daemon_.kill();
      daemon_.waitForFinished();
    }
    for (const int fd : silent_) ::close(fd);
  }

  // A dbus-daemon listening at path (of the given kind of unix address); its address.
  std::string startBus(const QString& path, const QString& kind = QStringLiteral("path")) {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1"),
                   QStringLiteral("--address=unix:") + kind + QLatin1Char('=') + path});
    EXPECT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon did not start";
    return daemon_.readLine().trimmed().toStdString();
  }

  // A socket at path that takes connections and never answers.
  std::string silentBus(const QString& path) {
    const int fd = silent_.emplace_back(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), name.size());
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(fd, 4);
    return "unix:path=" + name.toStdString();
  }

  static std::string chosen() {
    chooseSessionBus();
    return qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
  }

  QTemporaryDir runtime;
  QProcess daemon_;
  std::vector<int> silent_;
};

TEST_F(SessionBusTest, NamedBusThatAnswersIsKept) {
  const std::string address = startBus(runtime.filePath(QStringLiteral("elsewhere")));
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
  EXPECT_EQ(chosen(), address);
}

// As libdbus does, the first entry of a list that takes a connection counts.
TEST_F(SessionBusTest, AddressListIsTriedInOrderAbstractSocketsIncluded) {
  const std::string abstract = startBus(
      QStringLiteral("brisklet-session-bus-test-%1").arg(::getpid()), QStringLiteral("abstract"));
  const std::string list =
      "unix:path=" + runtime.filePath(QStringLiteral("none")).toStdString() + ";" + abstract;
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(list));
  EXPECT_EQ(chosen(), list);
}

TEST_F(SessionBusTest, WithoutANameTheUsersBusInTheRuntimeFolderIsTaken) {
  startBus(runtime.filePath(QStringLiteral("bus")));
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  EXPECT_EQ(chosen(), "unix:path=" + runtime.filePath(QStringLiteral("bus")).toStdString());
}

// Nothing is left to libdbus, which would launch a bus that outlives the program.
TEST_F(SessionBusTest, WithoutANameOrAUsersBusNoneIsNamed) {
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  EXPECT_EQ(chosen(), kNone);
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(chosen(), kNone);
}

// Qt would wait for such a bus without end while it builds the first window.
TEST_F(SessionBusTest, BusThatNeverAnswersIsReplacedByNone) {
  qputenv("DBUS_SESSION_BUS_ADDRESS",
          QByteArray::fromStdString(silentBus(runtime.filePath(QStringLiteral("silent")))));
  EXPECT_EQ(chosen(), kNone);
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  silentBus(runtime.filePath(QStringLiteral("bus")));
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  EXPECT_EQ(chosen(), kNone);
}

// The start-up budget is what the buses may cost, not a clock from the start: a start that is
// slow before it reaches the buses (a loaded machine) keeps a bus that answers, and a bus that
// never answers still spends the budget for every wait after it.
TEST_F(SessionBusTest, OnlyWaitsOnTheBusesSpendTheStartUpBudget) {
  const std::string address = startBus(runtime.filePath(QStringLiteral("elsewhere")));
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
  BusWaitBudget budget(std::chrono::milliseconds(300));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  budget.spend(chooseSessionBus);
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString(), address);
  EXPECT_FALSE(budget.left().hasExpired());

  qputenv("DBUS_SESSION_BUS_ADDRESS",
          QByteArray::fromStdString(silentBus(runtime.filePath(QStringLiteral("silent")))));
  budget.spend(chooseSessionBus);
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString(), kNone);
  EXPECT_TRUE(budget.left().hasExpired());
}

}  // namespace
}  // namespace brisklet::platform::qt
