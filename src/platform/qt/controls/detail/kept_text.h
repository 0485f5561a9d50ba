#pragma once

#include <QString>

namespace brisklet::platform::qt {

// A text box's text as code wrote it or the user left it, CR LF line ends and all, with its
// selection; positions count UTF-16 code units of this text. Qt's multi-line editor turns each
// CR LF into one line break, so for it a position in the editor ("shown") and one in the kept
// text differ by the CR LFs before it; the single-line editor shows the text as it stands.
class KeptText {
 public:
  // crLfShownAsOne: the editor shows each CR LF as one character, a line break.
  KeptText(QString text, bool crLfShownAsOne);

  const QString& text() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  QString selectedText() const { return text_.mid(selStart_, selLength_); }

  // A text code writes: false, and nothing changes, for the text already kept; else the
  // selection goes back to the start.
  bool write(const QString& text);
  // The selection start, no further than the end of the text; the selection becomes empty.
  void setSelStart(int start);
  // The selection length, no further than the end of the text.
  void setSelLength(int length);
  // How long the user's input may make the text: limit, or, for a text code wrote longer than
  // limit, limit more than that.
  qsizetype userLimit(qsizetype limit) const;

  // A text the user left in the editor, in kept form: false, and nothing changes, when it is
  // the text already kept. The selection is left for selectShown.
  bool takeEdit(const QString& edited);
  // The selection from the editor's, between two shown positions.
  void selectShown(int shownStart, int shownEnd);
  // The part of the kept text between two shown positions.
  QString keptBetween(int shownStart, int shownEnd) const;

  // The text as the editor is given it.
  QString shownText() const;
  // Where a kept position stands in the editor.
  int shownPosition(int keptPosition) const;
  // Where a position of the editor stands in the kept text; past the end, the end.
  int keptPosition(int shownPosition) const;

  // A multi-line editor's raw text (paragraphs and line breaks of its document) with CR LF
  // line ends.
  static QString fromParagraphs(QString raw);

 private:
  QString text_;
  qsizetype writtenLength_;  // of the text code wrote last
  int selStart_ = 0;
  int selLength_ = 0;
  bool crLfShownAsOne_;
};

}  // namespace brisklet::platform::qt
