#pragma once

#include <QDeadlineTimer>
#include <QString>

namespace brisklet::platform::qt {

// The system bus's address: DBUS_SYSTEM_BUS_ADDRESS, or the standard socket without it.
QString systemBusAddress();

// Whether a D-Bus message bus at address (a server address list, the first that takes a
// connection counting, as libdbus does) answers a new client before deadline: it takes the
// connection, answers the authentication and, once authenticated, the client's Hello.
//
// Qt's D-Bus connects to a bus on one thread of its own for the whole program and waits there
// without a limit; a bus that takes the connection and never answers would hold that thread,
// and with it every later D-Bus call of the program, the toolkit's own included. So a bus is
// only handed to Qt once it has answered here.
bool busAnswers(const QString& address, QDeadlineTimer deadline);

}  // namespace brisklet::platform::qt
