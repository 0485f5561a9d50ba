#include "platform/qt/off_the_record_profile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>

#include "platform/qt/site_pages.h"

namespace brisklet::platform::qt {

QWebEngineProfile* offTheRecordProfile() {
  static QPointer<QWebEngineProfile> profile;
  if (profile.isNull()) {
    profile = new QWebEngineProfile(QCoreApplication::instance());
    InstallSitePages(*profile);
  }
  return profile.data();
}

}  // namespace brisklet::platform::qt
