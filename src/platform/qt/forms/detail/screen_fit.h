#pragma once

#include <QRect>
#include <QSize>

#include "platform/form_design.h"
#include "platform/qt/base/window_placement.h"  // placeWithin

namespace brisklet::platform::qt {

// The client area a form opens with, in twips: as designed, and wider or taller where one of the
// window's own controls reaches its far edge or lies beyond it, by as much as shows all of that
// control and the form's margin beyond it (the least gap any of its controls keeps from the near
// edge); a control laid flush at the near edge, such as a pane, stays flush at the far one.
// Controls inside a frame lie in their frame and do not count.
struct ClientTwips {
  double width = 0;
  double height = 0;
};
ClientTwips clientFor(const FormDesign& design);

// The smallest client size a form may be dragged to: its designed client size, but never more
// than the room the screen leaves for the client. The forms scale their controls but not their
// fonts, and their designs leave captions little room: even a tenth less cuts captions off.
QSize smallestClient(const QSize& designed, const QSize& room);

}  // namespace brisklet::platform::qt
