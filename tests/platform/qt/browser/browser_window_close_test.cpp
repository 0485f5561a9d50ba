#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include "platform/qt/browser/browser_window.h"

namespace brisklet::platform::qt {
namespace {

// The window deletes itself once closed; no part of it may be used after that delete (the
// sanitized build catches any read of the freed window). It never starts the web engine.
TEST(BrowserWindowCloseTest, ClosedWindowGoesAwayWithoutTouchingItselfAfterwards) {
  QPointer<BrowserWindow> window = new BrowserWindow;
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
  window->close();
  ASSERT_FALSE(window.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace brisklet::platform::qt
