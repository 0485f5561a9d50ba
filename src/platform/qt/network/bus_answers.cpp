/*
 * Speaks just enough of the D-Bus protocol over raw sockets to learn whether a bus replies, and
 * shuts sockets down from a watching thread once a deadline has run out. A server address is split
 * into entries, each turned into a socket address; the check connects to the first that accepts,
 * authenticates and sends Hello, with one deadline running through all these waits. The cut-off
 * turns the same kind of entries into a list of peers and compares it with the open sockets of the
 * process. Its thread and its owner share a Watch, and the owner's destructor ends and joins the
 * thread.
 */
#include "platform/qt/network/bus_answers.h"

#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// A deadline that never expires has -1 left, which poll() takes as no limit. Other values are
// capped so that they fit poll()'s int.
int remainingMs(const QDeadlineTimer& deadline) {
  const qint64 left = deadline.remainingTime();
  return left < 0 ? -1 : static_cast<int>(std::min<qint64>(left, 1 << 30));
}

// False once the deadline has passed or poll() fails. A hang-up or socket error counts as ready,
// so that the caller's next send, recv or getsockopt reports it.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, remainingMs(deadline));
    if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    // A signal only interrupts the wait: the loop polls again with the time still left, so signals
    // do not stretch the deadline.
    if (ready == 0 || errno != EINTR) return false;
  }
}

// The socket is non-blocking and send() may take only part of the bytes, so the loop goes on from
// sent. On false, some of the bytes may already have gone out.
bool sendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    if (!waitFor(fd, POLLOUT, deadline)) return false;
    // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE, which by
    // default ends the process.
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
    // The size limit stops a peer that keeps sending without ever sending end.
    if (into->size() > 4096 || !waitFor(fd, POLLIN, deadline)) return false;
    // With an end to look for, bytes are read one at a time, so nothing behind it is taken from
    // the socket and lost to the next read.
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
    // A pair without a key or an equals sign is passed over, and the first match counts:
    // unix:path=/tmp/a%20b gives "/tmp/a b" for path.
    if (equals > 0 && pair.left(equals) == key) {
      return QUrl::fromPercentEncoding(pair.mid(equals + 1).toLatin1());
    }
  }
  return std::nullopt;
}

// Returns a connected socket that the caller must close, or -1. It is non-blocking so that
// connect() cannot outlast the deadline, and it stays so for the reads and writes that follow.
int connectWithin(int family, const sockaddr* address, socklen_t length,
                  const QDeadlineTimer& deadline) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, address, length) == 0) return fd;
  // A unix socket whose listener's queue is full says EAGAIN: it takes no connection now.
  if (errno == EINPROGRESS) {
    // Writable means only that the attempt has ended; SO_ERROR tells whether it succeeded.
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

// The socket address of one address entry, as connect() takes it and getpeername() gives it back.
// Host names of tcp entries are taken only in numeric form or as localhost: a name lookup could
// outlast any deadline.
struct SocketAddress {
  sockaddr_storage address{};
  socklen_t length = 0;

  int family() const { return address.ss_family; }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
  // The same peer. The kernel hands back a unix path with a NUL after it, whatever length the
  // listener bound it with.
  bool operator==(const SocketAddress& other) const {
    if (family() != other.family()) return false;
    if (family() == AF_UNIX) {
      const auto pathOf = [](const SocketAddress& at) {
        const auto& named = reinterpret_cast<const sockaddr_un&>(at.address);
        const std::size_t size = at.length > offsetof(sockaddr_un, sun_path)
                                     ? at.length - offsetof(sockaddr_un, sun_path)
                                     : 0;
        std::string path(named.sun_path, std::min(size, sizeof named.sun_path));
        // An abstract name begins with a NUL and is compared at its full length; only a file path
        // is cut at its first NUL.
        if (!path.empty() && path.front() != '\0') path.resize(std::strlen(path.c_str()));
        return path;
      };
      return pathOf(*this) == pathOf(other);
    }
    return length == other.length && std::memcmp(&address, &other.address, length) == 0;
  }
};

std::optional<SocketAddress> socketAddressOf(const QString& entry) {
  const QString transport = entry.left(entry.indexOf(QLatin1Char(':')));
  SocketAddress made;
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
      return std::nullopt;
    }
    // An abstract name goes behind a leading NUL and counts no closing one, while a path counts
    // its closing NUL. Past the offset of sun_path, the abstract name bus thus takes 1 + 3 = 4
    // bytes and the path /run/bus 8 + 1 = 9.
    const qsizetype offset = abstract ? 1 : 0;
    // A name that is too long is refused, not cut, since a shortened one would name another
    // socket.
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path)) {
      return std::nullopt;
    }
    std::memcpy(address.sun_path + offset, path.constData(), path.size());
    made.length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + !abstract);
    std::memcpy(&made.address, &address, made.length);
    return made;
  }
  if (transport == QLatin1String("tcp")) {
    QString host = valueOf(entry, QStringLiteral("host")).value_or(QStringLiteral("localhost"));
    const QString port = valueOf(entry, QStringLiteral("port")).value_or(QString());
    if (host == QLatin1String("localhost")) host = QStringLiteral("127.0.0.1");
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (port.isEmpty() || ::getaddrinfo(host.toLatin1().constData(), port.toLatin1().constData(),
                                        &hints, &found) != 0) {
      return std::nullopt;
    }
    made.length = std::min<socklen_t>(found->ai_addrlen, sizeof made.address);
    std::memcpy(&made.address, found->ai_addr, made.length);
    ::freeaddrinfo(found);
    return made;
  }
  return std::nullopt;
}

