#include "platform/qt/controls/qt_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/qt/controls/detail/cut_notice.h"
#include "platform/qt/controls/detail/kept_text_edit.h"
#include "sample_form.h"

namespace brisklet::platform::qt {
namespace {

using TextBoxTest = SampleFormTest;

TEST_F(TextBoxTest, TextsRoundTripExactlyThroughAMultiLineBox) {
  const std::string texts[] = {
      "a\r\nb",     "\r\n\r\n",       "line 1\r\nline 2\r\n",
      "",           "tab\there  two", "\xC3\xBC\xE2\x82\xAC\r\n\xF0\x9D\x84\x9Ex",
      "lone\nfeed",
  };
  TextBox& box = form->textBox("txtMulti");
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    box.setText(text);
    EXPECT_EQ(box.Text(), text);
  }
}

TEST_F(TextBoxTest, MultiLineBoxShowsCrLfAsLineBreaks) {
  form->textBox("txtMulti").setText("one\r\ntwo\r\n");
  QApplication::processEvents();
  EXPECT_EQ(widget<QPlainTextEdit>("txtMulti")->toPlainText(), QStringLiteral("one\ntwo\n"));
}

struct Selection {
  int start;
  int length;
  int keptStart;
  int keptLength;
  const char* selected;
};

TEST_F(TextBoxTest, SelectionCountsUtf16UnitsOfTheKeptText) {
  const Selection cases[] = {
      {0, 10, 0, 10, "ab\r\ncd\r\nef"},
      {2, 2, 2, 2, "\r\n"},
      {4, 2, 4, 2, "cd"},
      {3, 3, 3, 3, "\ncd"},
      {8, 5, 8, 2, "ef"},
      {40, 1, 10, 0, ""},
  };
  TextBox& box = form->textBox("txtMulti");
  box.setText("ab\r\ncd\r\nef");
  for (const Selection& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "," << c.length);
    box.setSelStart(c.start);
    box.setSelLength(c.length);
    EXPECT_EQ(box.SelStart(), c.keptStart);
    EXPECT_EQ(box.SelLength(), c.keptLength);
    EXPECT_EQ(box.SelText(), c.selected);
  }
  EXPECT_EQ(box.TextLength(), 10);
}

TEST_F(TextBoxTest, SelectionIsShownOnTheLinesItCovers) {
  TextBox& box = form->textBox("txtMulti");
  box.setText("ab\r\ncd\r\nef");
  box.setSelStart(4);
  box.setSelLength(2);
  QApplication::processEvents();
  EXPECT_EQ(widget<QPlainTextEdit>("txtMulti")->textCursor().selectedText(), QStringLiteral("cd"));
}

// What an editor holds, with LF line ends for a multi-line box, and its selection.
struct Shown {
  QString text;
  int start;
  int end;
};

Shown shownBy(QWidget* editor) {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    return {line->text(), start, start + static_cast<int>(line->selectedText().size())};
  }
  const QTextCursor cursor = static_cast<QPlainTextEdit*>(editor)->textCursor();
  return {static_cast<QPlainTextEdit*>(editor)->toPlainText(), cursor.selectionStart(),
          cursor.selectionEnd()};
}

TEST_F(TextBoxTest, WritesAreReadAtOnceAndTheEditorShowsTheLastAfterTheEventLoop) {
  const struct {
    const char* box;
    const char* last;
    const char* selected;  // from 3, two long
    const char* shown;
    int shownStart;
    int shownEnd;
  } cases[] = {{"txtMulti", "x\r\nyz", "yz", "x\nyz", 2, 4},
               {"txtInFrame", "xyz", "", "xyz", 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    TextBox& box = form->textBox(c.box);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("first");
    EXPECT_EQ(changes, 1);
    box.setText(c.last);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), c.last);
    box.setSelStart(3);
    box.setSelLength(2);
    EXPECT_EQ(box.SelText(), c.selected);
    QApplication::processEvents();
    const Shown shown = shownBy(widget(c.box));
    EXPECT_EQ(shown.text.toStdString(), c.shown);
    EXPECT_EQ(shown.start, c.shownStart);
    EXPECT_EQ(shown.end, c.shownEnd);
    EXPECT_EQ(changes, 2) << "showing the text is no change";
  }
}

