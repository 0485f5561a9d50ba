/*
 * Tests over a plain socket whether a message bus responds in time. busAnswers walks the address
 * list, connectTo opens a non-blocking socket for one entry, and answers runs the authentication
 * and Hello exchange on it. The same deadline goes through all these steps and each wait ends up
 * in waitFor, so their sum is bounded, not just each step. The first entry that connects decides
 * the result, even if it then stays silent.
 */
#include "platform/qt/network/bus_answers.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

namespace brisklet::platform::qt {
namespace {

constexpr char kStandardSystemBus[] = "unix:path=/var/run/dbus/system_bus_socket";

// An open socket, closed when it goes.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Qt gives -1 for a deadline that never ends, and poll takes -1 as no limit, so it passes through.
// The cap keeps a long remaining time inside an int.
int remainingMs(const QDeadlineTimer& deadline) {
  const qint64 left = deadline.remainingTime();
  return left < 0 ? -1 : static_cast<int>(std::min<qint64>(left, 1 << 30));
}

bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, remainingMs(deadline));
    // A hang-up or error counts as ready too: the caller's next send, recv or getsockopt then
    // learns what happened.
    if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    // A signal only interrupts the wait; the next round computes the remaining time anew, so
    // interruptions do not stretch the deadline.
    if (ready == 0 || errno != EINTR) return false;
  }
}

bool sendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    if (!waitFor(fd, POLLOUT, deadline)) return false;
    // A send may take only part of the bytes, hence the running offset. MSG_NOSIGNAL turns a write
    // to a closed peer into an error return instead of a SIGPIPE that could end the process.
    const ssize_t n = ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EINTR && errno != EAGAIN) return false;
    if (n > 0) sent += n;
  }
  return true;
}

// Reads until the bytes read end with end, or at least count bytes came; false on silence past
// the deadline or a closed connection.
bool receive(int fd, QByteArray* into, const QByteArray& end, qsizetype count,
             const QDeadlineTimer& deadline) {
  char buffer[256];
  while (!(end.isEmpty() ? into->size() >= count : into->endsWith(end))) {
    // The size limit stops a peer that keeps sending without ever sending the end mark.
    if (into->size() > 4096 || !waitFor(fd, POLLIN, deadline)) return false;
    // With an end mark, one byte is read at a time, so nothing after the mark is taken from the
    // socket and lost to the next step. With a count, more than count bytes may arrive.
    const ssize_t n = ::recv(fd, buffer, end.isEmpty() ? sizeof buffer : 1, 0);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return false;
    if (n > 0) into->append(buffer, n);
  }
  return true;
}

// The key=value pairs of one address entry, unescaped.
std::optional<QString> valueOf(const QString& entry, const QString& key) {
  const qsizetype colon = entry.indexOf(QLatin1Char(':'));
  for (const QString& pair : entry.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    if (equals > 0 && pair.left(equals) == key) {
      return QUrl::fromPercentEncoding(pair.mid(equals + 1).toLatin1());
    }
  }
  return std::nullopt;
}

int connectWithin(int family, const sockaddr* address, socklen_t length,
                  const QDeadlineTimer& deadline) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, address, length) == 0) return fd;
  // A unix socket whose listener's queue is full says EAGAIN: it takes no connection now.
  if (errno == EINPROGRESS) {
    // Writable only says that the connection attempt is over; SO_ERROR says whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    if (waitFor(fd, POLLOUT, deadline) &&
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
      return fd;
    }
  }
  ::close(fd);
  return -1;
}

// A connected socket to one address entry, or -1. Host names of tcp entries are taken only in
// numeric form or as localhost: a name lookup could outlast any deadline.
int connectTo(const QString& entry, const QDeadlineTimer& deadline) {
  const QString transport = entry.left(entry.indexOf(QLatin1Char(':')));
  if (transport == QLatin1String("unix")) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray path;
    bool abstract = false;
    if (const auto value = valueOf(entry, QStringLiteral("path"))) {
      path = value->toLocal8Bit();
    } else if (const auto name = valueOf(entry, QStringLiteral("abstract"))) {
      path = name->toLocal8Bit();
      abstract = true;
    } else {
      return -1;
    }
    // An abstract name begins with a zero byte, which the zeroed address already holds, so the
    // name is copied in behind it.
    const qsizetype offset = abstract ? 1 : 0;
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path)) return -1;
    std::memcpy(address.sun_path + offset, path.constData(), path.size());
    // A path counts its closing zero, an abstract name has none: with sun_path at offset 2,
    // "/tmp/bus" gives 2 + 0 + 8 + 1 = 11 and abstract "bus" gives 2 + 1 + 3 + 0 = 6.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + !abstract);
    return connectWithin(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadline);
  }
  if (transport == QLatin1String("tcp")) {
    QString host = valueOf(entry, QStringLiteral("host")).value_or(QStringLiteral("localhost"));
    const QString port = valueOf(entry, QStringLiteral("port")).value_or(QString());
    if (host == QLatin1String("localhost")) host = QStringLiteral("127.0.0.1");
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // These flags make getaddrinfo reject anything but numbers instead of asking a name server.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (port.isEmpty() || ::getaddrinfo(host.toLatin1().constData(), port.toLatin1().constData(),
                                        &hints, &found) != 0) {
      return -1;
    }
    const int fd = connectWithin(found->ai_family, found->ai_addr, found->ai_addrlen, deadline);
    ::freeaddrinfo(found);
    return fd;
  }
  return -1;
}

