#pragma once

#include <QDeadlineTimer>

namespace brisklet::platform::qt {

// Names the session bus the program and every process it starts are to use. Call before
// anything connects to D-Bus.
//
// With no session bus named in the environment, libdbus starts one for the display the first
// time anything asks for it (Qt's accessibility bridge does, while the first window is built):
// dbus-launch and a dbus-daemon that outlive the program, and a file under ~/.dbus with the
// bus's address. The program keeps nothing, so it names the user's bus in XDG_RUNTIME_DIR when
// there is one (libdbus's own first choice) and otherwise a bus that is not there.
//
// A named bus that takes the connection and never answers would hold the accessibility bridge,
// and with it the building of the first window, for good; such a bus is replaced by one that
// is not there as well. The check ends by deadline, the one all the start's bus waits share.
void chooseSessionBus(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

// Brings up Qt's accessibility bridge now, after the application object and before the first
// window is built, which would otherwise bring it up on its first control. Qt connects to the
// session bus and to the accessibility bus (AT_SPI_BUS_ADDRESS, or the AT_SPI_BUS property of
// the X root window, which any X client can set) there and waits on them without a limit on the
// user-interface thread; every socket to those buses that is still in use at deadline is cut
// (BusCutOff), and the program starts without the bridge and says so in one line on stderr.
void startAccessibilityBridge(QDeadlineTimer deadline);

}  // namespace brisklet::platform::qt