// The program's write comes first: a key or click that arrives while the editor still shows an
// older text acts on the text and selection the program wrote.
TEST_F(TextBoxTest, UserInputWhileAWriteWaitsActsOnTheWrittenText) {
  const struct {
    const char* box;
    const char* written;
    int caret;
    const char* typed;
  } cases[] = {{"txtMulti", "ab\r\ncd", 4, "ab\r\nqcd"}, {"txtInFrame", "abcd", 2, "abqcd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    TextBox& box = form->textBox(c.box);
    box.setText("older");
    QApplication::processEvents();
    box.setText(c.written);
    box.setSelStart(c.caret);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    QTest::keyClick(widget(c.box), Qt::Key_Q);
    EXPECT_EQ(box.Text(), c.typed);
    EXPECT_EQ(box.SelStart(), c.caret + 1);
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(TextBoxTest, ClickWhileAWriteWaitsPlacesTheCaretInTheWrittenText) {
  TextBox& box = form->textBox("txtInFrame");
  box.setText("older text");
  QApplication::processEvents();
  box.setText("new");
  box.setSelStart(1);
  QWidget* editor = widget("txtInFrame");
  QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 3, editor->height() / 2));
  EXPECT_EQ(box.Text(), "new");
  EXPECT_EQ(box.SelStart(), 3);
  EXPECT_EQ(shownBy(editor).text, QStringLiteral("new"));
}

TEST_F(TextBoxTest, WordLongerThanThousandsOfCharactersIsWrappedAnywhere) {
  const struct {
    std::string text;
    QTextOption::WrapMode wrap;
  } cases[] = {
      {std::string(5000, '7'), QTextOption::WrapAnywhere},
      {"short\r\n" + std::string(5000, '7') + "\r\nshort", QTextOption::WrapAnywhere},
      {std::string(4000, 'a') + " " + std::string(4000, 'b') + "\r\n" + std::string(4000, 'c'),
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"a few words", QTextOption::WrapAtWordBoundaryOrAnywhere},
  };
  TextBox& box = form->textBox("txtMulti");
  auto* editor = widget<QPlainTextEdit>("txtMulti");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    box.setText(c.text);
    QApplication::processEvents();
    EXPECT_EQ(editor->wordWrapMode(), c.wrap);
    // The editor holds the whole text; a long line is in pieces, whose breaks are no part of it.
    EXPECT_EQ(static_cast<KeptTextEdit*>(editor)->text().size(),
              QString::fromStdString(c.text).remove(u'\r').size());
    EXPECT_EQ(box.Text(), c.text);
  }
}

TEST_F(TextBoxTest, WindowClosedWhileAWriteWaitsShowsNothingLater) {
  // The sanitized build sees any late update of a box that is gone.
  const QPointer<QWidget> editor = widget("txtMulti");
  form->textBox("txtMulti").setText("pending");
  form->textBox("txtInFrame").setText("pending");
  form.reset();
  deliverDeferredDeletes();
  QApplication::processEvents();
  EXPECT_TRUE(editor.isNull());
}

struct TextWrite {
  const char* box;
  const char* written;
  int changes;
};

TEST_F(TextBoxTest, ChangeOnlyOnARealChangeByCode) {
  const TextWrite cases[] = {
      {"txtInFrame", "tovaPopup", 0},
      {"txtInFrame", "other", 1},
      {"txtMulti", "", 0},
      {"txtMulti", "a\r\nb", 1},
      {"txtOff", "300", 0},
      {"txtOff", "301", 1},  // disabled: writing still works
  };
  for (const TextWrite& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " <- " << c.written);
    TextBox& box = form->textBox(c.box);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText(c.written);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(box.Text(), c.written);
  }
}

TEST_F(TextBoxTest, UserTypingChangesOncePerKeyAndSelectionFollowsTheCaret) {
  TextBox& box = form->textBox("txtInFrame");
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.setSelStart(4);
  QTest::keyClicks(widget("txtInFrame"), QStringLiteral("XY"));
  EXPECT_EQ(box.Text(), "tovaXYPopup");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.SelStart(), 6);
  EXPECT_EQ(box.SelLength(), 0);
}

