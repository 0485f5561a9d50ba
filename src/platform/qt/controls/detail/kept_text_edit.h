#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlockFormat>
#include <functional>

class QTextBlock;
class QTextCursor;

namespace brisklet::platform::qt {

// The editor of a multi-line text box. Its document holds paragraphs, so its own copy and drag
// would write LF line ends; they write the selected part of the box's kept text instead, CR LF
// included. A paste or drop goes in as plain text, after the box has fitted it (cut it to what
// the box still takes).
//
// Qt lays out a block of its document whole, shaping every character, at each change to it: a
// key in a line of a megabyte took a quarter of a second. So a line longer than kPieceLength
// goes into the document in pieces, each a block of its own marked as continuing the line
// before it; Qt then lays out only the piece a key changes. The breaks between pieces are no
// part of the text: text() leaves them out, positions are mapped across them, and the keys
// that would act on one (BackSpace, Delete, Left, Right) step over it, so that each still acts
// on a character. A line the user makes long, a piece at a time, is cut as it grows. A piece
// shows as a line of its own where it ends short of the box's width.
class KeptTextEdit : public QPlainTextEdit {
 public:
  // Long enough that a piece rarely ends in sight, short enough to be laid out in well under a
  // millisecond.
  static constexpr qsizetype kPieceLength = 4096;

  // The characters at which Qt's plain text insertion starts a new block (CR LF is one break).
  static bool breaksLine(QChar c);

  // fitInsert is given a text about to be pasted or dropped and the number of characters the
  // selection it replaces holds; it returns what goes in.
  // lineBreakAt tells whether the kept text holds a line break at a position of text() (as it
  // stood before the edit being taken).
  KeptTextEdit(std::function<QString()> keptSelection,
               std::function<QString(QString text, qsizetype replaced)> fitInsert,
               std::function<bool(int textPosition)> lineBreakAt, QWidget* parent);

  // Shows text (lines broken where Qt breaks them: LF, CR, CR LF, U+2029) with its long lines
  // in pieces; the undo history starts afresh.
  void showText(const QString& text);
  // The document's raw text (its blocks separated by U+2029) with each piece joined to the one
  // before it.
  QString text() const;
  qsizetype textLength() const;
  // Gives the block that starts where the last edit removed text the break it had before it.
  // When an edit removes text from the start of a block through a break, Qt keeps the format
  // of the block where the removal ends, which may be a piece where a line started, or the
  // other way round. Called before an edit is read.
  void keepBreakBeforeEdit();
  // Between a position of the document and one of text(); the end of a piece and the start of
  // the next are one position of the text, which maps to the start of the next.
  int textPosition(int documentPosition) const;
  int documentPosition(int textPosition) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // The block is a piece that continues the line of the block before it.
  bool continuesLine(const QTextBlock& block) const;
  // BackSpace (back) or Delete at the start or end of a block, with no selection: deletes the
  // character of the text beside the cursor, stepping over breaks between pieces.
  void deleteAcrossBreak(QTextCursor& cursor, bool back);
  // Inserts text at cursor, its long lines in pieces.
  void insertInPieces(QTextCursor& cursor, const QString& text);
  // Cuts the block the user is editing into pieces once it has grown past two pieces' length,
  // as part of the edit that made it grow (one undo step).
  void cutGrownBlock();

  std::function<QString()> keptSelection_;
  std::function<QString(QString, qsizetype)> fitInsert_;
  std::function<bool(int)> lineBreakAt_;
  int removedAt_ = -1;    // where the last edit removed text, until keepBreakBeforeEdit
  bool ownEdit_ = false;  // an edit of this editor's that keeps the breaks as they are to be
  QTextBlockFormat pieceFormat_;
  mutable int pieceFormatIndex_ = -1;  // the document's index of pieceFormat_, once seen
  bool pieced_ = false;                // the document may hold pieces
};

}  // namespace brisklet::platform::qt
