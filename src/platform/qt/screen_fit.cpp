#include "platform/qt/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace brisklet::platform::qt {
namespace {

// The windows scale their controls but not their fonts; below about this share of the design
// the captions no longer fit their controls.
constexpr double kSmallestShare = 0.75;

int clampedStart(int start, int length, int areaStart, int areaLength) {
  return std::clamp(start, areaStart, areaStart + areaLength - length);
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

QSize smallestClient(const QSize& designed, const QSize& room) {
  const QSize share(static_cast<int>(std::lround(designed.width() * kSmallestShare)),
                    static_cast<int>(std::lround(designed.height() * kSmallestShare)));
  return share.boundedTo(room).expandedTo(QSize(1, 1));
}

}  // namespace brisklet::platform::qt
