#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace brisklet::platform::qt {

// Where a window's frame goes so that all of it lies in the screen's available area: no larger
// than the area, centred in it when centre is set, else moved only as far as needed to come
// inside.
QRect placeWithin(const QRect& frame, const QRect& area, bool centre);

// The top left corner for a new window's frame: cascaded from the main window's frame by step
// after step (down and right) until the frame covers none of the title bars and lies inside the
// area. Where the area has no such room, the first step, moved inside the area.
QPoint cascadedPlace(const QSize& frame, const QRect& mainFrame,
                     const std::vector<QRect>& titleBars, const QRect& area, int step);

// Every new top-level window of the program that asks no place of its own goes through here
// before it is first shown: cascaded from the main window so that it covers no title bar of the
// program's shown windows, inside the screen's available area. The main window is the first of
// the form windows shown (noteFormShown) that is still on the screen; without one the window
// stays where the system puts it.
void placeNewWindow(QWidget& window);
void noteFormShown(QWidget& window);

}  // namespace brisklet::platform::qt
