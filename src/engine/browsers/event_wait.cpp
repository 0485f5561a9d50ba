/*
 * Lets driver code wait for a condition while events keep arriving, and decides which addresses a
 * page may load.
 */
#include "engine/browsers/event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include "engine/browsers/browser_driver.h"

namespace brisklet::engine {

// The condition is tested before the clock, so one that already holds succeeds even when ms is 0.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  // Wakes the loop for the deadline when nothing else comes.
  QTimer heartbeat;
  heartbeat.start(5);
  while (!done()) {
    if (clock.elapsed() >= ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

bool IsServedAddress(const std::string& address, const std::string& served) {
  // An empty prefix would match every address, so it is skipped.
  if (!served.empty() && address.rfind(served, 0) == 0) return true;
  const QString scheme = QUrl(QString::fromStdString(address)).scheme();
  return scheme == QLatin1String("about") || scheme == QLatin1String("data") ||
         scheme == QLatin1String("blob") || scheme == QLatin1String("javascript");
}

}  // namespace brisklet::engine
