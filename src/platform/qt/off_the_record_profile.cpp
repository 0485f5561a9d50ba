#include "platform/qt/off_the_record_profile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QWebEngineProfile>

// Qt's own setter of the context it shares with OpenGL users such as the web engine; exported
// by Qt GUI, which declares it in a private header only.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace brisklet::platform::qt {
namespace {

// The renderer of the context that Qt shares with the web engine, or an empty text when there
// is no working OpenGL.
QByteArray sharedRenderer() {
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (shared != nullptr && !shared->isValid()) {
    // Put off at start-up (deferSharedOpenGl): made now.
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

bool isSoftwareRasterizer(const QByteArray& renderer) {
  return renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
         renderer.contains("Software Rasterizer");
}

}  // namespace

void deferSharedOpenGl() {
  if (QCoreApplication::instance() == nullptr && QOpenGLContext::globalShareContext() == nullptr) {
    qt_gl_set_global_share_context(new QOpenGLContext);
  }
}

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
