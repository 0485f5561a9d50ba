#include "platform/qt/controls/detail/kept_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace brisklet::platform::qt {
namespace {

QString q(const char16_t* text) { return QString::fromUtf16(text); }

struct Position {
  int kept;
  int shown;
};

// In a multi-line editor each CR LF is one line break; a lone CR or LF is a character as any.
TEST(KeptTextTest, MultiLinePositionsSkipTheLfOfEachCrLf) {
  const KeptText kept(q(u"ab\r\ncd\r\n\r\ne\rf\ng"), true);
  EXPECT_EQ(kept.shownText(), q(u"ab\ncd\n\ne\rf\ng"));
  const Position cases[] = {{0, 0},  {2, 2},  {4, 3},   {6, 5},   {8, 6},  {10, 7},
                            {11, 8}, {12, 9}, {13, 10}, {14, 11}, {15, 12}};
  for (const Position& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kept << " -> " << c.shown);
    EXPECT_EQ(kept.shownPosition(c.kept), c.shown);
    EXPECT_EQ(kept.keptPosition(c.shown), c.kept);
  }
}

TEST(KeptTextTest, ShownPositionBetweenCrAndLfIsTheLineBreak) {
  const KeptText kept(q(u"ab\r\ncd"), true);
  // The kept position inside a CR LF stands before the break; the editor has no such place.
  EXPECT_EQ(kept.shownPosition(3), 2);
  EXPECT_EQ(kept.keptPosition(3), 4);
}

TEST(KeptTextTest, ShownPositionsPastTheEndComeBackAsTheEnd) {
  const KeptText kept(q(u"a\r\nb"), true);
  EXPECT_EQ(kept.keptPosition(3), 4);
  EXPECT_EQ(kept.keptPosition(100), 4);
}

TEST(KeptTextTest, PositionsCountUtf16UnitsOfCharactersOutsideTheBasicPlane) {
  // U+1D11E takes two units, in the kept text and in the editor alike.
  const KeptText kept(q(u"\U0001D11E\r\nx"), true);
  EXPECT_EQ(kept.shownPosition(4), 3);
  EXPECT_EQ(kept.keptPosition(3), 4);
  EXPECT_EQ(kept.keptBetween(0, 3), q(u"\U0001D11E\r\n"));
}

TEST(KeptTextTest, SingleLineShowsTheTextAsItStands) {
  const KeptText kept(q(u"a\r\nb"), false);
  EXPECT_EQ(kept.shownText(), q(u"a\r\nb"));
  for (int position = 0; position <= 4; ++position) {
    EXPECT_EQ(kept.shownPosition(position), position);
    EXPECT_EQ(kept.keptPosition(position), position);
  }
}

TEST(KeptTextTest, SelectionFromTheEditorCoversWholeCrLfs) {
  KeptText kept(q(u"ab\r\ncd\r\nef"), true);
  kept.selectShown(1, 4);  // "b", the break, "c"
  EXPECT_EQ(kept.selStart(), 1);
  EXPECT_EQ(kept.selLength(), 4);
  EXPECT_EQ(kept.selectedText(), q(u"b\r\nc"));
  EXPECT_EQ(kept.keptBetween(2, 3), q(u"\r\n"));
  kept.selectShown(8, 8);
  EXPECT_EQ(kept.selStart(), 10);
  EXPECT_EQ(kept.selLength(), 0);
}

TEST(KeptTextTest, SelectionWrittenByCodeStaysInsideTheText) {
  KeptText kept(q(u"abcdef"), false);
  kept.setSelStart(4);
  kept.setSelLength(10);
  EXPECT_EQ(kept.selStart(), 4);
  EXPECT_EQ(kept.selLength(), 2);
  EXPECT_EQ(kept.selectedText(), q(u"ef"));
  kept.setSelStart(40);
  EXPECT_EQ(kept.selStart(), 6);
  EXPECT_EQ(kept.selLength(), 0);
  EXPECT_EQ(kept.selectedText(), QString());
}

TEST(KeptTextTest, WriteOfANewTextMovesTheSelectionToTheStartAndTheSameTextChangesNothing) {
  KeptText kept(q(u"abc"), false);
  kept.setSelStart(1);
  kept.setSelLength(2);
  EXPECT_FALSE(kept.write(q(u"abc")));
  EXPECT_EQ(kept.selStart(), 1);
  EXPECT_EQ(kept.selLength(), 2);
  EXPECT_TRUE(kept.write(q(u"xyz")));
  EXPECT_EQ(kept.text(), q(u"xyz"));
  EXPECT_EQ(kept.selStart(), 0);
  EXPECT_EQ(kept.selLength(), 0);
}

TEST(KeptTextTest, UserLimitGrowsOnlyWithWhatCodeWrote) {
  KeptText kept(QString(), false);
  EXPECT_EQ(kept.userLimit(10), 10);
  kept.write(QString(25, u'a'));
  EXPECT_EQ(kept.userLimit(10), 35);
  kept.write(QString(10, u'a'));
  EXPECT_EQ(kept.userLimit(10), 10);
  // What the user puts in does not raise the limit.
  EXPECT_TRUE(kept.takeEdit(QString(30, u'b')));
  EXPECT_EQ(kept.userLimit(10), 10);
  EXPECT_FALSE(kept.takeEdit(QString(30, u'b')));
  // A text given at the start counts as written.
  EXPECT_EQ(KeptText(QString(12, u'a'), true).userLimit(10), 22);
}

TEST(KeptTextTest, EditorParagraphsComeBackAsCrLf) {
  const QString raw = QStringLiteral("one") + QChar(QChar::ParagraphSeparator) +
                      QStringLiteral("two") + QChar(QChar::LineSeparator) + QChar(0x00A0) +
                      QStringLiteral("\n");
  EXPECT_EQ(KeptText::fromParagraphs(raw),
            QStringLiteral("one\r\ntwo\r\n") + QChar(0x00A0) + QStringLiteral("\n"));
}

}  // namespace
}  // namespace brisklet::platform::qt
