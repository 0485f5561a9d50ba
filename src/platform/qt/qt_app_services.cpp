#include "platform/qt/qt_app_services.h"

#include <QApplication>
#include <QWidget>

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
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

std::int32_t QtAppServices::InstanceHandle() const {
  return static_cast<std::int32_t>(QCoreApplication::applicationPid());
}

bool QtAppServices::IsEnding() { return ending; }

}  // namespace brisklet::platform::qt
