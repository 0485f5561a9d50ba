#include "platform/qt/controls/detail/text_box_editors.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "platform/qt/controls/detail/click_filter.h"
#include "platform/qt/controls/detail/control_style.h"
#include "platform/qt/controls/detail/cut_notice.h"
#include "platform/qt/controls/detail/kept_text.h"
#include "platform/qt/controls/detail/kept_text_edit.h"
#include "platform/qt/controls/link_edit.h"

namespace brisklet::platform::qt {
namespace {

// QLineEdit keeps this many pixels between its contents and its text on either side.
constexpr int kLineEditInnerMargin = 2;

// Until the user acts on a single-line box, it shows at most this much of a text: far more than
// its width holds, and quick to lay out.
constexpr qsizetype kLineShownUntilInput = 32767;

// Laying out a word longer than a line costs Qt a scan of the rest of the word for every line it
// fills, so a text with a word of a megabyte would take minutes. Such a word is broken anywhere
// by either wrap mode, so a text holding one longer than this is wrapped anywhere throughout.
constexpr qsizetype kLongestWordWrapped = 4096;

bool hasWordLongerThan(const QString& text, qsizetype longest) {
  if (text.size() <= longest) {
    return false;
  }
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype last = 0;
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    if (at - last > longest) {
      return true;
    }
    last = at;
  }
  return false;
}

// The first length characters of text, without half a character at the cut.
QString leftWhole(const QString& text, qsizetype length) {
  if (length <= 0) {
    return {};
  }
  if (length < text.size() && text[length - 1].isHighSurrogate()) {
    --length;
  }
  return text.left(length);
}

}  // namespace

std::unique_ptr<TextBoxEditor> TextBoxEditor::make(const ControlDesign& design, QWidget* parent,
                                                   const KeptText& kept) {
  if (design.multiLine) {
    return std::make_unique<MultiLineTextBoxEditor>(design, parent, kept);
  }
  return std::make_unique<LineTextBoxEditor>(design, parent, kept);
}

LineTextBoxEditor::LineTextBoxEditor(const ControlDesign& design, QWidget* parent,
                                     const KeptText& kept)
    : TextBoxEditor(kept), edit_(design.link ? new LinkEdit(parent) : new QLineEdit(parent)) {
  edit_->setStyle(ControlStyle::instance());
  edit_->setMaxLength(static_cast<int>(kUserLimit));
  if (design.borderless) {
    // A box without border shows its text from its very edge, so a designed width that just
    // holds its text shows all of it.
    edit_->setFrame(false);
    edit_->setContentsMargins(0, 0, 0, 0);
    edit_->setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
  }
}

QWidget& LineTextBoxEditor::widget() const { return *edit_; }

void LineTextBoxEditor::connect(std::function<void()> clicked, std::function<void()> edited,
                                std::function<void()> selected) {
  new ClickFilter(edit_, clicked);
  // The editor cut a paste or drop, or refused a key, at its length limit.
  QObject::connect(edit_, &QLineEdit::inputRejected, edit_, [this] {
    cutByEditor_ = true;
    showCutNotice(edit_, edit_->maxLength());
  });
  if (auto* link = dynamic_cast<LinkEdit*>(edit_)) {
    link->onActivated = clicked;
  }
  QObject::connect(edit_, &QLineEdit::textChanged, edited);
  QObject::connect(edit_, &QLineEdit::selectionChanged, selected);
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, selected);
}

qsizetype LineTextBoxEditor::shownLength(bool forInput) const {
  const QString& text = kept_.text();
  if (forInput || text.size() <= kLineShownUntilInput ||
      kept_.selStart() + kept_.selLength() > kLineShownUntilInput) {
    return text.size();
  }
  // A cut between the halves of a surrogate pair would show half a character.
  return text[kLineShownUntilInput - 1].isHighSurrogate() ? kLineShownUntilInput - 1
                                                          : kLineShownUntilInput;
}

bool LineTextBoxEditor::wholeTextDue(bool forInput) const {
  return partShown_ && shownLength(forInput) == kept_.text().size();
}

void LineTextBoxEditor::showText(bool forInput) {
  const qsizetype shown = shownLength(forInput);
  partShown_ = shown < kept_.text().size();
  edit_->setMaxLength(static_cast<int>(kept_.userLimit(kUserLimit)));
  edit_->setText(partShown_ ? kept_.text().left(shown) : kept_.text());
}

void LineTextBoxEditor::showSelection() {
  const int start = kept_.shownPosition(kept_.selStart());
  const int end = kept_.shownPosition(kept_.selStart() + kept_.selLength());
  if (end > start) {
    edit_->setSelection(start, end - start);
  } else {
    edit_->setCursorPosition(start);
  }
}

