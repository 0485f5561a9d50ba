#include "platform/qt/browser/off_the_record_profile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <optional>

#include "platform/qt/browser/site_pages.h"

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

// The renderer of the context that Qt shares with the web engine, or an empty text when there
// is no working OpenGL.
QByteArray sharedRenderer() {
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (shared != nullptr && !shared->isValid()) {
    // Put off at start-up (prepareWebEngineDrawing): made now.
    shared->setScreen(QGuiApplication::primaryScreen());
    shared->setFormat(QSurfaceFormat::defaultFormat());
    shared->create();
  }
  if (shared == nullptr || !shared->isValid()) {
    return {};
  }
  QOffscreenSurface surface;
  surface.setFormat(shared->format());
  surface.create();
  if (!surface.isValid() || !shared->makeCurrent(&surface)) {
    return {};
  }
  const auto* name = reinterpret_cast<const char*>(shared->functions()->glGetString(GL_RENDERER));
  QByteArray renderer(name != nullptr ? name : "");
  shared->doneCurrent();
  return renderer;
}

// Decided before the application object was made, when the engine came up (setDrawingDecided).
std::optional<bool> decidedBeforeStart;

bool isSoftwareRasterizer(const QByteArray& renderer) {
  return renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
         renderer.contains("Software Rasterizer");
}

}  // namespace

void setDrawingDecided(std::optional<bool> software) { decidedBeforeStart = software; }

bool softwareDrawing() {
  static const bool software = [] {
    const bool chosen = decidedBeforeStart.has_value() ? *decidedBeforeStart
                                                       : isSoftwareRasterizer(sharedRenderer());
    // The engine's own start-up routine asks for OpenGL when it is loaded with the program; it
    // is loaded later here, so the choice is made for it.
    QQuickWindow::setGraphicsApi(chosen ? QSGRendererInterface::Software
                                        : QSGRendererInterface::OpenGLRhi);
    return chosen;
  }();
  return software;
}

QWebEngineProfile* offTheRecordProfile() {
  QPointer<QWebEngineProfile>& profile = profileSlot();
  if (profile.isNull()) {
    softwareDrawing();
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
