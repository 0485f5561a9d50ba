#include "platform/qt/controls/qt_text_box.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/platform_error.h"
#include "platform/qt/controls/click_filter.h"
#include "platform/qt/controls/control_style.h"
#include "platform/qt/controls/cut_notice.h"
#include "platform/qt/controls/kept_text_edit.h"
#include "platform/qt/controls/link_edit.h"
#include "platform/qt/controls/palette_follower.h"
#include "platform/qt/controls/system_colours.h"

namespace brisklet::platform::qt {
namespace {

constexpr std::uint32_t kWindowBackground = 0x80000005;
const QString kCrLf = QStringLiteral("\r\n");

// QLineEdit keeps this many pixels between its contents and its text on either side.
constexpr int kLineEditInnerMargin = 2;

QWidget* makeEditor(const ControlDesign& design, QWidget* parent,
                    std::function<QString()> keptSelection,
                    std::function<QString(QString, qsizetype)> fitInsert) {
  if (!design.multiLine) {
    QLineEdit* edit = design.link ? new LinkEdit(parent) : new QLineEdit(parent);
    edit->setStyle(ControlStyle::instance());
    edit->setMaxLength(static_cast<int>(QtTextBox::kLineUserLimit));
    if (design.borderless) {
      // A box without border shows its text from its very edge, so a designed width that just
      // holds its text shows all of it.
      edit->setFrame(false);
      edit->setContentsMargins(0, 0, 0, 0);
      edit->setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
    }
    return edit;
  }
  auto* edit = new KeptTextEdit(std::move(keptSelection), std::move(fitInsert), parent);
  edit->setStyle(ControlStyle::instance());
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setTabChangesFocus(true);
  if (design.borderless) {
    edit->setFrameShape(QFrame::NoFrame);
  }
  return edit;
}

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

// Until the user acts on a single-line box, it shows at most this much of a text: far more than
// its width holds, and quick to lay out.
constexpr qsizetype kLineShownUntilInput = 32767;

bool isCrLfAt(const QString& text, qsizetype i) {
  return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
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

[[noreturn]] void refuse() { throw PlatformError(kErrInvalidProperty, "Invalid property value"); }

}  // namespace

QtTextBox::QtTextBox(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name,
                    makeEditor(
                        design, parent, [this] { return keptSelection(); },
                        [this](QString text, qsizetype replaced) {
                          return fitInsert(std::move(text), replaced);
                        }),
                    scale),
      text_(QString::fromStdString(design.text)),
      writtenLength_(text_.size()),
      backColor_(kWindowBackground) {
  if (design.backColor) {
    setBackColor(*design.backColor);
  }
  showText(false);
  deferred_ =
      new DeferredView(&widget(), plainEdit() != nullptr ? plainEdit()->viewport() : nullptr,
                       [this](bool forInput) { showPending(forInput); });
  if (partShown_) {
    deferred_->scheduleBeforeInput();
  }
  auto clicked = [this] {
    if (onClick) {
      onClick();
    }
  };
  // While the editor waits for a newer text, what it reports is not the user's doing.
  auto edited = [this] {
    if (!showing_ && !deferred_->pending()) {
      takeUserEdit();
    }
  };
  auto selected = [this] {
    if (!showing_ && !deferred_->pending()) {
      takeUserSelection();
    }
  };
  if (QPlainTextEdit* edit = plainEdit()) {
    new ClickFilter(edit->viewport(), clicked);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edited);
    QObject::connect(edit, &QPlainTextEdit::selectionChanged, selected);
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, selected);
  } else {
    QLineEdit* line = lineEdit();
    new ClickFilter(line, clicked);
    // The editor cut a paste or drop, or refused a key, at its length limit.
    QObject::connect(line, &QLineEdit::inputRejected, line, [this, line] {
      cutByEditor_ = true;
      showCutNotice(line, line->maxLength());
    });
    if (auto* link = dynamic_cast<LinkEdit*>(line)) {
      link->onActivated = clicked;
    }
    QObject::connect(line, &QLineEdit::textChanged, edited);
    QObject::connect(line, &QLineEdit::selectionChanged, selected);
    QObject::connect(line, &QLineEdit::cursorPositionChanged, selected);
  }
}

