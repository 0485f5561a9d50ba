/*
 * Checks work put off to the next turn of the event loop, both as single functions and as a
 * NextTurnCall that folds repeated requests into one run. The tests post work, see that nothing
 * has run yet, then call processEvents to take a turn and count the runs.
 */
#include "platform/qt/base/next_turn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <memory>
#include <string>

namespace brisklet::platform::qt {
namespace {

// Records the events it is sent, by the letter a test gives them.
class Recorder : public QObject {
 public:
  explicit Recorder(std::string* log) : log_(log) {}
  static constexpr QEvent::Type kLetter = QEvent::User;

 protected:
  // Returning true marks the letter as handled; other events go on to QObject.
  bool event(QEvent* event) override {
    if (event->type() == kLetter) {
      *log_ += 'L';
      return true;
    }
    return QObject::event(event);
  }

 private:
  std::string* log_;
};

TEST(NextTurnTest, RunsAfterTheCallerInOrderAndBeforeLowPriorityEvents) {
  std::string log;
  Recorder recorder(&log);
  // Posted first, yet its low priority puts it behind both pieces of work, hence the final "c12L".
  QCoreApplication::postEvent(&recorder, new QEvent(Recorder::kLetter), Qt::LowEventPriority);
  onNextTurn(&recorder, [&log] { log += '1'; });
  onNextTurn([&log] { log += '2'; });
  log += 'c';
  EXPECT_EQ(log, "c");
  QCoreApplication::processEvents();
  EXPECT_EQ(log, "c12L");
}

TEST(NextTurnTest, WorkOfAContextDestroyedBeforeTheTurnIsDropped) {
  int runs = 0;
  auto context = std::make_unique<QObject>();
  onNextTurn(context.get(), [&runs] { ++runs; });
  // The work is already posted here, so its context's destruction has to take it out of the queue.
  context.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
}

TEST(NextTurnCallTest, RequestsBeforeTheTurnRunTheWorkOnceAndLaterOnesAgain) {
  int runs = 0;
  NextTurnCall call([&runs] { ++runs; });
  EXPECT_FALSE(call.posted());
  call.request();
  call.request();
  call.request();
  EXPECT_TRUE(call.posted());
  EXPECT_EQ(runs, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(call.posted());
  call.request();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 2);
}

TEST(NextTurnCallTest, WorkAskedForAgainWhileItRunsRunsOnTheTurnAfter) {
  int runs = 0;
  // Declared before it is filled because the work reaches the call through this variable to
  // request itself again.
  std::unique_ptr<NextTurnCall> call;
  call = std::make_unique<NextTurnCall>([&] {
    if (++runs == 1) {
      call->request();
    }
  });
  call->request();
  // One pass runs the work once; the request made from inside stays posted for the next pass.
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(call->posted());
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 2);
}

TEST(NextTurnCallTest, ADroppedCallRunsNothing) {
  int runs = 0;
  auto call = std::make_unique<NextTurnCall>([&runs] { ++runs; });
  call->request();
  call.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace brisklet::platform::qt
