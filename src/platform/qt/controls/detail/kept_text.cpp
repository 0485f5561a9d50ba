/*
 * Holds a text with its selection and converts positions for an editor that may show each CR LF as
 * one character. A write by code resets the selection and the length userLimit builds on. A user's
 * edit replaces the text alone, so selectShown must follow takeEdit to map positions against the
 * new text.
 */
#include "platform/qt/controls/detail/kept_text.h"

#include <QChar>
#include <algorithm>
#include <utility>

namespace brisklet::platform::qt {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isCrLfAt(const QString& text, qsizetype i) {
  return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}

}  // namespace

// The length comes from text_, declared first, because text is already moved from.
KeptText::KeptText(QString text, bool crLfShownAsOne)
    : text_(std::move(text)), writtenLength_(text_.size()), crLfShownAsOne_(crLfShownAsOne) {}

bool KeptText::write(const QString& text) {
  if (text == text_) {
    return false;
  }
  text_ = text;
  writtenLength_ = text_.size();
  selStart_ = 0;
  selLength_ = 0;
  return true;
}

void KeptText::setSelStart(int start) {
  selStart_ = std::min(start, length());
  selLength_ = 0;
}

void KeptText::setSelLength(int length) {
  selLength_ = std::min(length, this->length() - selStart_);
}

qsizetype KeptText::userLimit(qsizetype limit) const {
  // With a limit of 100, a written text of 150 allows 250; typing never raises this, as takeEdit
  // leaves writtenLength_ alone.
  return writtenLength_ <= limit ? limit : writtenLength_ + limit;
}

bool KeptText::takeEdit(const QString& edited) {
  if (edited == text_) {
    return false;
  }
  text_ = edited;
  return true;
}

void KeptText::selectShown(int shownStart, int shownEnd) {
  selStart_ = keptPosition(shownStart);
  selLength_ = keptPosition(shownEnd) - selStart_;
}

QString KeptText::keptBetween(int shownStart, int shownEnd) const {
  const int start = keptPosition(shownStart);
  return text_.mid(start, keptPosition(shownEnd) - start);
}

QString KeptText::shownText() const {
  if (!crLfShownAsOne_) {
    return text_;
  }
  QString shown = text_;
  shown.replace(kCrLf, QStringLiteral("\n"));
  return shown;
}

int KeptText::shownPosition(int keptPosition) const {
  if (!crLfShownAsOne_) {
    return keptPosition;
  }
  int shown = keptPosition;
  // In "a\r\nb", kept 3 gives shown 2; kept 2, between CR and LF, gives 1, before the break.
  for (qsizetype i = 0; i < keptPosition; ++i) {
    if (isCrLfAt(text_, i)) {
      --shown;
    }
  }
  return shown;
}

int KeptText::keptPosition(int shownPosition) const {
  if (!crLfShownAsOne_) {
    return shownPosition;
  }
  qsizetype kept = 0;
  // The reverse walk: shown 2 in "a\r\nb" steps 1, then 2, to kept 3.
  for (int shown = 0; shown < shownPosition && kept < text_.size(); ++shown) {
    kept += isCrLfAt(text_, kept) ? 2 : 1;
  }
  return static_cast<int>(kept);
}

QString KeptText::fromParagraphs(QString raw) {
  // The raw text keeps non-breaking spaces; blocks are separated by paragraph separators.
  raw.replace(QChar(QChar::ParagraphSeparator), kCrLf);
  raw.replace(QChar(QChar::LineSeparator), kCrLf);
  return raw;
}

}  // namespace brisklet::platform::qt