// Padding is counted from the start of the message, so message must hold the whole message from
// its first byte, not a fragment.
void appendAligned(QByteArray* message, int alignment) {
  while (message->size() % alignment != 0) message->append('\0');
}

void appendUint32(QByteArray* message, quint32 value) {
  for (int i = 0; i < 4; ++i) message->append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One header field of a message: its code and a string-like value of the given signature.
void appendField(QByteArray* message, char code, char signature, const QByteArray& value) {
  // Each header field is a structure starting on an 8-byte boundary: the code, a one-character
  // signature with its length and closing zero, then the value. The value's length leaves out the
  // closing zero.
  appendAligned(message, 8);
  message->append(code);
  message->append('\1');
  message->append(signature);
  message->append('\0');
  appendAligned(message, 4);
  appendUint32(message, static_cast<quint32>(value.size()));
  message->append(value);
  message->append('\0');
}

// The bus's Hello, the first call of every client, little-endian, serial 1, no body.
QByteArray helloMessage() {
  QByteArray message("l\1\0\1", 4);
  appendUint32(&message, 0);  // body length
  appendUint32(&message, 1);  // serial
  appendUint32(&message, 0);  // header fields' length, written below
  const QByteArray bus("org.freedesktop.DBus");
  appendField(&message, 1, 'o', "/org/freedesktop/DBus");
  appendField(&message, 2, 's', bus);
  appendField(&message, 3, 's', "Hello");
  appendField(&message, 6, 's', bus);
  // The fixed part is 16 bytes. The fields end at byte 125 here, so 109 is written at offset 12.
  // This must be computed before the final padding to 128, which the length does not include.
  const auto fields = static_cast<quint32>(message.size() - 16);
  for (int i = 0; i < 4; ++i) message[12 + i] = static_cast<char>((fields >> (8 * i)) & 0xFF);
  appendAligned(&message, 8);
  return message;
}

bool answers(int fd, const QDeadlineTimer& deadline) {
  // The user id is sent as the hex of its decimal digits: 1000 becomes 31303030.
  const QByteArray uid = QByteArray::number(::getuid()).toHex();
  // The literal starts with the zero byte the protocol wants first, so its length, 15, is given
  // explicitly; a plain C string would end there.
  if (!sendAll(fd, QByteArray("\0AUTH EXTERNAL ", 15) + uid + "\r\n", deadline)) return false;
  QByteArray line;
  if (!receive(fd, &line, "\r\n", 0, deadline)) return false;
  // A bus that turns the mechanism down has answered all the same; libdbus finds one it takes.
  if (!line.startsWith("OK ")) return true;
  if (!sendAll(fd, "BEGIN\r\n" + helloMessage(), deadline)) return false;
  QByteArray reply;
  // 16 bytes are the fixed part of any message, enough to read its type from byte 1. An error
  // reply shows a responding bus as well as a normal return does.
  if (!receive(fd, &reply, {}, 16, deadline)) return false;
  constexpr char kMethodReturn = 2, kError = 3;
  return reply[1] == kMethodReturn || reply[1] == kError;
}

}  // namespace

QString systemBusAddress() {
  const QString set = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
  return set.isEmpty() ? QString::fromLatin1(kStandardSystemBus) : set;
}

bool busAnswers(const QString& address, QDeadlineTimer deadline) {
  for (const QString& entry : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const Socket socket(connectTo(entry, deadline));
    if (socket.fd() >= 0) return answers(socket.fd(), deadline);
  }
  return false;
}

}  // namespace brisklet::platform::qt
