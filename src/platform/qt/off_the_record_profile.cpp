#include "platform/qt/off_the_record_profile.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/qt/site_pages.h"

namespace brisklet::platform::qt {
namespace {

QPointer<QWebEngineProfile>& profileSlot() {
  static QPointer<QWebEngineProfile> profile;
  return profile;
}

QList<QPointer<QWebEnginePage>>& pages() {
  static QList<QPointer<QWebEnginePage>> made;
  return made;
}

// When the event loop has ended, while Qt still works: the application object deletes its
// children, the profile among them, only much later.
void releasePages() {
  for (const QPointer<QWebEnginePage>& page : std::as_const(pages())) {
    if (page.isNull()) continue;
    if (auto* view = qobject_cast<QWebEngineView*>(page->parent())) {
      delete view;
    } else {
      delete page.data();
    }
  }
  pages().clear();
}

}  // namespace

QWebEngineProfile* offTheRecordProfile() {
  QPointer<QWebEngineProfile>& profile = profileSlot();
  if (profile.isNull()) {
    profile = new QWebEngineProfile(QCoreApplication::instance());
    InstallSitePages(*profile);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, profile,
                     &releasePages);
  }
  return profile.data();
}

QWebEnginePage* newOffTheRecordPage(QWebEngineView* view) {
  auto* page = new QWebEnginePage(offTheRecordProfile(), view);
  pages().removeIf([](const QPointer<QWebEnginePage>& made) { return made.isNull(); });
  pages().append(page);
  return page;
}

}  // namespace brisklet::platform::qt
