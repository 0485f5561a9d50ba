#pragma once

#include <QRect>
#include <QSize>

namespace brisklet::platform::qt {

// Where a window's frame goes so that all of it lies in the screen's available area: no larger
// than the area, centred in it when centre is set, else moved only as far as needed to come
// inside.
QRect placeWithin(const QRect& frame, const QRect& area, bool centre);

// The smallest client size a form may be dragged to: its designed client size, but never more
// than the room the screen leaves for the client. The forms scale their controls but not their
// fonts, and their designs leave captions little room: even a tenth less cuts captions off.
QSize smallestClient(const QSize& designed, const QSize& room);

}  // namespace brisklet::platform::qt
