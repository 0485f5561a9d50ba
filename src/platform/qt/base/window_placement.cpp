#include "platform/qt/base/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace brisklet::platform::qt {
namespace {

// The order in which the program's form windows were first shown. It lives on the application and
// on the windows, not in a static: the web engine library keeps its own copy of this room.
const char kShownOrder[] = "brisklet.shownOrder";

int clampedStart(int start, int length, int areaStart, int areaLength) {
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

bool isShownWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return (type == Qt::Window || type == Qt::Dialog) && widget->isVisible();
}

// The strip of the frame above the client: the title bar, as the window manager drew it.
QRect titleBarOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  return QRect(frame.left(), frame.top(), frame.width(), window.geometry().top() - frame.top());
}

}  // namespace

QRect placeWithin(const QRect& frame, const QRect& area, bool centre) {
  QRect placed(frame.topLeft(), frame.size().boundedTo(area.size()));
  if (centre) {
    placed.moveTopLeft(QPoint(area.left() + (area.width() - placed.width()) / 2,
                              area.top() + (area.height() - placed.height()) / 2));
  }
  placed.moveTopLeft(
      QPoint(clampedStart(placed.left(), placed.width(), area.left(), area.width()),
             clampedStart(placed.top(), placed.height(), area.top(), area.height())));
  return placed;
}

QPoint cascadedPlace(const QSize& frame, const QRect& mainFrame,
                     const std::vector<QRect>& titleBars, const QRect& area, int step) {
  step = std::max(step, 1);
  for (QPoint corner = mainFrame.topLeft() + QPoint(step, step);
       area.contains(QRect(corner, frame)); corner += QPoint(step, step)) {
    const QRect candidate(corner, frame);
    if (std::none_of(titleBars.begin(), titleBars.end(),
                     [&](const QRect& bar) { return bar.intersects(candidate); })) {
      return corner;
    }
  }
  return placeWithin(QRect(mainFrame.topLeft() + QPoint(step, step), frame), area, false).topLeft();
}

void noteFormShown(QWidget& window) {
  if (window.property(kShownOrder).isValid() || qApp == nullptr) return;
  const int order = qApp->property(kShownOrder).toInt() + 1;
  qApp->setProperty(kShownOrder, order);
  window.setProperty(kShownOrder, order);
}

void placeNewWindow(QWidget& window) {
  const QWidget* main = nullptr;
  std::vector<QRect> titleBars;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !isShownWindow(other)) continue;
    titleBars.push_back(titleBarOf(*other));
    const QVariant order = other->property(kShownOrder);
    if (order.isValid() &&
        (main == nullptr || order.toInt() < main->property(kShownOrder).toInt())) {
      main = other;
    }
  }
  const QScreen* screen = main != nullptr ? main->screen() : nullptr;
  if (screen == nullptr) return;
  // The new window is not framed yet: the window manager gives it the main window's frame.
  const QSize mainExtra = main->frameGeometry().size() - main->size();
  const QSize frame = window.frameGeometry().size().expandedTo(window.size() + mainExtra);
  const int titleBar = main->geometry().top() - main->frameGeometry().top();
  const int step = titleBar > 0 ? titleBar : window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  window.move(
      cascadedPlace(frame, main->frameGeometry(), titleBars, screen->availableGeometry(), step));
}

}  // namespace brisklet::platform::qt