// A connected socket to one address entry, or -1.
int connectTo(const QString& entry, const QDeadlineTimer& deadline) {
  const std::optional<SocketAddress> address = socketAddressOf(entry);
  if (!address) return -1;
  return connectWithin(address->family(), address->get(), address->length, deadline);
}

void appendAligned(QByteArray* message, int alignment) {
  while (message->size() % alignment != 0) message->append('\0');
}

void appendUint32(QByteArray* message, quint32 value) {
  // Least significant byte first, whatever the machine's own order: 109 becomes 6D 00 00 00.
  for (int i = 0; i < 4; ++i) message->append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One header field of a message: its code and a string-like value of the given signature.
void appendField(QByteArray* message, char code, char signature, const QByteArray& value) {
  // A field is a structure, so it starts at a multiple of 8. Its value is a variant: the
  // signature's length, the signature and a NUL, then the string with its length, which leaves out
  // the closing NUL. Hello takes 4 + 4 + 5 + 1 = 14 bytes after the padding.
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
  // The size is passed because the literal holds a NUL, at which the array would otherwise end.
  QByteArray message("l\1\0\1", 4);
  appendUint32(&message, 0);  // body length
  appendUint32(&message, 1);  // serial
  appendUint32(&message, 0);  // header fields' length, written below
  const QByteArray bus("org.freedesktop.DBus");
  appendField(&message, 1, 'o', "/org/freedesktop/DBus");
  appendField(&message, 2, 's', bus);
  appendField(&message, 3, 's', "Hello");
  appendField(&message, 6, 's', bus);
  // The fields start after 16 fixed bytes, and their length must leave out the padding behind the
  // last one. The message is 125 bytes long here, so 109 is written at byte 12; the padding then
  // brings it to 128.
  const auto fields = static_cast<quint32>(message.size() - 16);
  for (int i = 0; i < 4; ++i) message[12 + i] = static_cast<char>((fields >> (8 * i)) & 0xFF);
  appendAligned(&message, 8);
  return message;
}

bool answers(int fd, const QDeadlineTimer& deadline) {
  // EXTERNAL takes the decimal digits of the user id, each as hex: 1000 becomes 31303030. The
  // protocol wants a NUL before the first command, and the count of 15 keeps it in the literal.
  const QByteArray uid = QByteArray::number(::getuid()).toHex();
  if (!sendAll(fd, QByteArray("\0AUTH EXTERNAL ", 15) + uid + "\r\n", deadline)) return false;
  QByteArray line;
  if (!receive(fd, &line, "\r\n", 0, deadline)) return false;
  // A bus that turns the mechanism down has answered all the same; libdbus finds one it takes.
  if (!line.startsWith("OK ")) return true;
  if (!sendAll(fd, "BEGIN\r\n" + helloMessage(), deadline)) return false;
  QByteArray reply;
  // 16 bytes are the fixed start of a message, with its type in the second byte. An error reply
  // counts too, since it shows that the bus handles messages.
  if (!receive(fd, &reply, {}, 16, deadline)) return false;
  constexpr char kMethodReturn = 2, kError = 3;
  return reply[1] == kMethodReturn || reply[1] == kError;
}

}  // namespace

