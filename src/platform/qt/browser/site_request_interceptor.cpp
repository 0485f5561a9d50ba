/*
 * Compares a request's scheme and host and redirects a match by swapping the scheme in a copy of
 * its address, which keeps path and query.
 */
#include "platform/qt/browser/site_request_interceptor.h"

#include <QUrl>
#include <utility>

namespace brisklet::platform::qt {

SiteRequestInterceptor::SiteRequestInterceptor(QString host, QString scheme, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), host_(std::move(host)), scheme_(std::move(scheme)) {}

void SiteRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
  QUrl url = info.requestUrl();
  const QString scheme = url.scheme();
  if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) return;
  if (url.host().compare(host_, Qt::CaseInsensitive) != 0) return;
  url.setScheme(scheme_);
  // Minus one removes the port, which the scheme's host-only syntax has no place for.
  url.setPort(-1);
  info.redirect(url);
}

}  // namespace brisklet::platform::qt