// Texts longer than Qt's usual limit of a line editor, written by code; each character tells
// its place, so a part lost or put elsewhere shows.
QString longText(qsizetype length) {
  QString text(length, Qt::Uninitialized);
  for (qsizetype i = 0; i < length; ++i) {
    text[i] = QChar(static_cast<char16_t>(u'a' + i % 26));
  }
  return text;
}

// A character of two UTF-16 units across the place where a quick look at the text ends.
QString surrogatePairAt32766() {
  return longText(32766) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("tail");
}

void expectSameText(const QString& kept, const QString& expected) {
  const auto [k, e] = std::mismatch(kept.begin(), kept.end(), expected.begin(), expected.end());
  EXPECT_TRUE(k == kept.end() && e == expected.end())
      << "lengths " << kept.size() << " and " << expected.size() << ", first difference at "
      << (k - kept.begin());
}

struct LongTextEdit {
  const char* action;
  std::function<void(TextBox&, QWidget*, const QString&)> act;
  std::function<QString(const QString&)> result;
  bool caretAtEnd;
  int changes;  // the paste's row empties the box by code first
};

TEST_F(TextBoxTest, UsersEditOfALongLineKeepsTheWholeText) {
  const LongTextEdit edits[] = {
      {"types at the end",
       [](TextBox&, QWidget* editor, const QString&) {
         QTest::keyClick(editor, Qt::Key_End);
         QTest::keyClick(editor, Qt::Key_Q);
       },
       [](const QString& text) { return QString(text).append(u'q'); }, true, 1},
      {"deletes the first character",
       [](TextBox&, QWidget* editor, const QString&) {
         QTest::keyClick(editor, Qt::Key_Home);
         QTest::keyClick(editor, Qt::Key_Delete);
       },
       [](const QString& text) { return text.mid(1); }, false, 1},
      {"selects all and types",
       [](TextBox&, QWidget* editor, const QString&) {
         QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(editor, Qt::Key_Q);
       },
       [](const QString&) { return QStringLiteral("q"); }, true, 1},
      {"types where code put the caret, at the end",
       [](TextBox& box, QWidget* editor, const QString&) {
         box.setSelStart(box.TextLength());
         QTest::keyClick(editor, Qt::Key_Q);
       },
       [](const QString& text) { return QString(text).append(u'q'); }, true, 1},
      {"pastes the text into the emptied box, which takes as much as its limit",
       [](TextBox& box, QWidget* editor, const QString& text) {
         box.setText("");
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
       },
       [](const QString& text) {
         // A character of two units is not cut in half.
         const qsizetype limit = QtTextBox::kLineUserLimit;
         return text.left(text.size() > limit && text[limit - 1].isHighSurrogate() ? limit - 1
                                                                                   : limit);
       },
       true, 2},
  };
  const QString texts[] = {longText(40'000), longText(1'000'000), surrogatePairAt32766()};
  TextBox& box = form->textBox("txtInFrame");
  QWidget* editor = widget("txtInFrame");
  for (const QString& text : texts) {
    for (const LongTextEdit& edit : edits) {
      SCOPED_TRACE(testing::Message() << text.size() << " characters, " << edit.action);
      box.setText(text.toStdString());
      QApplication::processEvents();
      int changes = 0;
      box.onChange = [&] { ++changes; };
      edit.act(box, editor, text);
      const QString expected = edit.result(text);
      expectSameText(QString::fromStdString(box.Text()), expected);
      EXPECT_EQ(box.TextLength(), expected.size());
      EXPECT_EQ(box.SelStart(), edit.caretAtEnd ? expected.size() : 0);
      EXPECT_EQ(changes, edit.changes);
      box.onChange = nullptr;
    }
  }
}

// A key at the place where the multi-line editor starts a piece of a long line: each of the
// keys that step over the break between pieces still acts on one character of the kept text.
struct PieceKeys {
  const char* keys;
  std::function<void(QWidget* editor)> press;
  // The text and the selection expected, from the text and the caret's place before.
  std::function<QString(const QString& text, int at, int next)> result;
  std::function<int(int at, int next)> selStart;
  std::function<int(int at, int next)> selLength;
  QString copied;  // what Ctrl+C left on the clipboard, if the keys copy ("" for none)
};

void click(QWidget* editor, Qt::Key key, int times = 1,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  for (int i = 0; i < times; ++i) {
    QTest::keyClick(editor, key, modifiers);
  }
}

void paste(QWidget* editor, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  click(editor, Qt::Key_V, 1, Qt::ControlModifier);
}

TEST_F(TextBoxTest, KeysWherePiecesOfALongLineMeetActOnTheKeptText) {
  const auto none = [](int, int) { return 0; };
  const QString pasted = longText(9000) + QStringLiteral("\r\n") + longText(5000);
  const PieceKeys cases[] = {
      {"BackSpace",
       [](QWidget* e) { click(e, Qt::Key_Backspace); },
       [](const QString& t, int at, int) { return QString(t).remove(at - 1, 1); },
       [](int at, int) { return at - 1; },
       none,
       {}},
      {"Delete",
       [](QWidget* e) { click(e, Qt::Key_Delete); },
       [](const QString& t, int at, int next) { return QString(t).remove(at, next - at); },
       [](int at, int) { return at; },
       none,
       {}},
      {"Left, q",
       [](QWidget* e) { click(e, Qt::Key_Left), click(e, Qt::Key_Q); },
       [](const QString& t, int at, int) { return QString(t).insert(at - 1, u'q'); },
       [](int at, int) { return at; },
       none,
       {}},
      {"Right, q",
       [](QWidget* e) { click(e, Qt::Key_Right), click(e, Qt::Key_Q); },
       [](const QString& t, int, int next) { return QString(t).insert(next, u'q'); },
       [](int, int next) { return next + 1; },
       none,
       {}},
      {"q",
       [](QWidget* e) { click(e, Qt::Key_Q); },
       [](const QString& t, int at, int) { return QString(t).insert(at, u'q'); },
       [](int at, int) { return at + 1; },
       none,
       {}},
      {"Left 3, Delete 10",
       [](QWidget* e) { click(e, Qt::Key_Left, 3), click(e, Qt::Key_Delete, 10); },
       [](const QString& t, int at, int next) {
         return QString(t).remove(at - 3, 10 + (next - at - 1));  // a pair goes with one key
       },
       [](int at, int) { return at - 3; },
       none,
       {}},
      {"Left, Shift+Right 2, Ctrl+C",
       [](QWidget* e) {
         click(e, Qt::Key_Left), click(e, Qt::Key_Right, 2, Qt::ShiftModifier);
         click(e, Qt::Key_C, 1, Qt::ControlModifier);
       },
       [](const QString& t, int, int) { return t; }, [](int at, int) { return at - 1; },
       [](int at, int next) { return next + 1 - at; }, QStringLiteral("copied")},
      {"Return",
       [](QWidget* e) { click(e, Qt::Key_Return); },
       [](const QString& t, int at, int) { return QString(t).insert(at, QStringLiteral("\r\n")); },
       [](int at, int) { return at + 2; },
       none,
       {}},
      {"Return, BackSpace",
       [](QWidget* e) { click(e, Qt::Key_Return), click(e, Qt::Key_Backspace); },
       [](const QString& t, int, int) { return t; },
       [](int at, int) { return at; },
       none,
       {}},
      {"BackSpace, Ctrl+Z",
       [](QWidget* e) { click(e, Qt::Key_Backspace), click(e, Qt::Key_Z, 1, Qt::ControlModifier); },
       [](const QString& t, int, int) { return t; },
       [](int at, int) { return at; },
       none,
       {}},
      {"paste of a long line and a CR LF",
       [&](QWidget* e) { paste(e, pasted); },
       [&](const QString& t, int at, int) { return QString(t).insert(at, pasted); },
       [&](int at, int) { return at + static_cast<int>(pasted.size()); },
       none,
       {}},
      {"the same, Ctrl+Z",
       [&](QWidget* e) { paste(e, pasted), click(e, Qt::Key_Z, 1, Qt::ControlModifier); },
       [](const QString& t, int, int) { return t; },
       [](int at, int) { return at; },
       none,
       {}},
      {"ten pastes of a thousand letters, BackSpace 2",
       [](QWidget* e) {
         for (int i = 0; i < 10; ++i) paste(e, longText(1000));
         click(e, Qt::Key_Backspace, 2);
       },
       [](const QString& t, int at, int) {
         QString typed;
         for (int i = 0; i < 10; ++i) typed += longText(1000);
         return QString(t).insert(at, typed.left(9998));
       },
       [](int at, int) { return at + 9998; },
       none,
       {}},
  };
  const QString line = longText(10'000);
  QString withPair = line;
  withPair.replace(4095, 2, QString::fromUtf8("\xF0\x9F\x98\x80"));
  const QString texts[] = {QStringLiteral("head\r\n") + line + QStringLiteral("\r\ntail"),
                           QStringLiteral("head\r\n") + withPair + QStringLiteral("\r\ntail")};
  TextBox& box = form->textBox("txtMulti");
  auto* editor = widget<QPlainTextEdit>("txtMulti");
  for (const QString& text : texts) {
    for (const PieceKeys& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (&text == texts ? "letters, " : "a pair at the cut, ") << c.keys);
      box.setText("");  // so that the text is shown afresh after an edit that left it as it was
      box.setText(text.toStdString());
      QApplication::processEvents();
      // The first piece of the long line ends before its 4097th character, or before a
      // character of two units there.
      const int at = 6 + (text[6 + 4095].isHighSurrogate() ? 4095 : 4096);
      const int next = at + (text[at].isHighSurrogate() ? 2 : 1);
      box.setSelStart(at);
      editor->setFocus();
      QApplication::processEvents();
      ASSERT_TRUE(editor->textCursor().atBlockStart());  // where a piece starts
      QGuiApplication::clipboard()->clear();
      c.press(editor);
      const QString expected = c.result(text, at, next);
      expectSameText(QString::fromStdString(box.Text()), expected);
      EXPECT_EQ(box.SelStart(), c.selStart(at, next));
      EXPECT_EQ(box.SelLength(), c.selLength(at, next));
      if (!c.copied.isEmpty()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text.mid(at - 1, next + 1 - at));
      }
      click(editor, Qt::Key_A, 1, Qt::ControlModifier);
      click(editor, Qt::Key_C, 1, Qt::ControlModifier);
      expectSameText(QGuiApplication::clipboard()->text(), expected);
    }
  }
}

// Qt keeps, when text from the start of a block through a break goes, the format of the block
// where the removal ends: a piece where a line started, or a line where a piece went on.
TEST_F(TextBoxTest, SelectionFromWhereALineOrAPieceStartsDeletedKeepsTheBreakBeforeIt) {
  const QString text = QStringLiteral("head\r\n") + longText(10'000) + QStringLiteral("\r\ntail");
  const struct {
    const char* what;
    int start;
    int length;
  } cases[] = {
      {"from the line's start into its second piece", 6, 5000},
      {"from the second piece's start into the next line", 6 + 4096, 10'000 - 4096 + 2 + 2},
      {"from the second piece's start to the third's", 6 + 4096, 4096},
  };
  TextBox& box = form->textBox("txtMulti");
  auto* editor = widget<QPlainTextEdit>("txtMulti");
  for (const auto& c : cases) {
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Q}) {
      SCOPED_TRACE(testing::Message() << c.what << (key == Qt::Key_Q ? ", typed over" : ""));
      box.setText("");
      box.setText(text.toStdString());
      box.setSelStart(c.start);
      box.setSelLength(c.length);
      editor->setFocus();
      QApplication::processEvents();
      QTest::keyClick(editor, key);
      const QString expected = QString(text).replace(
          c.start, c.length, key == Qt::Key_Q ? QStringLiteral("q") : QString());
      expectSameText(QString::fromStdString(box.Text()), expected);
      QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
      expectSameText(QString::fromStdString(box.Text()), text);
    }
  }
}

// A piece the user emptied (selected from its start to its end, as a mouse may, and deleted)
// stays a block of its own with no text; BackSpace and Delete beside it still act on the
// character of the text beside the caret.
TEST_F(TextBoxTest, BackSpaceAndDeleteBesideAnEmptiedPieceActOnTheKeptText) {
  const QString line = longText(10'000);
  const QString text = QStringLiteral("head\r\n") + line + QStringLiteral("\r\ntail");
  const struct {
    const char* what;
    int emptied;  // block of the document: 1 the line's first piece, 2 its second
    int caret;    // block the caret goes to the start of
    Qt::Key key;
    int removedAt;  // in the text left after the piece was emptied
    int removed;
  } cases[] = {
      {"Delete in the emptied first piece", 1, 1, Qt::Key_Delete, 6, 1},
      {"BackSpace in the emptied first piece takes the line break", 1, 1, Qt::Key_Backspace, 4, 2},
      {"BackSpace after the emptied second piece", 2, 3, Qt::Key_Backspace, 6 + 4095, 1},
      {"BackSpace in the emptied second piece", 2, 2, Qt::Key_Backspace, 6 + 4095, 1},
      {"Delete in the emptied second piece", 2, 2, Qt::Key_Delete, 6 + 4096, 1},
  };
  TextBox& box = form->textBox("txtMulti");
  auto* editor = widget<QPlainTextEdit>("txtMulti");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.setText("");
    box.setText(text.toStdString());
    editor->setFocus();
    QApplication::processEvents();
    const QTextBlock emptied = editor->document()->findBlockByNumber(c.emptied);
    ASSERT_EQ(emptied.length() - 1, 4096);
    QTextCursor select(emptied);
    select.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    editor->setTextCursor(select);
    QTest::keyClick(editor, Qt::Key_Delete);
    const QString left = QString(text).remove(6 + 4096 * (c.emptied - 1), 4096);
    expectSameText(QString::fromStdString(box.Text()), left);
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(c.caret)));
    QTest::keyClick(editor, c.key);
    expectSameText(QString::fromStdString(box.Text()),
                   QString(left).remove(c.removedAt, c.removed));
  }
}

