#include "platform/qt/controls/detail/command_key_filter.h"

#include <QKeyEvent>
#include <QWidget>

namespace brisklet::platform::qt {
namespace {

bool isCommandText(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (!(modifiers & (Qt::AltModifier | Qt::MetaModifier)) ||
      (modifiers & Qt::GroupSwitchModifier)) {
    return false;
  }
  // Keys that make no character (arrows, BackSpace, Tab) keep what the editor does with them.
  const QString text = key.text();
  return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

}  // namespace

CommandKeyFilter::CommandKeyFilter(QWidget* editor) : QObject(editor) {
  editor->installEventFilter(this);
}

bool CommandKeyFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isCommandText(*static_cast<QKeyEvent*>(event))) {
    return false;
  }
  event->ignore();  // so that the key goes on to the window
  return true;
}

}  // namespace brisklet::platform::qt
