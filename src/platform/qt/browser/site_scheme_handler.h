#pragma once

#include <QWebEngineUrlSchemeHandler>

namespace brisklet::platform::qt {

// Answers requests under the program's own scheme from the pages bundled in the executable
// (resources under :/brisklet/site/). Stylesheets get the colours of the application's palette
// and pages the program's version, filled in at each request, so the pages look like the
// desktop's light or dark theme. Anything else is "not found".
class SiteSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  explicit SiteSchemeHandler(QObject* parent);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

  // The body served for a path ("/scripts.htm"), and its MIME type; an empty type when the
  // site has no such page.
  static QByteArray Page(const QString& path, QByteArray& mimeType);
};

}  // namespace brisklet::platform::qt