TEST_F(TextBoxTest, UserLineBreakComesBackAsCrLf) {
  TextBox& box = form->textBox("txtMulti");
  box.setText("ab\r\ncd");
  box.setSelStart(1);
  QWidget* editor = widget("txtMulti");
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClick(editor, Qt::Key_Z);
  EXPECT_EQ(box.Text(), "a\r\nzb\r\ncd");
  EXPECT_EQ(box.SelStart(), 4);
}

struct Copy {
  const char* box;
  const char* text;
  int start;
  int length;
  const char* copied;
};

TEST_F(TextBoxTest, UsersCopyPutsTheSelectedPartOfTheKeptText) {
  const Copy cases[] = {
      {"txtMulti", "ab\r\ncd\r\nef\r\n", 0, 12, "ab\r\ncd\r\nef\r\n"},
      {"txtMulti", "ab\r\ncd\r\nef", 1, 5, "b\r\ncd"},
      {"txtMulti", "ab\r\n\r\ncd", 2, 4, "\r\n\r\n"},
      {"txtMulti", "lone\nfeed\r\n", 0, 11, "lone\nfeed\r\n"},
      {"txtInFrame", "tovaPopup", 4, 5, "Popup"},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const Copy& c : cases) {
    SCOPED_TRACE(c.text);
    TextBox& box = form->textBox(c.box);
    box.setText(c.text);
    box.setSelStart(c.start);
    box.setSelLength(c.length);
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(widget(c.box), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), c.copied);
  }
}

