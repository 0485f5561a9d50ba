#include "platform/qt/network/linux_connection_services.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/qt/base/window_handles.h"
#include "platform/qt/network/connection_messages.h"

// These tests run with the system bus pointed at a socket that does not exist, so every answer
// comes from the fallbacks; the peers are started here on 127.0.0.1.
namespace brisklet::platform::qt {
namespace {

using namespace std::chrono_literals;

// An HTTP peer on 127.0.0.1 that answers every request with status, or never answers at all.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(int status) : status_(status) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (status_ == 0) {
          silent_.emplace_back(socket);
          continue;
        }
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(status_) +
                        " Status\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
          socket->disconnectFromHost();
        });
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }

  std::string url() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/probe.htm";
  }

 private:
  int status_;
  QTcpServer server_;
  std::vector<std::unique_ptr<QTcpSocket>> silent_;
};

// A loopback port nobody listens on.
std::string refusedUrl() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const auto port = server.serverPort();
  server.close();
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

class LinuxConnectionServicesTest : public ::testing::Test {
 protected:
  LinuxConnectionServicesTest() {
    options.requestDeadline = 500ms;
    options.routeTable = routes.filePath(QStringLiteral("route")).toStdString();
    options.askGoOnline = [this](QWidget* parent, const std::string& url) {
      asked.emplace_back(parent, url);
      return answer;
    };
  }

  void writeRoutes(const std::string& rows) {
    std::ofstream(options.routeTable)
        << "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        << rows;
  }

  QTemporaryDir routes;
  LinuxConnectionOptions options;
  std::vector<std::pair<QWidget*, std::string>> asked;
  bool answer = true;
};

TEST_F(LinuxConnectionServicesTest, DefaultRouteMeansConnectedOverLanWithNoName) {
  writeRoutes(
      "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
      "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n");
  LinuxConnectionServices services(options);
  std::uint32_t flags = 0xFF;
  std::array<char, 256> name{'x', '\0'};
  EXPECT_TRUE(services.InternetGetConnectedStateEx(&flags, name.data(), 256, 0));
  EXPECT_EQ(flags, kInternetConnectionLan);
  EXPECT_STREQ(name.data(), "");
  EXPECT_TRUE(services.InternetGetConnectedState(nullptr, 0));
  EXPECT_EQ(services.GetLastError(), 0U);
}

TEST_F(LinuxConnectionServicesTest, NoDefaultRouteMeansNotConnectedWithoutAnError) {
  for (const std::string& rows :
       {std::string("eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"),
        std::string("eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"),
        std::string()}) {
    writeRoutes(rows);
    LinuxConnectionServices services(options);
    std::uint32_t flags = 0xFF;
    EXPECT_FALSE(services.InternetGetConnectedState(&flags, 0)) << rows;
    EXPECT_EQ(flags, 0U) << rows;
    EXPECT_EQ(services.GetLastError(), 0U);
  }
}

