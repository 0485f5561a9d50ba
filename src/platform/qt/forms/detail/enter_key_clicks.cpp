/*
 * Turns Return or Enter pressed on a watched button into a click and leaves every other event to
 * the widget.
 */
#include "platform/qt/forms/detail/enter_key_clicks.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace brisklet::platform::qt {

bool EnterKeyClicks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  auto* button = qobject_cast<QAbstractButton*>(watched);
  // Keypad Enter arrives with KeypadModifier set, so only other modifiers, such as Ctrl, let the
  // key through.
  if (button == nullptr || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
      key->modifiers() & ~Qt::KeypadModifier) {
    return false;
  }
  // A held key presses once, as Space does.
  if (!key->isAutoRepeat() && button->isEnabled()) {
    button->click();
  }
  return true;
}

}  // namespace brisklet::platform::qt