TEST_F(TextBoxTest, UsersSelectAllAndCopyKeepsCrLf) {
  TextBox& box = form->textBox("txtMulti");
  box.setText("one\r\n\r\nthree\r\n");
  QWidget* editor = widget("txtMulti");
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "one\r\n\r\nthree\r\n");
}

struct Paste {
  const char* pasted;
  const char* kept;
  int caret;
};

TEST_F(TextBoxTest, UsersPasteKeepsOneCrLfPerLineBreak) {
  const Paste cases[] = {
      {"x\r\ny", "ab\r\nx\r\nycd", 8},
      {"x\ny", "ab\r\nx\r\nycd", 8},
      {"x\r\n", "ab\r\nx\r\ncd", 7},
      {"\r\n\r\n", "ab\r\n\r\n\r\ncd", 8},
  };
  TextBox& box = form->textBox("txtMulti");
  for (const Paste& c : cases) {
    SCOPED_TRACE(c.pasted);
    box.setText("ab\r\ncd");
    box.setSelStart(4);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
    QTest::keyClick(widget("txtMulti"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), c.kept);
    EXPECT_EQ(box.SelStart(), c.caret);
  }
}

// A clipboard with something other than text on it (or, on X11, with no owner at all) offers
// the editor nothing: the box stays as it was.
TEST_F(TextBoxTest, PasteOfASourceWithoutTextLeavesTheBoxAlone) {
  for (const char* name : {"txtMulti", "txtInFrame"}) {
    SCOPED_TRACE(name);
    TextBox& box = form->textBox(name);
    box.setText("ab\r\ncd");
    box.setSelStart(2);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(widget(name), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "ab\r\ncd");
    EXPECT_EQ(box.SelStart(), 2);
  }
}

