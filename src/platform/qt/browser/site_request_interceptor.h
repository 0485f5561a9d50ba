#pragma once

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

namespace brisklet::platform::qt {

// Turns every request for the site's host, over http or https, into the same address under the
// program's own scheme before the engine looks the host up. Other requests pass untouched.
class SiteRequestInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  SiteRequestInterceptor(QString host, QString scheme, QObject* parent);

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  QString host_;
  QString scheme_;
};

}  // namespace brisklet::platform::qt