TEST_F(LinuxConnectionServicesTest, GlobalOfflineIsTheProgramsOwnStateAndShowsInTheFlags) {
  writeRoutes("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
  LinuxConnectionServices services(options);
  EXPECT_TRUE(services.InternetSetOption(
      0, kInternetOptionConnectedState, {kInternetStateDisconnectedByUser, kIsoForceDisconnected}));
  std::uint32_t flags = 0;
  EXPECT_TRUE(services.InternetGetConnectedState(&flags, 0));
  EXPECT_EQ(flags, kInternetConnectionLan | kInternetConnectionOffline);
  EXPECT_TRUE(
      services.InternetSetOption(0, kInternetOptionConnectedState, {kInternetStateConnected, 0}));
  services.InternetGetConnectedState(&flags, 0);
  EXPECT_EQ(flags, kInternetConnectionLan);
}

TEST_F(LinuxConnectionServicesTest, SetOptionRefusesOtherHandlesOptionsAndStates) {
  LinuxConnectionServices services(options);
  EXPECT_FALSE(services.InternetSetOption(8, kInternetOptionConnectedState, {1, 0}));
  EXPECT_EQ(services.GetLastError(), kErrorInternetIncorrectHandleType);
  EXPECT_FALSE(services.InternetSetOption(0, 51, {1, 0}));
  EXPECT_EQ(services.GetLastError(), kErrorInternetInvalidOption);
  EXPECT_FALSE(services.InternetSetOption(0, kInternetOptionConnectedState, {7, 0}));
  EXPECT_EQ(services.GetLastError(), kErrorInvalidParameter);
}

TEST_F(LinuxConnectionServicesTest, GoOnlineAsksOnlyWhenOfflineWithTheParentWindow) {
  LinuxConnectionServices services(options);
  EXPECT_TRUE(services.InternetGoOnline("http://example.org/", 0, 0));
  EXPECT_TRUE(asked.empty());

  QWidget window;
  const std::int32_t hwnd = handleFor(&window);
  services.InternetSetOption(0, kInternetOptionConnectedState,
                             {kInternetStateDisconnectedByUser, 1});
  answer = false;
  EXPECT_FALSE(services.InternetGoOnline("http://example.org/", hwnd, 0));
  EXPECT_EQ(services.GetLastError(), 0U);
  answer = true;
  EXPECT_TRUE(services.InternetGoOnline("http://example.org/", hwnd, 0));
  ASSERT_EQ(asked.size(), 2U);
  EXPECT_EQ(asked[1],
            std::make_pair(static_cast<QWidget*>(&window), std::string("http://example.org/")));
  EXPECT_TRUE(services.InternetGoOnline("http://example.org/", hwnd, 0));
  EXPECT_EQ(asked.size(), 2U);
}

TEST_F(LinuxConnectionServicesTest, WithoutNetworkManagerDialFailsWithTheDocumentedCode) {
  LinuxConnectionServices services(options);
  std::int32_t connection = 0;
  EXPECT_EQ(services.InternetDial(0, "Office", kInternetAutodialForceOnline, &connection, 0),
            kErrorNoConnectionManager);
  EXPECT_EQ(services.GetLastError(), kErrorNoConnectionManager);
  EXPECT_EQ(connection, 0);
  EXPECT_FALSE(services.InternetAutodial(kInternetAutodialForceOnline, 0));
  EXPECT_EQ(services.GetLastError(), kErrorNoConnectionManager);
  EXPECT_EQ(services.InternetHangUp(0, 0), kErrorInvalidHandle);
  EXPECT_TRUE(services.InternetAutodialHangup(0));
}

TEST_F(LinuxConnectionServicesTest, EveryCodeTheLayerProducesHasAText) {
  LinuxConnectionServices services(options);
  const std::array system{kErrorInvalidHandle,
                          kErrorInvalidParameter,
                          kErrorInsufficientBuffer,
                          kErrorMessageNotFound,
                          kErrorCannotFindPhonebookEntry,
                          kErrorFromDevice,
                          kErrorNoConnectionManager,
                          kErrorTimeout};
  const std::array library{kErrorInternetTimeout,
                           kErrorInternetInvalidUrl,
                           kErrorInternetUnrecognizedScheme,
                           kErrorInternetNameNotResolved,
                           kErrorInternetInvalidOption,
                           kErrorInternetIncorrectHandleType,
                           kErrorInternetCannotConnect,
                           kErrorInternetConnectionAborted,
                           kErrorInternetSecurityChannelError};
  const auto check = [&](std::uint32_t flags, MessageSource source, std::uint32_t code) {
    std::array<char, 257> buffer{};
    const std::uint32_t n = services.FormatMessage(flags, source, code, 0, buffer.data(), 256);
    const std::string text(buffer.data());
    EXPECT_GT(n, 2U) << code;
    EXPECT_EQ(text.size(), n) << code;
    EXPECT_TRUE(text.ends_with("\r\n")) << code;
    EXPECT_EQ(text.find("\r\n"), text.size() - 2) << code;
  };
  for (const std::uint32_t code : system) {
    check(0x12FF, MessageSource::System, code);
  }
  for (const std::uint32_t code : library) {
    check(kFormatMessageFromHModule, MessageSource::ConnectionLibrary, code);
  }
}

TEST_F(LinuxConnectionServicesTest, FormatMessageFailsForUnknownCodesSmallBuffersAndWrongFlags) {
  LinuxConnectionServices services(options);
  std::array<char, 257> buffer{};
  EXPECT_EQ(services.FormatMessage(0x12FF, MessageSource::System, 4242, 0, buffer.data(), 256), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorMessageNotFound);
  EXPECT_EQ(services.FormatMessage(0x12FF, MessageSource::System, 623, 0, buffer.data(), 10), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInsufficientBuffer);
  EXPECT_EQ(services.FormatMessage(kFormatMessageFromHModule, MessageSource::System, 623, 0,
                                   buffer.data(), 256),
            0U);
  EXPECT_EQ(services.GetLastError(), kErrorInvalidParameter);
}

struct ProbeCase {
  const char* name;
  int status;  // 0: the server never answers
};

class ProbeTest : public LinuxConnectionServicesTest,
                  public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, AnyAnswerFromTheServerGivesARequestHandle) {
  LocalHttpServer server(GetParam().status);
  LinuxConnectionServices services(options);
  const InternetHandle session = services.InternetOpen("", kInternetOpenTypePreconfig, "", "", 0);
  ASSERT_NE(session, 0U);
  const InternetHandle request = services.InternetOpenUrl(session, server.url(), "", 0, 0, 0);
  if (GetParam().status == 0) {
    EXPECT_EQ(request, 0U);
    EXPECT_EQ(services.GetLastError(), kErrorInternetTimeout);
  } else {
    EXPECT_NE(request, 0U);
    EXPECT_NE(request, session);
  }
  EXPECT_TRUE(services.InternetCloseHandle(session));
}

