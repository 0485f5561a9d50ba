#include "platform/qt/desktop/qt_app_services.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "platform/qt/base/next_turn.h"

namespace brisklet::platform::qt {
namespace {

bool ending = false;

}  // namespace

void QtAppServices::End() {
  ending = true;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    window->hide();
  }
  QCoreApplication::exit(0);
  // When no event loop runs yet, exit() has nothing to leave: quit as soon as one starts.
  onNextTurn([] { QCoreApplication::quit(); });
}

std::int32_t QtAppServices::InstanceHandle() const {
  return static_cast<std::int32_t>(QCoreApplication::applicationPid());
}

bool QtAppServices::IsEnding() { return ending; }

bool QtAppServices::AnyWindowLeft() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    // As Qt counts windows for its own end on the last close: shown, of the program's own (no
    // owner), and not a tooltip, menu or other helper window (those do not quit on close).
    return window->isVisible() && window->parentWidget() == nullptr &&
           window->testAttribute(Qt::WA_QuitOnClose);
  });
}

void QtAppServices::EndIfNoWindowLeft() {
  // Qt ends the program when the user closes its last window, but a window that the program
  // itself hides or deletes is not counted. Checked once the event loop runs, so that a window
  // shown in the same handler counts, and so that a check made before the loop starts is not
  // lost. quit(), as Qt's own end, leaves the application's event loop only, and only while it
  // runs: a loop of a menu or dialog (or a test's) is not ended.
  onNextTurn([] {
    if (QGuiApplication::quitOnLastWindowClosed() && !AnyWindowLeft()) {
      QCoreApplication::quit();
    }
  });
}

}  // namespace brisklet::platform::qt
