/*
 * Keeps the control's stored text and its Qt editor in step, in both directions. Setters change
 * kept_ at once and go through showLater to the deferred view, which later calls showPending to
 * update the editor. The editor's signals travel the other way, through takeUserEdit and
 * takeUserSelection into kept_. Signals are dropped while showing_ is set or the deferred view is
 * pending, so an outdated or half-updated editor does not overwrite the kept text.
 */
#include "platform/qt/controls/qt_text_box.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "platform/platform_error.h"
#include "platform/qt/controls/detail/command_key_filter.h"
#include "platform/qt/controls/detail/system_colours.h"
#include "platform/qt/controls/palette_follower.h"
#include "platform/system_colours.h"

namespace brisklet::platform::qt {
namespace {

[[noreturn]] void refuse() { throw PlatformError(kErrInvalidProperty, "Invalid property value"); }

}  // namespace

// kept_ has to be declared before editor_: members are initialised in declaration order, and make
// is handed kept_.
TextBoxParts::TextBoxParts(const ControlDesign& design, QWidget* parent)
    : kept_(QString::fromStdString(design.text), design.multiLine),
      editor_(TextBoxEditor::make(design, parent, kept_)) {}

QtTextBox::QtTextBox(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : TextBoxParts(design, parent),
      WidgetControl(design.name, &editor_->widget(), scale),
      backColor_(kWindowBackgroundColour) {
  if (design.backColor) {
    setBackColor(*design.backColor);
  }
  // Shown directly, since showLater needs deferred_, which is null until the next statement.
  showText(false);
  deferred_ = new DeferredView(&widget(), editor_->viewport(),
                               [this](bool forInput) { showPending(forInput); });
  if (editor_->showsPart()) {
    deferred_->scheduleBeforeInput();
  }
  new CommandKeyFilter(&widget());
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
  editor_->connect(clicked, edited, selected);
}

// The deferred view's callback captures this, so the view goes before the members it uses. The
// QPointer is null if the view is already gone, and deleting null does nothing.
QtTextBox::~QtTextBox() { delete deferred_.data(); }

std::string QtTextBox::Text() const { return kept_.text().toStdString(); }

void QtTextBox::setText(const std::string& text) {
  if (!kept_.write(QString::fromStdString(text))) {
    return;
  }
  showLater(true);
  if (onChange) {
    onChange();
  }
}

std::uint32_t QtTextBox::BackColor() const { return backColor_; }

void QtTextBox::setBackColor(std::uint32_t color) {
  colourFor(color);  // refuses a value that is no colour before anything changes
  backColor_ = color;
  // One follower serves later colours too, because paintBackColor reads backColor_ anew on each
  // call.
  if (!painted_) {
    painted_ = true;
    new PaletteFollower(&widget(), [this] { paintBackColor(); });
  }
  paintBackColor();
}

void QtTextBox::paintBackColor() {
  const QColor drawn = colourFor(backColor_);
  // The text colour starts from the application's palette, since the box's own may already hold
  // one adjusted for an earlier background.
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

int QtTextBox::SelStart() const { return kept_.selStart(); }

void QtTextBox::setSelStart(int start) {
  if (start < 0) {
    refuse();
  }
  kept_.setSelStart(start);
  showLater(false);
}

int QtTextBox::SelLength() const { return kept_.selLength(); }

void QtTextBox::setSelLength(int length) {
  if (length < 0) {
    refuse();
  }
  kept_.setSelLength(length);
  showLater(false);
}

std::string QtTextBox::SelText() const { return kept_.selectedText().toStdString(); }

int QtTextBox::TextLength() const { return kept_.length(); }

void QtTextBox::SetFocus() {
  if (!widget().isEnabled() || !widget().isVisible()) {
    throw PlatformError(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  widget().setFocus(Qt::OtherFocusReason);
}

void QtTextBox::showLater(bool text) {
  // A waiting text stays waiting: setText followed by setSelStart in one handler gives true ||
  // false, so the second call cannot reduce the update to the selection alone.
  textPending_ = textPending_ || text;
  deferred_->schedule();
}

void QtTextBox::showPending(bool forInput) {
  if (std::exchange(textPending_, false) || editor_->wholeTextDue(forInput)) {
    showText(forInput);
  } else {
    showSelection();
  }
  if (editor_->showsPart()) {
    deferred_->scheduleBeforeInput();
  }
}

void QtTextBox::showText(bool forInput) {
  showing_ = true;
  editor_->showText(forInput);
  showing_ = false;
  showSelection();
}

void QtTextBox::showSelection() {
  showing_ = true;
  editor_->showSelection();
  showing_ = false;
}

void QtTextBox::takeUserEdit() {
  const TextBoxEditor::Edit edit = editor_->takeEdit();
  if (!kept_.takeEdit(edit.text)) {
    return;
  }
  // Read only once kept_ has taken the new text, which the positions refer to. Change comes last,
  // so its handler sees the new text and selection together.
  takeUserSelection();
  if (edit.cutAt >= 0) {
    kept_.setSelStart(edit.cutAt);
    showLater(true);
  }
  if (onChange) {
    onChange();
  }
}

void QtTextBox::takeUserSelection() {
  const auto [start, end] = editor_->shownSelection();
  kept_.selectShown(start, end);
}

}  // namespace brisklet::platform::qt
