#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace brisklet::platform::qt {

// The few NetworkManager calls the connection services make, over the bus at one address. The
// bus is connected on first use, once it has shown that it answers, and the connection is cut
// off when it is not made by the deadline (BusCutOff): a bus can answer the check and fall
// silent. Every call is bounded by a short D-Bus timeout and by the deadline, when one is set;
// a call that fails or runs out of time answers as if the object were absent.
class NetworkManagerClient {
 public:
  // NMState values that mean the machine reaches beyond its own link.
  static constexpr std::uint32_t kStateConnectedSite = 60;
  static constexpr std::uint32_t kStateConnectedGlobal = 70;
  // NMActiveConnectionState values.
  static constexpr std::uint32_t kActiveActivated = 2;
  static constexpr std::uint32_t kActiveDeactivated = 4;

  // A connection profile of NetworkManager's settings; secrets are never fetched.
  struct Profile {
    QString path;
    QString id;
    QString type;
    bool autoconnect = true;
    std::int32_t autoconnectPriority = 0;
    std::uint64_t timestamp = 0;
  };

  // The connection to the bus is made by connectBy too (the program's start sets the deadline
  // all its bus waits share).
  explicit NetworkManagerClient(QString busAddress,
                                QDeadlineTimer connectBy = QDeadlineTimer(QDeadlineTimer::Forever));
  ~NetworkManagerClient();
  NetworkManagerClient(const NetworkManagerClient&) = delete;
  NetworkManagerClient& operator=(const NetworkManagerClient&) = delete;

  // Holds every later call to end by deadline (QDeadlineTimer::Forever: no deadline).
  void setDeadline(QDeadlineTimer deadline);

  bool isPresent();
  std::uint32_t state();
  // The primary active connection's path, or an empty text when there is none.
  QString primaryConnection();
  QString activeConnectionId(const QString& activePath);
  QString activeConnectionType(const QString& activePath);
  // The active connection's state; nothing when the object is gone.
  std::optional<std::uint32_t> activeConnectionState(const QString& activePath);
  // Whether NetworkManager keeps any profile; reads none of them.
  bool hasProfiles();
  // Every profile whose settings came back in time; all are asked at once, each once.
  std::vector<Profile> profiles();
  // Starts activating a profile on whatever device suits it; the active connection's path, or
  // an empty text when NetworkManager refused.
  QString activate(const QString& profilePath);
  bool deactivate(const QString& activePath);

 private:
  // The bus, connected on first use; nothing when it is absent or does not answer.
  const QDBusConnection* bus();
  // The timeout for a call made now; 0 when the deadline has passed.
  int callTimeout() const;
  QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                    const QString& method, const QList<QVariant>& arguments = {});
  std::optional<QVariant> property(const QString& path, const QString& interface,
                                   const QString& name);
  std::vector<QString> profilePaths();

  QString address_;
  QString connectionName_;
  std::optional<QDBusConnection> bus_;
  bool tried_ = false;
  QDeadlineTimer deadline_{QDeadlineTimer::Forever};
  QDeadlineTimer connectBy_;
};

}  // namespace brisklet::platform::qt
