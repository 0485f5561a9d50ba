#include "platform/qt/browser/site_pages.h"

#include <QByteArray>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

#include "platform/qt/browser/site_request_interceptor.h"
#include "platform/qt/browser/site_scheme_handler.h"
#include "platform/qt/controls/palette_follower.h"

namespace brisklet::platform::qt {
namespace {

// The scheme the site's pages are served under: an address of the site with this in place of
// "https" is what the browser then shows. A plain constant, as ServeSitePagesAt may run before
// the dynamic initialisers of this file have.
constexpr char kSiteScheme[] = "brisklet";

QString& siteHost() {
  static QString host;
  return host;
}

}  // namespace

void ServeSitePagesAt(const std::string& siteAddress) {
  siteHost() = QUrl(QString::fromStdString(siteAddress)).host();
  if (QWebEngineUrlScheme::schemeByName(kSiteScheme).name().isEmpty()) {
    QWebEngineUrlScheme scheme(kSiteScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so a page of the site is no "mixed content" next to https; no access to local
    // files and no scripts of the site are needed.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
  }
}

void InstallSitePages(QWebEngineProfile& profile) {
  if (siteHost().isEmpty()) return;
  profile.installUrlSchemeHandler(kSiteScheme, new SiteSchemeHandler(&profile));
  profile.setUrlRequestInterceptor(
      new SiteRequestInterceptor(siteHost(), QString::fromLatin1(kSiteScheme), &profile));
}

void ReloadSitePagesOnPaletteChange(QWebEngineView& view) {
  new PaletteFollower(&view, [&view] {
    // Past the engine's cache, which would keep the stylesheet with the old colours.
    if (view.url().scheme() == QLatin1String(kSiteScheme)) {
      view.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    }
  });
}

}  // namespace brisklet::platform::qt
