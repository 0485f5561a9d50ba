#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

namespace brisklet::platform::qt {

// Work put off until the event loop next runs: after the handler that asked has returned, in
// the order asked, and before anything Qt posts at low priority (a window's update request), so
// a widget brought in line this way never paints what it held before. Nothing runs while no
// event loop runs; the first turn of the loop runs it.
//
// The work is dropped if context is destroyed first, so work on an object that may go in
// between names that object.
template <class Work>
void onNextTurn(QObject* context, Work&& work) {
  QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::QueuedConnection);
}

// Work that needs nothing but the application itself.
template <class Work>
void onNextTurn(Work&& work) {
  onNextTurn(QCoreApplication::instance(), std::forward<Work>(work));
}

// One piece of work that asks for the next turn however often it is asked in between: the
// first request posts it, later ones until it runs add nothing. Nothing runs once the owner
// has dropped it.
class NextTurnCall {
 public:
  explicit NextTurnCall(std::function<void()> work) : work_(std::move(work)) {}
  NextTurnCall(const NextTurnCall&) = delete;
  NextTurnCall& operator=(const NextTurnCall&) = delete;

  void request() {
    if (posted_) {
      return;
    }
    posted_ = true;
    onNextTurn(&guard_, [this] {
      posted_ = false;
      work_();
    });
  }
  // A request waits for the next turn.
  bool posted() const { return posted_; }

 private:
  QObject guard_;  // goes with this object, and a posted call with it
  std::function<void()> work_;
  bool posted_ = false;
};

}  // namespace brisklet::platform::qt