struct LongPaste {
  const char* box;
  qsizetype limit;
  const char* held;  // what the box holds before, the caret at its end
};

// A paste of megabytes is cut where the box's limit is reached, counting what the box already
// holds, and the user is told so at the box.
TEST_F(TextBoxTest, LongPasteIsCutAtTheBoxsLimitAndTheUserIsTold) {
  const LongPaste cases[] = {
      {"txtInFrame", QtTextBox::kLineUserLimit, "ab"},
      {"txtMulti", QtTextBox::kMultiLineUserLimit, "ab"},
      {"txtMulti", QtTextBox::kMultiLineUserLimit, ""},
  };
  const QString pasted = longText(4 * 1024 * 1024);
  for (const LongPaste& c : cases) {
    SCOPED_TRACE(c.box);
    TextBox& box = form->textBox(c.box);
    if (QLabel* notice = cutNoticeOf(widget(c.box))) notice->hide();
    box.setText(c.held);
    box.setSelStart(box.TextLength());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(widget(c.box), Qt::Key_V, Qt::ControlModifier);
    const QString held = QString::fromLatin1(c.held);
    expectSameText(QString::fromStdString(box.Text()), held + pasted.left(c.limit - held.size()));
    EXPECT_EQ(box.SelStart(), c.limit);
    // The key's release, and the next key, leave the note up.
    QTest::keyClick(widget(c.box), Qt::Key_End);
    const QLabel* notice = cutNoticeOf(widget(c.box));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QString::number(c.limit))) << notice->text().toStdString();
  }
}

