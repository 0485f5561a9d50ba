/*
 * Shows a text in a modal box and returns once the user has closed it.
 */
#include "platform/qt/desktop/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace brisklet::platform::qt {

void QtMessageBox::Show(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("brisklet"), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Otherwise Qt would guess, and text resembling HTML would show as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace brisklet::platform::qt
