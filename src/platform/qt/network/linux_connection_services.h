#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/connection_services.h"
#include "platform/qt/network/detail/network_manager_client.h"

class QNetworkAccessManager;
class QWidget;

namespace brisklet::platform::qt {

// Asks the user whether to go online for url, in a dialog parented to parent (may be nullptr).
using GoOnlinePrompt = std::function<bool(QWidget* parent, const std::string& url)>;

struct LinuxConnectionOptions {
  // Empty: a Yes/No message box.
  GoOnlinePrompt askGoOnline;
  // The whole of one request, from name lookup to the server's answer.
  std::chrono::milliseconds requestDeadline{5000};
  // How long a dial or autodial waits for NetworkManager to activate the profile.
  std::chrono::milliseconds activationDeadline{30000};
  // Where the kernel's routes are read when NetworkManager is absent.
  std::string routeTable = "/proc/net/route";
  // The bus NetworkManager is reached on; empty: the system bus.
  std::string systemBusAddress;
  // The connection to that bus is made by this too: the program's start sets the deadline all
  // its bus waits share.
  QDeadlineTimer systemBusConnectBy{QDeadlineTimer::Forever};
};

// The connection services on a Linux desktop: NetworkManager over the system bus for the
// connection state and dial-up, the kernel's routing table without it, and real HTTP(S)
// requests with a hard deadline. The online/offline state is the program's own; the machine's
// networking is never switched off. Secrets stay NetworkManager's business: none is asked for,
// shown or stored. Blocking calls run a local event loop that leaves out user input, and within
// a time budget every wait (the bus, NetworkManager, a request, an activation) ends with it.
class LinuxConnectionServices : public ConnectionServices {
 public:
  explicit LinuxConnectionServices(LinuxConnectionOptions options = {});
  ~LinuxConnectionServices() override;

  void BeginTimeBudget(std::chrono::milliseconds budget) override;
  void EndTimeBudget() override;

  bool InternetGetConnectedState(std::uint32_t* flags, std::uint32_t reserved) override;
  bool InternetGetConnectedStateEx(std::uint32_t* flags, char* connectionName,
                                   std::uint32_t nameLength, std::uint32_t reserved) override;
  InternetHandle InternetOpen(const std::string& agent, std::uint32_t accessType,
                              const std::string& proxy, const std::string& proxyBypass,
                              std::uint32_t flags) override;
  InternetHandle InternetOpenUrl(InternetHandle session, const std::string& url,
                                 const std::string& headers, std::uint32_t headersLength,
                                 std::uint32_t flags, std::uintptr_t context) override;
  bool InternetCloseHandle(InternetHandle handle) override;
  bool InternetSetOption(InternetHandle handle, std::uint32_t option,
                         const InternetConnectedInfo& value) override;
  bool InternetGoOnline(const std::string& url, std::int32_t hwndParent,
                        std::uint32_t reserved) override;
  std::uint32_t InternetDial(std::int32_t hwndParent, const std::string& connectoid,
                             std::uint32_t flags, std::int32_t* connection,
                             std::uint32_t reserved) override;
  std::uint32_t InternetHangUp(std::int32_t connection, std::uint32_t reserved) override;
  bool InternetAutodial(std::uint32_t flags, std::int32_t hwndParent) override;
  bool InternetAutodialHangup(std::uint32_t reserved) override;
  std::uint32_t GetLastError() const override;
  std::uint32_t FormatMessage(std::uint32_t flags, MessageSource source, std::uint32_t messageId,
                              std::uint32_t languageId, char* buffer, std::uint32_t size) override;

 private:
  struct Session {
    std::uint32_t accessType;
    QString agent;
    QString proxy;
  };

  // The sooner of the wait's own deadline and the budget's.
  QDeadlineTimer deadlineWithin(std::chrono::milliseconds wait) const;
  bool succeed();
  bool fail(std::uint32_t code);
  std::uint32_t connectedFlags(bool* connected, QString* name);
  std::uint32_t activateAndWait(const QString& profilePath, QString* activePath);
  std::uint32_t request(const Session& session, const QString& url, const QString& headers);

  LinuxConnectionOptions options_;
  QDeadlineTimer budget_{QDeadlineTimer::Forever};
  NetworkManagerClient networkManager_;
  std::unique_ptr<QNetworkAccessManager> network_;
  std::uint32_t lastError_ = 0;
  bool offline_ = false;
  std::map<InternetHandle, Session> sessions_;
  std::map<InternetHandle, InternetHandle> requests_;  // request -> its session
  InternetHandle nextHandle_ = 0xCC0004;
  std::map<std::int32_t, QString> dialled_;  // connection number -> active connection
  std::int32_t nextConnection_ = 1;
  QString autodialled_;
};

}  // namespace brisklet::platform::qt
