#include "platform/qt/browser/off_the_record_profile.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1String>
#include <QList>
#include <QMessageLogContext>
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
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/qt/browser/site_pages.h"

// Qt's own setter of the context it shares with OpenGL users such as the web engine; exported
// by Qt GUI, which declares it in a private header only.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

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

// Whether an X server offers no OpenGL hardware, asked on a connection of its own before the
// application has one. Mesa drives a graphics card only through DRI3 or DRI2, and NVIDIA's own
// driver does without both but adds NV-GLX; a server with none of them (Xvfb, a remote display)
// leaves every client a software rasterizer. nullopt when there is no X server to ask.
std::optional<bool> x11WithoutGlHardware() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) {
    return std::nullopt;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return std::nullopt;
  }
  std::vector<xcb_query_extension_cookie_t> asked;
  for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
    asked.push_back(
        xcb_query_extension(connection, static_cast<std::uint16_t>(std::strlen(name)), name));
  }
  bool hardware = false;
  for (const xcb_query_extension_cookie_t& cookie : asked) {
    if (xcb_query_extension_reply_t* reply =
            xcb_query_extension_reply(connection, cookie, nullptr)) {
      hardware = hardware || reply->present != 0;
      std::free(reply);
    }
  }
  xcb_disconnect(connection);
  return !hardware;
}

// Decided before the application object was made (prepareWebEngineDrawing), if it was.
std::optional<bool> decidedAtStart;

QtMessageHandler messagesBefore = nullptr;

// The web engine warns that it finds no OpenGL when the program has chosen to load none; that
// is the program's choice, not a fault to tell the user of. Everything else goes on as before.
void dropNoOpenGlWarning(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type == QtWarningMsg &&
      message.trimmed() == QLatin1String("No suitable graphics backend found")) {
    return;
  }
  // Qt hands back its default handler when none was installed before.
  if (messagesBefore != nullptr) {
    messagesBefore(type, context, message);
  }
}

bool isSoftwareRasterizer(const QByteArray& renderer) {
  return renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
         renderer.contains("Software Rasterizer");
}

}  // namespace

void prepareWebEngineDrawing() {
  if (QCoreApplication::instance() != nullptr) {
    return;
  }
  decidedAtStart = x11WithoutGlHardware();
  if (decidedAtStart.value_or(false) && !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
    // Nothing would use OpenGL but to find it is a software rasterizer: leave the driver unloaded.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    messagesBefore = qInstallMessageHandler(dropNoOpenGlWarning);
  }
  if (QOpenGLContext::globalShareContext() == nullptr) {
    qt_gl_set_global_share_context(new QOpenGLContext);
  }
}

bool softwareDrawing() {
  static const bool software = [] {
    const bool chosen =
        decidedAtStart.has_value() ? *decidedAtStart : isSoftwareRasterizer(sharedRenderer());
    if (chosen) {
      QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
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
