#include "platform/qt/desktop/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/platform_error.h"

namespace brisklet::platform::qt {

void QtClipboard::SetText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
  // On X11 another client may hold the selection; then the text never reached the clipboard.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) {
    throw PlatformError(kErrClipboard, "Can't open Clipboard");
  }
}

}  // namespace brisklet::platform::qt
