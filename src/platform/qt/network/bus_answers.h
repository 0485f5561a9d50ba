#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <memory>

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

// Holds Qt's D-Bus work on the buses at addresses to a deadline, for as long as it lives.
//
// A bus can answer busAnswers and fall silent right after, and Qt's own connection to it (its
// authentication, its Hello, a blocking call) then waits in libdbus without a limit, on Qt's one
// D-Bus thread, with the caller waiting for that thread. So once deadline has passed, and until
// the cut-off goes, every socket of the process connected to one of the buses is shut down: each
// wait on it ends at once, and the connection counts as lost. Sockets made after the deadline are
// cut as they come, since Qt makes connections one after the other on its thread.
// The start-up budget as the buses spend it: only time spent waiting on a bus counts against it,
// so a start that is slow for other reasons (a loaded machine, a cold cache) gives up no bus that
// answers. Each wait gets what is left as its deadline.
class BusWaitBudget {
 public:
  explicit BusWaitBudget(std::chrono::milliseconds total) : left_(total) {}

  // What is left, as a deadline from now, for a wait that comes later and is not charged.
  QDeadlineTimer left() const { return QDeadlineTimer(left_); }

  // Runs wait with what is left of the budget as its deadline, and charges the time it took.
  template <typename Wait>
  void spend(Wait&& wait) {
    QElapsedTimer spent;
    spent.start();
    wait(QDeadlineTimer(left_));
    left_ = std::max(std::chrono::milliseconds::zero(),
                     left_ - std::chrono::milliseconds(spent.elapsed()));
  }

 private:
  std::chrono::milliseconds left_;
};

class BusCutOff {
 public:
  BusCutOff(const QStringList& addresses, QDeadlineTimer deadline);
  ~BusCutOff();
  BusCutOff(const BusCutOff&) = delete;
  BusCutOff& operator=(const BusCutOff&) = delete;

  // Whether a socket was cut.
  bool cut() const;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace brisklet::platform::qt
