#include "engine/view/view_input_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace brisklet::engine {

namespace {

constexpr QSize kViewSize(800, 600);
constexpr int kRenderWidgetWaitMs = 5000;
constexpr int kFramesBeforeInput = 3;

// Counts the page's animation frames in the harness's own script world: a page that has drawn a
// few frames takes input, while a click that comes before its first frames reach the view can
// be dropped by the engine (seen on a loaded machine). The count starts as the document is
// made, so the frames drawn while the page loads count too, and a click on a page that has
// already drawn its frames does not wait for more.
const QString kFrameCount = QStringLiteral(
    "(function(){if(window.__briskletFrames===undefined){window.__briskletFrames=0;"
    "(function count(){window.__briskletFrames++;requestAnimationFrame(count);})();}"
    "return window.__briskletFrames;})()");

const QString kFrameCounterName = QStringLiteral("brisklet-frame-counter");

void waitForFrames(QWebEnginePage& page) {
  QElapsedTimer clock;
  clock.start();
  int frames = 0;
  while (frames < kFramesBeforeInput && clock.elapsed() < kRenderWidgetWaitMs) {
    // Shared, since an answer may come after this wait has given up.
    auto answer = std::make_shared<std::optional<int>>();
    page.runJavaScript(kFrameCount, QWebEngineScript::ApplicationWorld,
                       [answer](const QVariant& value) { *answer = value.toInt(); });
    while (!answer->has_value() && clock.elapsed() < kRenderWidgetWaitMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    frames = answer->value_or(0);
    if (frames < kFramesBeforeInput) QCoreApplication::processEvents(QEventLoop::AllEvents, 15);
  }
}

// about:blank, also as the engine gives an address it filtered out (about:blank#blocked).
bool isBlank(const QUrl& url) {
  return url.isEmpty() ||
         (url.scheme() == QLatin1String("about") && url.path() == QLatin1String("blank"));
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
  if (page.scripts().find(kFrameCounterName).isEmpty()) {
    QWebEngineScript counter;
    counter.setName(kFrameCounterName);
    counter.setInjectionPoint(QWebEngineScript::DocumentCreation);
    counter.setWorldId(QWebEngineScript::ApplicationWorld);
    counter.setSourceCode(kFrameCount);
    page.scripts().insert(counter);
  }
  auto view = std::make_unique<QWebEngineView>();
  view->setPage(&page);
  view->resize(kViewSize);
  if (placed_) view->move(x_, y_);
  QWebEngineView* shown = view.get();
  QObject::connect(
      &page, &QWebEnginePage::loadingChanged, shown, [shown](const QWebEngineLoadingInfo& load) {
        if (!shown->isVisible() && load.status() == QWebEngineLoadingInfo::LoadStartedStatus &&
            !isBlank(load.url()))
          shown->show();
      });
  views_[&page] = std::move(view);
}

void ViewInputDriver::placeWindow(QWebEnginePage& page, const Rect& geometry) {
  const auto found = views_.find(&page);
  if (found == views_.end()) return;
  // The page's left and top place the window, frame included, and its width and height size
  // the page's part of it, as browsers do.
  found->second->resize(geometry.Width, geometry.Height);
  found->second->move(geometry.X, geometry.Y);
}

void ViewInputDriver::detach(QWebEnginePage& page) { views_.erase(&page); }

bool ViewInputDriver::isRealInput() const { return true; }

void ViewInputDriver::click(QWebEnginePage& page, Point point, const std::string&) {
  const auto found = views_.find(&page);
  if (found == views_.end()) return;
  QWebEngineView* view = found->second.get();
  // The render widget arrives with the page's first frame.
  QElapsedTimer clock;
  clock.start();
  while (view->focusProxy() == nullptr && clock.elapsed() < kRenderWidgetWaitMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  waitForFrames(page);
  QPointer<QWidget> target = view->focusProxy();
  if (target.isNull()) return;
  const QPointF at(point.X, point.Y);
  send(target, QEvent::MouseMove, at, button_, Qt::NoButton, modifiers_);
  if (target.isNull()) return;
  send(target, QEvent::MouseButtonPress, at, button_, button_, modifiers_);
  if (target.isNull()) return;
  send(target, QEvent::MouseButtonRelease, at, button_, Qt::NoButton, modifiers_);
}

void ViewInputDriver::setViewPosition(int x, int y) {
  placed_ = true;
  x_ = x;
  y_ = y;
}

}  // namespace brisklet::engine
