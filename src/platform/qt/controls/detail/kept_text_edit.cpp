#include "platform/qt/controls/detail/kept_text_edit.h"

#include <QKeyEvent>
#include <QList>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace brisklet::platform::qt {
namespace {

constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

// Where a piece that starts at from, in a line that runs on to end beyond kPieceLength from it,
// is to end: after a space or tab in the last quarter of kPieceLength, where a line would wrap
// anyway, else at kPieceLength; never inside a character of two units or a cluster of
// characters drawn as one.
qsizetype pieceEnd(const QString& text, qsizetype from, qsizetype end) {
  const qsizetype limit = from + KeptTextEdit::kPieceLength;
  qsizetype cut = limit;
  for (qsizetype at = limit; at > limit - KeptTextEdit::kPieceLength / 4; --at) {
    if (text[at - 1] == u' ' || text[at - 1] == u'\t') {
      cut = at;
      break;
    }
  }
  constexpr qsizetype kAround = 64;
  const qsizetype windowStart = std::max(from, cut - kAround);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme,
                                text.mid(windowStart, std::min(end, cut + kAround) - windowStart));
  graphemes.setPosition(cut - windowStart);
  if (!graphemes.isAtBoundary() && graphemes.toPreviousBoundary() > 0) {
    return windowStart + graphemes.position();
  }
  if (text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate()) {
    --cut;
  }
  return cut;
}

// The positions of text where a piece of a long line starts.
QList<qsizetype> pieceStarts(const QString& text) {
  QList<qsizetype> starts;
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !KeptTextEdit::breaksLine(text[i])) {
      continue;
    }
    for (qsizetype from = lineStart; i - from > KeptTextEdit::kPieceLength;) {
      from = pieceEnd(text, from, i);
      starts.append(from);
    }
    lineStart = i + 1;
  }
  return starts;
}

}  // namespace

bool KeptTextEdit::breaksLine(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
         c == QChar(0xFDD1);
}

KeptTextEdit::KeptTextEdit(std::function<QString()> keptSelection,
                           std::function<QString(QString, qsizetype)> fitInsert,
                           std::function<bool(int)> lineBreakAt, QWidget* parent)
    : QPlainTextEdit(parent),
      keptSelection_(std::move(keptSelection)),
      fitInsert_(std::move(fitInsert)),
      lineBreakAt_(std::move(lineBreakAt)) {
  pieceFormat_.setProperty(kContinuesLine, true);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int /*added*/) {
            if (removed > 0 && !ownEdit_) {
              removedAt_ = position;
            }
          });
}

void KeptTextEdit::keepBreakBeforeEdit() {
  const int position = std::exchange(removedAt_, -1);
  if (!pieced_ || position < 0) {
    return;
  }
  const QTextBlock block = document()->findBlock(position);
  if (!block.isValid() || block.position() != position) {
    return;
  }
  bool continues = false;
  if (position > 0) {
    // The break before the block was not touched: where it stands in text(), counting the
    // pieces before it only, the kept text tells what it was.
    int pieceBreaks = 0;
    for (QTextBlock before = document()->begin().next();
         before.isValid() && before.position() < position; before = before.next()) {
      pieceBreaks += continuesLine(before) ? 1 : 0;
    }
    continues = !lineBreakAt_(position - 1 - pieceBreaks);
  }
  if (continuesLine(block) == continues) {
    return;
  }
  const QSignalBlocker quiet(this);
  QTextCursor cursor(block);
  cursor.joinPreviousEditBlock();
  cursor.setBlockFormat(continues ? pieceFormat_ : QTextBlockFormat());
  cursor.endEditBlock();
  removedAt_ = -1;
}

