#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace brisklet::platform {
class ConnectionServices;
}

namespace brisklet::connection {

// A public member of CWinInetConnection with the one-line description the class publishes for
// it (empty where it publishes none).
struct MemberDescription {
  std::string_view name;
  std::string_view description;
};

// The machine's Internet connection: global online/offline state, going online for an address,
// dial-up and hang-up, automatic dial-up, the connection state, and system message texts.
// A member whose connection call fails returns false and, when the call left a positive
// last-error code, raises ConnectionError (Autodial only returns false).
class CWinInetConnection {
 public:
  explicit CWinInetConnection(platform::ConnectionServices& services);

  // The public members in their published order, with their descriptions.
  static std::span<const MemberDescription> Members();

  bool SetGlobalOnline();
  bool SetGlobalOffline();
  bool GoOnline(const std::string& strURL, std::int32_t hwndParentWindow);
  bool HangUp();
  bool Dial(std::int32_t hwndParentWindow, const std::string& strConnectionName,
            std::int32_t lOption, bool bShowOfflineButton = false);
  void AutodialHangup();
  bool Autodial(std::int32_t hwndParentWindow, std::int32_t lOption,
                bool bFailIfSecurityCheck = true);
  void Refresh();
  bool IsConnected() const { return bConnected; }
  std::string ConnectionName() const { return strActiveConnection; }
  bool IsConnectionConfigured() const { return bConnectionConfigured; }
  bool IsOffline() const { return bOffline; }
  bool IsRasInstalled() const { return bRasInstalled; }
  bool UseProxy() const { return bUseProxy; }
  bool UseLAN() const { return bUseLAN; }
  bool UseModem() const { return bUseModem; }
  std::string GetWinApiDesc(std::int32_t lErrNumber);

 private:
  std::string GetWinInetDesc(std::int32_t code);
  static std::string StrFromPtr(const char* address);
  void ProcessError(const std::string& member);

  // Runs a member's body; a failure of the services other than a ConnectionError reaches the
  // caller as a ConnectionError of the member, its number offset by numberOffset.
  template <typename Result>
  Result guarded(const char* member, std::int32_t numberOffset,
                 const std::function<Result()>& body);

  platform::ConnectionServices& services_;

  bool bUseModem = false;
  bool bUseLAN = false;
  bool bUseProxy = false;
  bool bRasInstalled = false;
  bool bOffline = false;
  bool bConnectionConfigured = false;
  std::string strActiveConnection;
  bool bConnected = false;
  std::int32_t lConnection = 0;
};

}  // namespace brisklet::connection
