#include "engine/view/view_input_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace brisklet::engine {

namespace {

constexpr QSize kViewSize(800, 600);
constexpr int kRenderWidgetWaitMs = 5000;
constexpr int kPressWaitMs = 1500;
constexpr int kClickAttempts = 3;

// Counts the mouse presses the page's document receives, in the harness's isolated world.
const QString kCountPresses = QStringLiteral(
    "if (window.briskletPresses === undefined) {"
    "  window.briskletPresses = 0;"
    "  document.addEventListener('mousedown', function () { window.briskletPresses++; }, true);"
    "}"
    "window.briskletPresses = 0;");

// The answer of `code` in the isolated world, or an invalid value when none came in time.
QVariant evaluate(QWebEnginePage& page, const QString& code, int timeoutMs) {
  auto answer = std::make_shared<std::optional<QVariant>>();
  page.runJavaScript(code, QWebEngineScript::ApplicationWorld,
                     [answer](const QVariant& value) { *answer = value; });
  QElapsedTimer clock;
  clock.start();
  while (!answer->has_value() && clock.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return answer->value_or(QVariant());
}

void send(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton pressed,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : pressed;
  QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace

ViewInputDriver::ViewInputDriver() = default;

ViewInputDriver::~ViewInputDriver() = default;

void ViewInputDriver::attach(QWebEnginePage& page) {
  auto view = std::make_unique<QWebEngineView>();
  view->setPage(&page);
  view->resize(kViewSize);
  if (placed_) view->move(x_, y_);
  view->show();
  views_[&page] = std::move(view);
}

void ViewInputDriver::detach(QWebEnginePage& page) { views_.erase(&page); }

void ViewInputDriver::click(QWebEnginePage& page, Point point, const std::string&) {
  const auto found = views_.find(&page);
  if (found == views_.end()) return;
  QWebEngineView* view = found->second.get();
  // The render widget arrives with the page's first frame.
  QElapsedTimer clock;
  clock.start();
  while (view->focusProxy() == nullptr && clock.elapsed() < kRenderWidgetWaitMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QPointer<QWidget> target = view->focusProxy();
  if (target.isNull()) return;
  const QPointF at(point.X, point.Y);
  // A page that has only just painted its first frame may drop the press: the engine routes
  // input by hit-test data that arrives a little later. So the driver sees whether the
  // document got the press, and sends the click again only when that same document saw none
  // (a document that changed or went away got it: it followed the click).
  evaluate(page, kCountPresses, kPressWaitMs);
  for (int attempt = 0; attempt < kClickAttempts; ++attempt) {
    send(target, QEvent::MouseMove, at, button_, Qt::NoButton, modifiers_);
    if (target.isNull()) return;
    send(target, QEvent::MouseButtonPress, at, button_, button_, modifiers_);
    if (target.isNull()) return;
    send(target, QEvent::MouseButtonRelease, at, button_, Qt::NoButton, modifiers_);
    if (target.isNull()) return;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPressWaitMs) {
      const QVariant presses =
          evaluate(page, QStringLiteral("window.briskletPresses"), kPressWaitMs);
      if (!presses.isValid() || presses.toInt() > 0) return;
      if (target.isNull()) return;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
}

void ViewInputDriver::setViewPosition(int x, int y) {
  placed_ = true;
  x_ = x;
  y_ = y;
}

}  // namespace brisklet::engine