void KeptTextEdit::showText(const QString& text) {
  const QList<qsizetype> starts = pieceStarts(text);
  pieced_ = !starts.isEmpty();
  if (!pieced_) {
    setPlainText(text);
    removedAt_ = -1;
    return;
  }
  // The breaks go in as line feeds, and the blocks after them are then marked; a break's place
  // in the document is its place in the string less the CR LFs before it, each one block break.
  QString broken;
  broken.reserve(text.size() + starts.size());
  QList<int> marked;
  qsizetype from = 0;
  qsizetype crLfs = 0;
  const QStringView whole(text);
  for (const qsizetype start : starts) {
    const QStringView part = whole.mid(from, start - from);
    crLfs += part.count(QStringLiteral("\r\n"));
    broken += part;
    marked.append(static_cast<int>(broken.size() - crLfs + 1));
    broken += u'\n';
    from = start;
  }
  broken += whole.mid(from);
  setPlainText(broken);
  document()->setUndoRedoEnabled(false);
  QTextCursor cursor(document());
  cursor.beginEditBlock();  // the layout hears of the marks once
  for (const int position : marked) {
    cursor.setPosition(position);
    cursor.setBlockFormat(pieceFormat_);
  }
  cursor.endEditBlock();
  document()->setUndoRedoEnabled(true);
  removedAt_ = -1;
}

bool KeptTextEdit::continuesLine(const QTextBlock& block) const {
  if (!block.isValid()) {
    return false;
  }
  const int index = block.blockFormatIndex();
  if (index == pieceFormatIndex_) {
    return true;
  }
  if (!block.blockFormat().hasProperty(kContinuesLine)) {
    return false;
  }
  pieceFormatIndex_ = index;
  return true;
}

QString KeptTextEdit::text() const {
  QString raw = document()->toRawText();
  if (!pieced_) {
    return raw;
  }
  QString joined;
  joined.reserve(raw.size());
  const QStringView whole(raw);
  qsizetype from = 0;
  for (QTextBlock block = document()->begin().next(); block.isValid(); block = block.next()) {
    if (continuesLine(block)) {
      const qsizetype pieceBreak = block.position() - 1;
      joined += whole.mid(from, pieceBreak - from);
      from = pieceBreak + 1;
    }
  }
  joined += whole.mid(from);
  return joined;
}

qsizetype KeptTextEdit::textLength() const {
  qsizetype length = document()->characterCount() - 1;
  if (pieced_) {
    for (QTextBlock block = document()->begin().next(); block.isValid(); block = block.next()) {
      length -= continuesLine(block) ? 1 : 0;
    }
  }
  return length;
}

int KeptTextEdit::textPosition(int documentPosition) const {
  if (!pieced_) {
    return documentPosition;
  }
  int breaks = 0;
  for (QTextBlock block = document()->begin().next();
       block.isValid() && block.position() <= documentPosition; block = block.next()) {
    breaks += continuesLine(block) ? 1 : 0;
  }
  return documentPosition - breaks;
}

int KeptTextEdit::documentPosition(int textPosition) const {
  if (!pieced_) {
    return textPosition;
  }
  int breaks = 0;
  for (QTextBlock block = document()->begin().next(); block.isValid(); block = block.next()) {
    const int through = breaks + (continuesLine(block) ? 1 : 0);
    if (block.position() - through > textPosition) {
      break;
    }
    breaks = through;
  }
  return textPosition + breaks;
}

void KeptTextEdit::keyPressEvent(QKeyEvent* event) {
  if (!pieced_ || isReadOnly()) {
    QPlainTextEdit::keyPressEvent(event);
    cutGrownBlock();
    return;
  }
  QTextCursor cursor = textCursor();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool atPieceStart = cursor.atBlockStart() && continuesLine(cursor.block());
  const bool atPieceEnd = cursor.atBlockEnd() && continuesLine(cursor.block().next());
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!shift) {
        if (atPieceStart && !cursor.hasSelection()) {
          // The break before the piece becomes a line break.
          const QScopedValueRollback<bool> own(ownEdit_, true);
          cursor.setBlockFormat(QTextBlockFormat());
        } else {
          // Qt would give the new block the format of the one it splits, a piece's too.
          cursor.beginEditBlock();
          cursor.removeSelectedText();
          cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
          cursor.endEditBlock();
        }
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
      }
      break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
      const bool back = event->key() == Qt::Key_Backspace;
      const QTextBlock beyond = back ? cursor.block().previous() : cursor.block().next();
      if (cursor.hasSelection() || !beyond.isValid() ||
          !(back ? cursor.atBlockStart() : cursor.atBlockEnd())) {
        break;
      }
      if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (back ? atPieceStart : atPieceEnd) {
          // A word's deletion starts on the other side of the break.
          cursor.movePosition(back ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
          setTextCursor(cursor);
        }
        break;
      }
      // Qt is not handed the key inside the edit, as it would act on the layout of the blocks
      // before the merge.
      const QScopedValueRollback<bool> own(ownEdit_, true);
      cursor.beginEditBlock();
      deleteAcrossBreak(cursor, back);
      cursor.endEditBlock();
      setTextCursor(cursor);
      ensureCursorVisible();
      event->accept();
      cutGrownBlock();
      return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
      if ((shift || !cursor.hasSelection()) &&
          (event->key() == Qt::Key_Left ? atPieceStart : atPieceEnd)) {
        cursor.movePosition(event->key() == Qt::Key_Left ? QTextCursor::PreviousCharacter
                                                         : QTextCursor::NextCharacter,
                            shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(cursor);
      }
      break;
    default:
      break;
  }
  QPlainTextEdit::keyPressEvent(event);
  cutGrownBlock();
}

