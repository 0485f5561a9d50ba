#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSslSocket>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "generator/builtin_texts.h"
#include "platform/qt/browser/engine_drawing.h"
#include "platform/qt/browser/off_the_record_profile.h"
#include "platform/qt/browser/qt_automation.h"
#include "platform/qt/browser/site_pages.h"
#include "platform/qt/browser/web_engine_loader.h"
#include "platform/qt/desktop/qt_app_services.h"
#include "platform/qt/desktop/qt_check_runner.h"
#include "platform/qt/desktop/qt_clipboard.h"
#include "platform/qt/desktop/qt_input_box.h"
#include "platform/qt/desktop/qt_message_box.h"
#include "platform/qt/desktop/qt_popup_menu_service.h"
#include "platform/qt/desktop/qt_screen.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "platform/qt/forms/window_icon.h"
#include "platform/qt/network/bus_answers.h"
#include "platform/qt/network/linux_connection_services.h"
#include "platform/qt/network/session_bus.h"
#include "platform/qt/tips/qt_tooltip_windows.h"
#include "platform/services.h"
#include "windows/generator/about_text.h"
#include "windows/generator/popup_generator.h"

namespace {

// QApplication aborts when it cannot reach a display; tell the user instead. A platform chosen
// through QT_QPA_PLATFORM (offscreen, wayland, ...) is left to Qt.
bool displayAvailable() {
  const auto has = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return has("QT_QPA_PLATFORM") || has("DISPLAY") || has("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = brisklet::app::AnswerCommandLine(argc, argv)) return *answered;
  if (!displayAvailable()) {
    std::fputs("brisklet: a graphical display is needed (set DISPLAY or WAYLAND_DISPLAY).\n",
               stderr);
    return EXIT_FAILURE;
  }
  if (!brisklet::app::SandboxAllowsStart()) return EXIT_FAILURE;
  // Every bus the start waits on (the session bus's check, the accessibility bridge, the system
  // bus for NetworkManager) shares the start-up budget: whatever the buses do, together they
  // hold the window back by no more than that. Only their waits count, so a start slowed by
  // something else (a loaded machine) keeps the buses that answer.
  brisklet::platform::qt::BusWaitBudget busWaits(
      brisklet::windows::generator::PopupGenerator::kProbeBudget);
  brisklet::app::QuietenEngineLogs();
  brisklet::platform::qt::serveSitePagesOnceUp(std::string(brisklet::generator::kSiteAddress));
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The program keeps nothing on disk. Qt and the Mesa GL driver would otherwise each keep the
  // shaders the web engine's views compile in the user's cache folder.
  QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
  if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE")) {
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  }
  busWaits.spend(brisklet::platform::qt::chooseSessionBus);
  brisklet::platform::qt::prepareWebEngineDrawing();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brisklet"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(brisklet::windows::generator::ProgramVersion()));
  // Every window and message box of the program carries its icon, in every size.
  QApplication::setWindowIcon(
      brisklet::platform::qt::WindowIconFrom(QStringLiteral(":/brisklet/icon")));
  QGuiApplication::setDesktopFileName(QStringLiteral("example.brisklet.Brisklet"));
  busWaits.spend(brisklet::platform::qt::startAccessibilityBridge);

  // The start-up probe's HTTPS request loads the TLS library, which takes longer than anything
  // else the probe does; load it beside building the window, so the probe finds it there.
  const std::jthread tlsLoad([] { QSslSocket::supportsSsl(); });

  using namespace brisklet::platform::qt;
  QtFormFactory forms;
  QtMessageBox messageBox;
  QtInputBox inputBox;
  QtClipboard clipboard;
  QtPopupMenuService popupMenu;
  QtScreen screen;
  QtAppServices app;
  QtAutomation automation;
  QtTooltipWindows tooltips;
  LinuxConnectionServices connection(LinuxConnectionOptions{.systemBusConnectBy = busWaits.left()});
  // Declared before the window, so that it outlives the check window and waits for a cancelled
  // check to end its browsers.
  QtCheckRunner checkRunner(QtCheckRunner::FindBriskletGen());
  const brisklet::platform::Services services{forms,     messageBox, inputBox,   clipboard,
                                              popupMenu, screen,     app,        automation,
                                              tooltips,  connection, checkRunner};

  brisklet::windows::generator::PopupGenerator window(services);
  window.Show();
  return QApplication::exec();
}
