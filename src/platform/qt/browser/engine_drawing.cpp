#include "platform/qt/browser/engine_drawing.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1String>
#include <QMessageLogContext>
#include <QOpenGLContext>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

// Qt's own setter of the context it shares with OpenGL users such as the web engine; exported
// by Qt GUI, which declares it in a private header only.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace brisklet::platform::qt {
namespace {

// Whether an X server offers no OpenGL hardware, asked on a connection of its own before the
// application has one. Mesa drives a graphics card only through DRI3 or DRI2, and NVIDIA's own
// driver does without both but adds NV-GLX; a server with none of them (Xvfb, a remote display)
// leaves every client a software rasterizer. nullopt when there is no X server to ask.
std::optional<bool> x11WithoutGlHardware() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) {
    return std::nullopt;
  }
  // Kept open until the process ends. Were it the server's only client, closing it would make
  // the server reset, and the application's own connection, made a moment later, could come
  // during the reset and fail: the program would end before its window showed.
  static xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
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
  return !hardware;
}

// Whether a Wayland compositor offers clients no buffers in graphics memory, asked on a
// connection of its own before the application has one. Mesa's EGL draws on the graphics card
// only through the compositor's wl_drm or linux-dmabuf; a compositor with neither (a headless
// one, pixman-rendered, or a remote session) leaves every client a software rasterizer, which
// costs the start its load all the same. nullopt when the platform is not Wayland or there is
// no compositor to ask.
std::optional<bool> waylandWithoutGlHardware() {
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("wayland")) {
    return std::nullopt;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return std::nullopt;
  }
  bool hardware = false;
  static const wl_registry_listener listener = {
      [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
        if (std::strcmp(interface, "wl_drm") == 0 ||
            std::strcmp(interface, "zwp_linux_dmabuf_v1") == 0) {
          *static_cast<bool*>(data) = true;
        }
      },
      [](void*, wl_registry*, std::uint32_t) {}};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &hardware);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered ? std::optional<bool>(!hardware) : std::nullopt;
}

// Decided before the application object was made, if it was.
std::optional<bool>& decidedAtStart() {
  static std::optional<bool> decided;
  return decided;
}

QtMessageHandler messagesBefore = nullptr;

// The web engine warns that it finds no OpenGL when the program has chosen to load none, and
// Qt's Wayland plugin that it loads no client buffer integration; that is the program's choice,
// not a fault to tell the user of. Everything else goes on as before.
void dropNoOpenGlWarning(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type == QtWarningMsg &&
      (message.trimmed() == QLatin1String("No suitable graphics backend found") ||
       (context.category != nullptr && std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
        (message.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         message.startsWith(QLatin1String("Available client buffer integrations")))))) {
    return;
  }
  // Qt hands back its default handler when none was installed before.
  if (messagesBefore != nullptr) {
    messagesBefore(type, context, message);
  }
}

}  // namespace

void prepareWebEngineDrawing() {
  if (QCoreApplication::instance() != nullptr) {
    return;
  }
  if (const std::optional<bool> wayland = waylandWithoutGlHardware()) {
    decidedAtStart() = wayland;
    if (*wayland && !qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) {
      // The same on Wayland: Qt knows no integration by this name and loads no EGL.
      qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
      messagesBefore = qInstallMessageHandler(dropNoOpenGlWarning);
    }
  } else {
    decidedAtStart() = x11WithoutGlHardware();
    if (decidedAtStart().value_or(false) && !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
      // Nothing would use OpenGL but to find it is a software rasterizer: leave the driver
      // unloaded.
      qputenv("QT_XCB_GL_INTEGRATION", "none");
      messagesBefore = qInstallMessageHandler(dropNoOpenGlWarning);
    }
  }
  if (QOpenGLContext::globalShareContext() == nullptr) {
    qt_gl_set_global_share_context(new QOpenGLContext);
  }
}

std::optional<bool> softwareDrawingDecidedAtStart() { return decidedAtStart(); }

}  // namespace brisklet::platform::qt
