#pragma once

namespace brisklet::platform::qt {

// With no session bus named in the environment, libdbus starts one for the display the first
// time anything asks for it (Qt's accessibility bridge does, at the first focus change):
// dbus-launch and a dbus-daemon that outlive the program, and a file under ~/.dbus with the
// bus's address. The program keeps nothing, so it names the user's bus in XDG_RUNTIME_DIR when
// there is one (libdbus's own first choice) and otherwise a bus that is not there, for itself
// and every process it starts. Call before anything connects to D-Bus.
void keepSessionBusFromAutolaunching();

}  // namespace brisklet::platform::qt