INSTANTIATE_TEST_SUITE_P(Server, ProbeTest,
                         ::testing::Values(ProbeCase{"Ok", 200}, ProbeCase{"NotFound", 404},
                                           ProbeCase{"ServerError", 500},
                                           ProbeCase{"NeverAnswers", 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LinuxConnectionServicesTest, RefusedConnectionGivesNoHandleAndCannotConnect) {
  LinuxConnectionServices services(options);
  const InternetHandle session = services.InternetOpen("", kInternetOpenTypeDirect, "", "", 0);
  EXPECT_EQ(services.InternetOpenUrl(session, refusedUrl(), "", 0, 0, 0), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInternetCannotConnect);
}

TEST_F(LinuxConnectionServicesTest, BadAddressesAndHandlesFailWithTheirCodes) {
  LinuxConnectionServices services(options);
  const InternetHandle session = services.InternetOpen("", kInternetOpenTypePreconfig, "", "", 0);
  EXPECT_EQ(services.InternetOpenUrl(session, "not an address", "", 0, 0, 0), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInternetInvalidUrl);
  EXPECT_EQ(services.InternetOpenUrl(session, "gopher://127.0.0.1/", "", 0, 0, 0), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInternetUnrecognizedScheme);
  EXPECT_EQ(services.InternetOpenUrl(session + 4000, "http://127.0.0.1/", "", 0, 0, 0), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInvalidHandle);
  EXPECT_EQ(services.InternetOpen("", kInternetOpenTypeProxy, "", "", 0), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInvalidParameter);
}

TEST_F(LinuxConnectionServicesTest, ClosingASessionClosesItsRequestsOnce) {
  LocalHttpServer server(200);
  LinuxConnectionServices services(options);
  const InternetHandle session =
      services.InternetOpen("brisklet", kInternetOpenTypeDirect, "", "", 0);
  const InternetHandle request = services.InternetOpenUrl(session, server.url(), "", 0, 0, 0);
  ASSERT_NE(request, 0U);
  EXPECT_EQ(services.InternetOpenUrl(request, server.url(), "", 0, 0, 0), 0U);
  EXPECT_EQ(services.GetLastError(), kErrorInternetIncorrectHandleType);
  EXPECT_TRUE(services.InternetCloseHandle(session));
  EXPECT_FALSE(services.InternetCloseHandle(request));
  EXPECT_FALSE(services.InternetCloseHandle(session));
  EXPECT_EQ(services.GetLastError(), kErrorInvalidHandle);
}

}  // namespace
}  // namespace brisklet::platform::qt
