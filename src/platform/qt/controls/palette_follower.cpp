#include "platform/qt/controls/palette_follower.h"

#include <QEvent>
#include <utility>

namespace brisklet::platform::qt {

PaletteFollower::PaletteFollower(QObject* watched, std::function<void()> onChange)
    : QObject(watched), onChange_(std::move(onChange)) {
  watched->installEventFilter(this);
}

bool PaletteFollower::eventFilter(QObject* watched, QEvent* event) {
  // A new desktop palette reaches a child widget as a change of the palette it inherits. The
  // callback sets the widget's palette itself, which comes back here and is let pass.
  if (event->type() == QEvent::PaletteChange && !following_) {
    following_ = true;
    onChange_();
    following_ = false;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brisklet::platform::qt
