/*
 * Answers GET requests on a loopback port from pages held in memory, with one response per
 * connection. The constructor starts listening and ties each new socket's readyRead to serve,
 * which returns early until a request line is there, then looks the path up, writes the answer and
 * closes. Pages and policy are read when a request is answered, so a change made through the
 * setters shows in later answers only.
 */
#include "engine/page_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace brisklet::engine {

namespace {

// Requests are a line and a few headers; anything larger is not one of ours.
constexpr qsizetype kMaxRequestBytes = 16 * 1024;

QByteArray response(const QByteArray& status, const QByteArray& body,
                    const QByteArray& type = "text/html", const QByteArray& policy = {}) {
  // The header brings its own line end, so an empty policy adds nothing; a stray blank line here
  // would end the headers early.
  const QByteArray policyHeader =
      policy.isEmpty() ? QByteArray() : "Content-Security-Policy: " + policy + "\r\n";
  return "HTTP/1.0 " + status + "\r\nContent-Type: " + type +
         "; charset=utf-8\r\nCache-Control: no-store\r\n" + policyHeader +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

}  // namespace

PageServer::PageServer() {
  // Port 0 lets the system choose a free port, which port() then reports.
  server_.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

quint16 PageServer::port() const { return server_.serverPort(); }

void PageServer::setPage(const QString& path, const QByteArray& html) { pages_.insert(path, html); }

void PageServer::clearPages() { pages_.clear(); }

void PageServer::setPolicy(const QByteArray& policy) { policy_ = policy; }

void PageServer::serve(QTcpSocket* socket) {
  if (socket->property("answered").toBool()) return;
  // Returning leaves the bytes in the socket's buffer, so the next readyRead sees the line whole.
  if (!socket->canReadLine() && socket->bytesAvailable() < kMaxRequestBytes) return;
  socket->setProperty("answered", true);
  const QList<QByteArray> requestLine = socket->readLine(kMaxRequestBytes).trimmed().split(' ');
  QByteArray answer;
  if (requestLine.size() < 2 || requestLine[0] != "GET") {
    answer = response("405 Method Not Allowed", {});
  } else {
    QString path = QString::fromLatin1(requestLine[1]);
    // Drops the query before the lookup: "/a.html?x=1" finds the page stored as "/a.html".
    path = path.left(path.indexOf(QLatin1Char('?')) < 0 ? path.size()
                                                        : path.indexOf(QLatin1Char('?')));
    const auto page = pages_.constFind(path);
    answer = page == pages_.constEnd()
                 ? response("404 Not Found", "<html><body>not found</body></html>")
                 : response("200 OK", *page,
                            path.endsWith(QLatin1String(".js")) ? "text/javascript" : "text/html",
                            policy_);
  }
  socket->write(answer);
  // Closes only once the pending answer has been written out.
  socket->disconnectFromHost();
}

}  // namespace brisklet::engine
