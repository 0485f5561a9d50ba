/*
 * Computes window geometry from plain rectangles and sizes alone, touching no widget or screen.
 */
#include "platform/qt/forms/screen_fit.h"

#include <algorithm>

namespace brisklet::platform::qt {
namespace {

int clampedStart(int start, int length, int areaStart, int areaLength) {
  // std::clamp needs its lower bound not above the upper, so length must not exceed areaLength;
  // placeWithin cuts the size down first.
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
  // The floor of 1 by 1 comes last, so it holds even when room is zero or negative.
  return designed.boundedTo(room).expandedTo(QSize(1, 1));
}

}  // namespace brisklet::platform::qt