QtTextBox::~QtTextBox() { delete deferred_.data(); }

QLineEdit* QtTextBox::lineEdit() const { return qobject_cast<QLineEdit*>(&widget()); }

QPlainTextEdit* QtTextBox::plainEdit() const { return qobject_cast<QPlainTextEdit*>(&widget()); }

std::string QtTextBox::Text() const { return text_.toStdString(); }

void QtTextBox::setText(const std::string& text) {
  const QString replacement = QString::fromStdString(text);
  if (replacement == text_) {
    return;
  }
  text_ = replacement;
  writtenLength_ = text_.size();
  selStart_ = 0;
  selLength_ = 0;
  showLater(true);
  if (onChange) {
    onChange();
  }
}

std::uint32_t QtTextBox::BackColor() const { return backColor_; }

void QtTextBox::setBackColor(std::uint32_t color) {
  colourFor(color);  // refuses a value that is no colour before anything changes
  backColor_ = color;
  if (!painted_) {
    painted_ = true;
    new PaletteFollower(&widget(), [this] { paintBackColor(); });
  }
  paintBackColor();
}

void QtTextBox::paintBackColor() {
  const QColor drawn = colourFor(backColor_);
  const QPalette theme = QApplication::palette();
  QPalette palette = widget().palette();
  palette.setColor(QPalette::Base, drawn);
  palette.setColor(QPalette::Window, drawn);
  // A disabled box keeps the theme's greyed text, as every disabled control does.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Text,
                     readableTextOn(drawn, theme.color(group, QPalette::Text)));
  }
  widget().setPalette(palette);
}

int QtTextBox::SelStart() const { return selStart_; }

void QtTextBox::setSelStart(int start) {
  if (start < 0) {
    refuse();
  }
  selStart_ = std::min(start, TextLength());
  selLength_ = 0;
  showLater(false);
}

int QtTextBox::SelLength() const { return selLength_; }

void QtTextBox::setSelLength(int length) {
  if (length < 0) {
    refuse();
  }
  selLength_ = std::min(length, TextLength() - selStart_);
  showLater(false);
}

std::string QtTextBox::SelText() const { return text_.mid(selStart_, selLength_).toStdString(); }

int QtTextBox::TextLength() const { return static_cast<int>(text_.size()); }

