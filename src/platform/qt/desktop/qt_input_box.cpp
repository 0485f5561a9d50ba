/*
 * Asks for one line of text in a modal dialog over the active window, turning UTF-8 strings into
 * QString and the answer back again.
 */
#include "platform/qt/desktop/qt_input_box.h"

#include <QApplication>
#include <QInputDialog>

namespace brisklet::platform::qt {

std::string QtInputBox::Ask(const std::string& prompt, const std::string& title,
                            const std::string& defaultAnswer) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title.empty() ? QStringLiteral("brisklet") : QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(defaultAnswer));
  // Closing the dialog with Escape counts as a cancel too.
  if (dialog.exec() != QDialog::Accepted) {
    return {};
  }
  return dialog.textValue().toStdString();
}

}  // namespace brisklet::platform::qt
