#pragma once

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
// is not there as well.
void chooseSessionBus();

}  // namespace brisklet::platform::qt
