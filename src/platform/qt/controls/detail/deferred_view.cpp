/*
 * Holds back an editor's update until input arrives or, when schedule asked for it, the event
 * loop's next turn. Both paths end in flush, which runs the callback once for however many
 * requests set the pending flag.
 */
#include "platform/qt/controls/detail/deferred_view.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace brisklet::platform::qt {
namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::TouchBegin:
      return true;
    default:
      return false;
  }
}

}  // namespace

DeferredView::DeferredView(QWidget* editor, QWidget* viewport,
                           std::function<void(bool forInput)> update)
    : QObject(editor), update_(std::move(update)), nextTurn_([this] { flush(false); }) {
  editor->installEventFilter(this);
  // Qt delivers a scroll area's mouse and drop events to its viewport, so a filter on the editor
  // alone would miss them.
  if (viewport != nullptr) {
    viewport->installEventFilter(this);
  }
}

void DeferredView::schedule() {
  pending_ = true;
  // The next turn comes before the window's update request, which Qt posts at low priority:
  // the editor never paints the text it held before.
  nextTurn_.request();
}

// Requests no turn, so the update may wait until input comes.
void DeferredView::scheduleBeforeInput() { pending_ = true; }

void DeferredView::flush(bool forInput) {
  if (!pending_) {
    return;
  }
  // Cleared first, so a request made inside the callback stays pending.
  pending_ = false;
  update_(forInput);
}

bool DeferredView::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (pending_ && isInput(event->type())) {
    flush(true);
  }
  return false;
}

}  // namespace brisklet::platform::qt
