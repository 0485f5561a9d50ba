#include "platform/qt/off_the_record_profile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineProfile>

namespace brisklet::platform::qt {
namespace {

// The renderer of the context that Qt shares with the web engine, or an empty text when there
// is no working OpenGL.
QByteArray sharedRenderer() {
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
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

bool isSoftwareRasterizer(const QByteArray& renderer) {
  return renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
         renderer.contains("Software Rasterizer");
}

}  // namespace

bool softwareDrawing() {
  static const bool software = [] {
    const bool chosen = isSoftwareRasterizer(sharedRenderer());
    if (chosen) {
      QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    return chosen;
  }();
  return software;
}

QWebEngineProfile* offTheRecordProfile() {
  static QPointer<QWebEngineProfile> profile;
  if (profile.isNull()) {
    softwareDrawing();
    profile = new QWebEngineProfile(QCoreApplication::instance());
  }
  return profile.data();
}

}  // namespace brisklet::platform::qt