void QtTextBox::SetFocus() {
  if (!widget().isEnabled() || !widget().isVisible()) {
    throw PlatformError(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  widget().setFocus(Qt::OtherFocusReason);
}

QString QtTextBox::shownText() const {
  if (plainEdit() == nullptr) {
    return text_;
  }
  QString shown = text_;
  shown.replace(kCrLf, QStringLiteral("\n"));
  return shown;
}

int QtTextBox::shownPosition(int position) const {
  if (plainEdit() == nullptr) {
    return position;
  }
  int shown = position;
  for (qsizetype i = 0; i < position; ++i) {
    if (isCrLfAt(text_, i)) {
      --shown;
    }
  }
  return shown;
}

int QtTextBox::keptPosition(int shownPosition) const {
  if (plainEdit() == nullptr) {
    return shownPosition;
  }
  qsizetype kept = 0;
  for (int shown = 0; shown < shownPosition && kept < text_.size(); ++shown) {
    kept += isCrLfAt(text_, kept) ? 2 : 1;
  }
  return static_cast<int>(kept);
}

void QtTextBox::showLater(bool text) {
  textPending_ = textPending_ || text;
  deferred_->schedule();
}

void QtTextBox::showPending(bool forInput) {
  if (std::exchange(textPending_, false) ||
      (partShown_ && lineShownLength(forInput) == text_.size())) {
    showText(forInput);
  } else {
    showSelection();
  }
  if (partShown_) {
    deferred_->scheduleBeforeInput();
  }
}

qsizetype QtTextBox::lineShownLength(bool forInput) const {
  if (forInput || text_.size() <= kLineShownUntilInput ||
      selStart_ + selLength_ > kLineShownUntilInput) {
    return text_.size();
  }
  // A cut between the halves of a surrogate pair would show half a character.
  return text_[kLineShownUntilInput - 1].isHighSurrogate() ? kLineShownUntilInput - 1
                                                           : kLineShownUntilInput;
}

void QtTextBox::showText(bool forInput) {
  showing_ = true;
  if (QPlainTextEdit* edit = plainEdit()) {
    const QString shown = shownText();
    const QTextOption::WrapMode wrap = hasWordLongerThan(shown, kLongestWordWrapped)
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (edit->wordWrapMode() != wrap) {
      edit->clear();  // so that the old text is not laid out again in the new mode
      edit->setWordWrapMode(wrap);
    }
    edit->setPlainText(shown);
  } else {
    const qsizetype shown = lineShownLength(forInput);
    partShown_ = shown < text_.size();
    lineEdit()->setMaxLength(static_cast<int>(userLimit()));
    lineEdit()->setText(partShown_ ? text_.left(shown) : text_);
  }
  showing_ = false;
  showSelection();
}

void QtTextBox::showSelection() {
  showing_ = true;
  const int start = shownPosition(selStart_);
  const int end = shownPosition(selStart_ + selLength_);
  if (QPlainTextEdit* edit = plainEdit()) {
    QTextCursor cursor(edit->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  } else if (end > start) {
    lineEdit()->setSelection(start, end - start);
  } else {
    lineEdit()->setCursorPosition(start);
  }
  showing_ = false;
}

void QtTextBox::takeUserEdit() {
  QString edited;
  if (QPlainTextEdit* edit = plainEdit()) {
    // The raw text keeps non-breaking spaces; blocks are separated by paragraph separators.
    edited = edit->document()->toRawText();
    edited.replace(QChar(QChar::ParagraphSeparator), kCrLf);
    edited.replace(QChar(QChar::LineSeparator), kCrLf);
  } else {
    edited = lineEdit()->text();
  }
  // Qt's line editor cuts a paste at its limit without regard to characters of two units.
  const int halfCharacter =
      std::exchange(cutByEditor_, false) ? lineEdit()->cursorPosition() - 1 : -1;
  const bool cutInHalf =
      halfCharacter >= 0 && edited[halfCharacter].isHighSurrogate() &&
      (halfCharacter + 1 == edited.size() || !edited[halfCharacter + 1].isLowSurrogate());
  if (cutInHalf) {
    edited.remove(halfCharacter, 1);
  }
  if (edited == text_) {
    return;
  }
  text_ = edited;
  takeUserSelection();
  if (cutInHalf) {
    selStart_ = halfCharacter;
    selLength_ = 0;
    showLater(true);
  }
  if (onChange) {
    onChange();
  }
}

qsizetype QtTextBox::userLimit() const {
  const qsizetype limit = plainEdit() != nullptr ? kMultiLineUserLimit : kLineUserLimit;
  return writtenLength_ <= limit ? limit : writtenLength_ + limit;
}

QString QtTextBox::fitInsert(QString text, qsizetype replaced) {
  QPlainTextEdit* edit = plainEdit();
  const qsizetype held = edit->document()->characterCount() - 1 - replaced;
  const qsizetype limit = userLimit();
  if (held + text.size() > limit) {
    text = leftWhole(text, limit - held);
    showCutNotice(edit, limit);
  }
  if (edit->wordWrapMode() != QTextOption::WrapAnywhere &&
      hasWordLongerThan(text, kLongestWordWrapped)) {
    edit->setWordWrapMode(QTextOption::WrapAnywhere);
  }
  return text;
}

QString QtTextBox::keptSelection() const {
  const QTextCursor cursor = plainEdit()->textCursor();
  const int start = keptPosition(cursor.selectionStart());
  return text_.mid(start, keptPosition(cursor.selectionEnd()) - start);
}

void QtTextBox::takeUserSelection() {
  if (QPlainTextEdit* edit = plainEdit()) {
    const QTextCursor cursor = edit->textCursor();
    selStart_ = keptPosition(cursor.selectionStart());
    selLength_ = keptPosition(cursor.selectionEnd()) - selStart_;
    return;
  }
  QLineEdit* line = lineEdit();
  if (line->hasSelectedText()) {
    selStart_ = line->selectionStart();
    selLength_ = line->selectionLength();
  } else {
    selStart_ = line->cursorPosition();
    selLength_ = 0;
  }
}

}  // namespace brisklet::platform::qt
