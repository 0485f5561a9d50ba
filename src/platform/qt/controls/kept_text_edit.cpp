#include "platform/qt/controls/kept_text_edit.h"

#include <QMimeData>
#include <QTextCursor>
#include <utility>

namespace brisklet::platform::qt {

KeptTextEdit::KeptTextEdit(std::function<QString()> keptSelection,
                           std::function<QString(QString, qsizetype)> fitInsert, QWidget* parent)
    : QPlainTextEdit(parent),
      keptSelection_(std::move(keptSelection)),
      fitInsert_(std::move(fitInsert)) {}

QMimeData* KeptTextEdit::createMimeDataFromSelection() const {
  auto* mime = new QMimeData;
  mime->setText(keptSelection_());
  return mime;
}

bool KeptTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

// Qt's own insertion is never reached: with no program owning the X clipboard, Qt 6.4 hands it
// a source that it reads through a null pointer. The box holds plain text only, so the text is
// all there is to take.
void KeptTextEdit::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) {
    return;
  }
  const QTextCursor cursor = textCursor();
  const QString text = fitInsert_(source->text(), cursor.selectionEnd() - cursor.selectionStart());
  if (text.isEmpty()) {
    return;
  }
  insertPlainText(text);
  ensureCursorVisible();
}

}  // namespace brisklet::platform::qt
