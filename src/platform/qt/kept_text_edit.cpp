/*
 * Fills the clipboard or drag data with whatever the callback returns at that moment, instead of
 * text taken from the editor's document.
 */
#include "platform/qt/kept_text_edit.h"

#include <QMimeData>
#include <utility>

namespace brisklet::platform::qt {

KeptTextEdit::KeptTextEdit(std::function<QString()> keptSelection, QWidget* parent)
    : QPlainTextEdit(parent), keptSelection_(std::move(keptSelection)) {}

QMimeData* KeptTextEdit::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(keptSelection_());
  return data;
}

}  // namespace brisklet::platform::qt
