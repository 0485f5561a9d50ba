#include <gmock/gmock.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/connection_services.h"
#include "platform/qt/network/linux_connection_services.h"

// What start-up's connection probe tells the server: the request line, the host, and the
// library's own user agent. No cookie, no referrer, nothing that tells this user or this
// machine apart from another.
namespace brisklet::platform::qt {
namespace {

using namespace std::chrono_literals;
using ::testing::IsSubsetOf;
using ::testing::Not;

// An HTTP peer on 127.0.0.1 that keeps the head of every request and answers each with
// 204 and a cookie, as a tracking server would.
class RecordingServer {
 public:
  RecordingServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          buffer_ += socket->readAll();
          const qsizetype end = buffer_.indexOf("\r\n\r\n");
          if (end < 0) return;
          heads.push_back(buffer_.left(end).toStdString());
          buffer_.clear();
          socket->write(
              "HTTP/1.1 204 No Content\r\nSet-Cookie: visitor=4711; Path=/; Max-Age=86400\r\n"
              "Content-Length: 0\r\nConnection: close\r\n\r\n");
          socket->disconnectFromHost();
        });
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }

  std::string url() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/generate_204";
  }

  std::vector<std::string> heads;

 private:
  QTcpServer server_;
  QByteArray buffer_;
};

struct Request {
  std::string line;
  std::map<std::string, std::string> headers;  // names in lower case
};

Request parse(const std::string& head) {
  Request request;
  std::size_t at = head.find("\r\n");
  request.line = head.substr(0, at);
  while (at != std::string::npos) {
    const std::size_t start = at + 2;
    at = head.find("\r\n", start);
    const std::string field = head.substr(start, at == std::string::npos ? at : at - start);
    const std::size_t colon = field.find(':');
    std::string name = field.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    request.headers[name] = field.substr(field.find_first_not_of(' ', colon + 1));
  }
  return request;
}

std::vector<std::string> names(const Request& request) {
  std::vector<std::string> all;
  for (const auto& [name, value] : request.headers) all.push_back(name);
  return all;
}

// Start-up's probe, call for call.
bool probe(ConnectionServices& net, const std::string& url) {
  const InternetHandle session = net.InternetOpen("", kInternetOpenTypePreconfig, "", "", 0);
  if (session == 0) return false;
  const InternetHandle request = net.InternetOpenUrl(session, url, "", 0, 0, 0);
  net.InternetCloseHandle(session);
  return request != 0;
}

TEST(ProbeRequest, CarriesNoCookieReferrerOrIdentifyingHeaderEvenAfterASetCookie) {
  LinuxConnectionOptions options;
  options.requestDeadline = 5s;
  options.systemBusAddress = "unix:path=/nonexistent/brisklet-bus";
  LinuxConnectionServices net(options);
  RecordingServer server;
  // A second start-up in the same program, after the server tried to set a cookie.
  ASSERT_TRUE(probe(net, server.url()));
  ASSERT_TRUE(probe(net, server.url()));
  ASSERT_EQ(server.heads.size(), 2u);

  const std::vector<std::string> allowed = {"host", "connection", "accept-encoding",
                                            "accept-language", "user-agent"};
  for (const std::string& head : server.heads) {
    const Request request = parse(head);
    EXPECT_EQ(request.line, "GET /generate_204 HTTP/1.1");
    EXPECT_THAT(names(request), IsSubsetOf(allowed)) << head;
    EXPECT_FALSE(request.headers.contains("cookie")) << head;
    EXPECT_FALSE(request.headers.contains("referer")) << head;
    // Qt's own user agent, the same for every program built on it.
    EXPECT_EQ(request.headers.at("user-agent"), "Mozilla/5.0") << head;
    // The test runs in a German locale (see CMakeLists.txt): the probe must not tell.
    if (request.headers.contains("accept-language")) {
      EXPECT_THAT(request.headers.at("accept-language"), Not(::testing::HasSubstr("de"))) << head;
    }
  }
}

}  // namespace
}  // namespace brisklet::platform::qt
