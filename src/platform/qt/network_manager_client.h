#pragma once

#include <QDBusConnection>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace brisklet::platform::qt {

// The few NetworkManager calls the connection services make, over the given bus. Every call
// is bounded by a short D-Bus timeout; a call that fails answers as if the object were absent.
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

  explicit NetworkManagerClient(QDBusConnection bus);

  bool isPresent() const;
  std::uint32_t state() const;
  // The primary active connection's path, or an empty text when there is none.
  QString primaryConnection() const;
  QString activeConnectionId(const QString& activePath) const;
  QString activeConnectionType(const QString& activePath) const;
  // The active connection's state; nothing when the object is gone.
  std::optional<std::uint32_t> activeConnectionState(const QString& activePath) const;
  std::vector<Profile> profiles() const;
  // Starts activating a profile on whatever device suits it; the active connection's path, or
  // an empty text when NetworkManager refused.
  QString activate(const QString& profilePath) const;
  bool deactivate(const QString& activePath) const;

 private:
  std::optional<QVariant> property(const QString& path, const QString& interface,
                                   const QString& name) const;

  QDBusConnection bus_;
};

}  // namespace brisklet::platform::qt