TextBoxEditor::Edit LineTextBoxEditor::takeEdit() {
  Edit edit{edit_->text()};
  // Qt's line editor cuts a paste at its limit without regard to characters of two units.
  const int halfCharacter = std::exchange(cutByEditor_, false) ? edit_->cursorPosition() - 1 : -1;
  QString& text = edit.text;
  if (halfCharacter >= 0 && text[halfCharacter].isHighSurrogate() &&
      (halfCharacter + 1 == text.size() || !text[halfCharacter + 1].isLowSurrogate())) {
    text.remove(halfCharacter, 1);
    edit.cutAt = halfCharacter;
  }
  return edit;
}

std::pair<int, int> LineTextBoxEditor::shownSelection() const {
  if (edit_->hasSelectedText()) {
    return {edit_->selectionStart(), edit_->selectionStart() + edit_->selectionLength()};
  }
  return {edit_->cursorPosition(), edit_->cursorPosition()};
}

MultiLineTextBoxEditor::MultiLineTextBoxEditor(const ControlDesign& design, QWidget* parent,
                                               const KeptText& kept)
    : TextBoxEditor(kept),
      edit_(new KeptTextEdit(
          [this] { return keptSelection(); },
          [this](QString text, qsizetype replaced) { return fitInsert(std::move(text), replaced); },
          [this](int shownPosition) { return keptLineBreakAt(shownPosition); }, parent)) {
  edit_->setStyle(ControlStyle::instance());
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit_->setTabChangesFocus(true);
  if (design.borderless) {
    edit_->setFrameShape(QFrame::NoFrame);
  }
}

QWidget& MultiLineTextBoxEditor::widget() const { return *edit_; }

QWidget* MultiLineTextBoxEditor::viewport() const { return edit_->viewport(); }

void MultiLineTextBoxEditor::connect(std::function<void()> clicked, std::function<void()> edited,
                                     std::function<void()> selected) {
  new ClickFilter(edit_->viewport(), std::move(clicked));
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edited);
  QObject::connect(edit_, &QPlainTextEdit::selectionChanged, selected);
  QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, selected);
}

void MultiLineTextBoxEditor::showText(bool /*forInput*/) {
  const QString shown = kept_.shownText();
  const QTextOption::WrapMode wrap = hasWordLongerThan(shown, kLongestWordWrapped)
                                         ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (edit_->wordWrapMode() != wrap) {
    edit_->clear();  // so that the old text is not laid out again in the new mode
    edit_->setWordWrapMode(wrap);
  }
  edit_->showText(shown);
}

void MultiLineTextBoxEditor::showSelection() {
  QTextCursor cursor(edit_->document());
  cursor.setPosition(edit_->documentPosition(kept_.shownPosition(kept_.selStart())));
  cursor.setPosition(
      edit_->documentPosition(kept_.shownPosition(kept_.selStart() + kept_.selLength())),
      QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

TextBoxEditor::Edit MultiLineTextBoxEditor::takeEdit() {
  edit_->keepBreakBeforeEdit();
  return {KeptText::fromParagraphs(edit_->text())};
}

std::pair<int, int> MultiLineTextBoxEditor::shownSelection() const {
  const QTextCursor cursor = edit_->textCursor();
  return {edit_->textPosition(cursor.selectionStart()), edit_->textPosition(cursor.selectionEnd())};
}

QString MultiLineTextBoxEditor::fitInsert(QString text, qsizetype replaced) {
  const qsizetype held = edit_->textLength() - replaced;
  const qsizetype limit = kept_.userLimit(kUserLimit);
  if (held + text.size() > limit) {
    text = leftWhole(text, limit - held);
    showCutNotice(edit_, limit);
  }
  if (edit_->wordWrapMode() != QTextOption::WrapAnywhere &&
      hasWordLongerThan(text, kLongestWordWrapped)) {
    edit_->setWordWrapMode(QTextOption::WrapAnywhere);
  }
  return text;
}

bool MultiLineTextBoxEditor::keptLineBreakAt(int shownPosition) const {
  const QString& text = kept_.text();
  const int at = kept_.keptPosition(shownPosition);
  return at < text.size() && KeptTextEdit::breaksLine(text[at]);
}

QString MultiLineTextBoxEditor::keptSelection() const {
  const QTextCursor cursor = edit_->textCursor();
  return kept_.keptBetween(edit_->textPosition(cursor.selectionStart()),
                           edit_->textPosition(cursor.selectionEnd()));
}

}  // namespace brisklet::platform::qt
