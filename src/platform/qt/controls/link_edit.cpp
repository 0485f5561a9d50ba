#include "platform/qt/controls/link_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/qt/controls/popup_placement.h"

namespace brisklet::platform::qt {
namespace {

bool activates(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Menu:
      return modifiers == Qt::NoModifier;
    case Qt::Key_F10:
      return modifiers == Qt::ShiftModifier;
    default:
      return false;
  }
}

}  // namespace

LinkEdit::LinkEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);  // no typing and, in Qt's line edit, no caret
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void LinkEdit::activate() {
  if (!isEnabled() || !onActivated) {
    return;
  }
  const PopupPlacement::Below below(this);
  onActivated();
}

void LinkEdit::keyPressEvent(QKeyEvent* event) {
  if (activates(*event)) {
    event->accept();
    if (!event->isAutoRepeat()) {
      activate();
    }
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void LinkEdit::contextMenuEvent(QContextMenuEvent* event) {
  // No Cut/Copy menu: nothing is to be copied from a link. The Menu key, which some platforms
  // turn into this event as well as its key press, has already worked the link.
  event->accept();
}

// A link's text is not selected with the mouse.
void LinkEdit::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void LinkEdit::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void LinkEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  deselect();  // a line edit reached by Tab selects its text; a link shows a focus frame
}

void LinkEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace brisklet::platform::qt
