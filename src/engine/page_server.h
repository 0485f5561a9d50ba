#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

namespace brisklet::engine {

// A small HTTP/1.0 server on 127.0.0.1 that serves HTML pages held in memory, by path (a path
// ending in ".js" is served as JavaScript). Every response closes its connection; an unknown
// path gets 404. Only GET is answered.
class PageServer {
 public:
  PageServer();
  // Port of the listening socket (0 when listening failed).
  quint16 port() const;
  void setPage(const QString& path, const QByteArray& html);
  void clearPages();
  // The Content-Security-Policy header of every response; empty: none.
  void setPolicy(const QByteArray& policy);

 private:
  void serve(QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, QByteArray> pages_;
  QByteArray policy_;
};

}  // namespace brisklet::engine
