#pragma once

#include <QObject>
#include <functional>

#include "platform/qt/base/next_turn.h"

class QWidget;

namespace brisklet::platform::qt {

// Brings an editor in line with the text kept for it once, on the next turn of the event loop,
// however often the program wrote in between: a window that writes a box several times in one
// handler pays for one update of the editor, and before anything is painted. Any input meant
// for the editor (keys, mouse, focus, drops) first brings it in line, so a user always acts on
// what the program last wrote.
class DeferredView : public QObject {
 public:
  // Watches editor and, for a scroll area, its viewport; lives as long as editor does. update is
  // told whether input for the editor waits on it.
  DeferredView(QWidget* editor, QWidget* viewport, std::function<void(bool forInput)> update);

  void schedule();
  // Asks for an update before the next input only: the editor shows enough to be looked at, not
  // enough to be edited.
  void scheduleBeforeInput();
  bool pending() const { return pending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Updates the editor now if an update is waiting.
  void flush(bool forInput);

  std::function<void(bool forInput)> update_;
  bool pending_ = false;
  NextTurnCall nextTurn_;
};

}  // namespace brisklet::platform::qt
