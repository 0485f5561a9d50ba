#pragma once

#include <QRect>
#include <QSize>

namespace brisklet::platform::qt {

// Where a window's frame goes so that all of it lies in the screen's available area: no larger
// than the area, centred in it when centre is set, else moved only as far as needed to come
// inside.
QRect placeWithin(const QRect& frame, const QRect& area, bool centre);

// The smallest client size a form may be dragged to: a share of its designed client size, big
// enough to read its controls, but never more than the room the screen leaves for the client.
QSize smallestClient(const QSize& designed, const QSize& room);

}  // namespace brisklet::platform::qt