void KeptTextEdit::deleteAcrossBreak(QTextCursor& cursor, bool back) {
  for (;;) {
    const QTextBlock first = back ? cursor.block().previous() : cursor.block();
    const QTextBlock second = back ? cursor.block() : cursor.block().next();
    if (!first.isValid() || !second.isValid()) {
      return;  // nothing before the start, or after the end
    }
    const bool pieceBreak = continuesLine(second);
    // The joined block starts where the first did, with the break before it; Qt keeps the
    // format of the second when the first is empty.
    const QTextBlockFormat format = first.blockFormat();
    if (back) {
      cursor.deletePreviousChar();
    } else {
      cursor.deleteChar();
    }
    if (cursor.blockFormat() != format) {
      cursor.setBlockFormat(format);
    }
    if (!pieceBreak) {
      return;  // the line break was the character
    }
    // A break between pieces is no character: the one beside it goes, or, where the piece on
    // that side was empty, the one beyond the next break.
    if (!(back ? cursor.atBlockStart() : cursor.atBlockEnd())) {
      if (back) {
        cursor.deletePreviousChar();
      } else {
        cursor.deleteChar();
      }
      return;
    }
  }
}

void KeptTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  QPlainTextEdit::inputMethodEvent(event);
  if (event->preeditString().isEmpty()) {  // a composition is shown in the block's layout
    cutGrownBlock();
  }
}

void KeptTextEdit::cutGrownBlock() {
  const QTextBlock block = textCursor().block();
  if (block.length() - 1 <= 2 * kPieceLength) {
    return;
  }
  const QList<qsizetype> starts = pieceStarts(block.text());
  const int blockStart = block.position();
  QTextCursor cursor(document());
  cursor.joinPreviousEditBlock();
  // From the end, so that the places of the cuts still to come stay where they were.
  for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
    cursor.setPosition(blockStart + static_cast<int>(*start));
    cursor.insertBlock(pieceFormat_, cursor.charFormat());
  }
  cursor.endEditBlock();
  pieced_ = true;
}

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
  QTextCursor cursor = textCursor();
  const QString text = fitInsert_(
      source->text(), textPosition(cursor.selectionEnd()) - textPosition(cursor.selectionStart()));
  if (text.isEmpty()) {
    return;
  }
  if (!pieced_ && pieceStarts(text).isEmpty()) {
    insertPlainText(text);
  } else {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertInPieces(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
  }
  cutGrownBlock();
  ensureCursorVisible();
}

void KeptTextEdit::insertInPieces(QTextCursor& cursor, const QString& text) {
  pieced_ = true;
  const QList<qsizetype> starts = pieceStarts(text);
  auto nextStart = starts.begin();
  const QTextCharFormat characters = cursor.charFormat();
  qsizetype from = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool pieceStart = nextStart != starts.end() && *nextStart == i;
    if (i < text.size() && !pieceStart && !KeptTextEdit::breaksLine(text[i])) {
      continue;
    }
    if (i > from) {
      cursor.insertText(text.mid(from, i - from), characters);
    }
    if (i == text.size()) {
      break;
    }
    if (pieceStart) {
      // A piece starts with a character of the line, not a break.
      cursor.insertBlock(pieceFormat_, characters);
      ++nextStart;
      from = i;
      continue;
    }
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      ++i;
    }
    cursor.insertBlock(QTextBlockFormat(), characters);
    from = i + 1;
  }
}

}  // namespace brisklet::platform::qt
