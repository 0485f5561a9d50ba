#include "platform/qt/off_the_record_profile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>

namespace brisklet::platform::qt {

QWebEngineProfile* offTheRecordProfile() {
  static QPointer<QWebEngineProfile> profile;
  if (profile.isNull()) {
    profile = new QWebEngineProfile(QCoreApplication::instance());
  }
  return profile.data();
}

}  // namespace brisklet::platform::qt