QString systemBusAddress() {
  // A variable that is set but empty counts as unset.
  const QString set = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
  return set.isEmpty() ? QString::fromLatin1(kStandardSystemBus) : set;
}

bool busAnswers(const QString& address, QDeadlineTimer deadline) {
  for (const QString& entry : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const Socket socket(connectTo(entry, deadline));
    // The first entry that takes the connection decides, even if the bus behind it stays silent;
    // later ones are tried only after a failed connection, with what is left of the same deadline.
    if (socket.fd() >= 0) return answers(socket.fd(), deadline);
  }
  return false;
}

namespace {

// How often a cut-off looks for sockets made after its deadline.
constexpr auto kRecheck = std::chrono::milliseconds(10);

// Shuts down every socket of the process whose peer is one of peers; whether there was one.
// The descriptors stay open: they are their owners' to close.
bool shutDownSocketsTo(const std::vector<SocketAddress>& peers) {
  DIR* folder = ::opendir("/proc/self/fd");
  if (folder == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(folder)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    struct stat about {};
    // Passes over the entries . and .., the descriptor this folder is read through, and whatever
    // is not a socket.
    if (end == entry->d_name || *end != '\0' || fd == ::dirfd(folder) ||
        ::fstat(static_cast<int>(fd), &about) != 0 || !S_ISSOCK(about.st_mode)) {
      continue;
    }
    SocketAddress peer;
    peer.length = sizeof peer.address;
    // Fails for a socket without a peer, such as a listening one.
    if (::getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer.address),
                      &peer.length) != 0) {
      continue;
    }
    // Closing the descriptor here would free its number for reuse while its owner still holds it.
    if (std::find(peers.begin(), peers.end(), peer) != peers.end()) {
      ::shutdown(static_cast<int>(fd), SHUT_RDWR);
      found = true;
    }
  }
  ::closedir(folder);
  return found;
}

}  // namespace

// Shared by the cut-off and its thread. The mutex guards done, and released announces its change;
// cut is atomic because cut() reads it without the lock.
struct BusCutOff::Watch {
  std::mutex mutex;
  std::condition_variable released;
  bool done = false;
  std::atomic<bool> cut{false};
  std::thread thread;
};

BusCutOff::BusCutOff(const QStringList& addresses, QDeadlineTimer deadline)
    : watch_(std::make_unique<Watch>()) {
  std::vector<SocketAddress> peers;
  for (const QString& address : addresses) {
    for (const QString& entry : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      if (const auto peer = socketAddressOf(entry)) peers.push_back(*peer);
    }
  }
  // No thread is started without a peer to look for or an end to the wait; the destructor sees
  // this from joinable().
  if (peers.empty() || deadline.isForever()) return;
  // The thread has its own copies of peers and deadline, but only a pointer to the Watch, which
  // stays valid because the destructor joins before watch_ goes.
  watch_->thread = std::thread([watch = watch_.get(), peers, deadline] {
    std::unique_lock lock(watch->mutex);
    // A release before the deadline ends the thread with no socket touched. A deadline already
    // past makes this a wait of 0 ms, and the cutting starts at once.
    if (watch->released.wait_for(
            lock, std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)),
            [watch] { return watch->done; })) {
      return;
    }
    do {
      if (shutDownSocketsTo(peers)) watch->cut = true;
    } while (!watch->released.wait_for(lock, kRecheck, [watch] { return watch->done; }));
  });
}

BusCutOff::~BusCutOff() {
  if (!watch_->thread.joinable()) return;
  {
    // Set under the lock, so that the thread cannot miss it between testing done and starting to
    // wait.
    const std::lock_guard lock(watch_->mutex);
    watch_->done = true;
  }
  watch_->released.notify_all();
  // After the join, no further sweep can reach a socket made later to the same bus.
  watch_->thread.join();
}

bool BusCutOff::cut() const { return watch_->cut; }

}  // namespace brisklet::platform::qt