// A paste that fits goes in whole and raises no notice; a character of two units is not split
// where a paste is cut.
TEST_F(TextBoxTest, PasteThatFitsGoesInWholeAndACutKeepsWholeCharacters) {
  TextBox& box = form->textBox("txtInFrame");
  box.setText("");
  QGuiApplication::clipboard()->setText(longText(1000));
  QTest::keyClick(widget("txtInFrame"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.TextLength(), 1000);
  EXPECT_EQ(cutNoticeOf(widget("txtInFrame")), nullptr);

  TextBox& multi = form->textBox("txtMulti");
  multi.setText("");
  const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
  QGuiApplication::clipboard()->setText(longText(QtTextBox::kMultiLineUserLimit - 1) + smiley);
  QTest::keyClick(widget("txtMulti"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(multi.TextLength(), QtTextBox::kMultiLineUserLimit - 1);
}

// A box that code filled beyond the limit takes up to the limit more from a paste.
TEST_F(TextBoxTest, BoxFilledByCodeBeyondTheLimitTakesTheLimitMore) {
  const LongPaste cases[] = {{"txtInFrame", QtTextBox::kLineUserLimit, ""},
                             {"txtMulti", QtTextBox::kMultiLineUserLimit, ""}};
  for (const LongPaste& c : cases) {
    SCOPED_TRACE(c.box);
    TextBox& box = form->textBox(c.box);
    const QString written = longText(c.limit + 5000);
    box.setText(written.toStdString());
    box.setSelStart(box.TextLength());
    QGuiApplication::clipboard()->setText(longText(3 * c.limit));
    QTest::keyClick(widget(c.box), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.TextLength(), written.size() + c.limit);
  }
}

TEST_F(TextBoxTest, MouseClickRunsClick) {
  int clicks = 0;
  form->textBox("txtOff").setEnabled(true);
  form->textBox("txtOff").onClick = [&] { ++clicks; };
  QTest::mouseClick(widget("txtOff"), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace brisklet::platform::qt
