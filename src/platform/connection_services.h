#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace brisklet::platform {

// A session or request handle of the connection services; 0 is no handle.
using InternetHandle = std::uintptr_t;

// The connected-state flags.
inline constexpr std::uint32_t kInternetConnectionModem = 1;
inline constexpr std::uint32_t kInternetConnectionLan = 2;
inline constexpr std::uint32_t kInternetConnectionProxy = 4;
inline constexpr std::uint32_t kInternetConnectionModemBusy = 8;
inline constexpr std::uint32_t kInternetRasInstalled = 16;
inline constexpr std::uint32_t kInternetConnectionOffline = 32;
inline constexpr std::uint32_t kInternetConnectionConfigured = 64;

// InternetOpen access types.
inline constexpr std::uint32_t kInternetOpenTypePreconfig = 0;
inline constexpr std::uint32_t kInternetOpenTypeDirect = 1;
inline constexpr std::uint32_t kInternetOpenTypeProxy = 3;

// InternetSetOption: the global connected state and its record.
inline constexpr std::uint32_t kInternetOptionConnectedState = 50;
inline constexpr std::uint32_t kInternetStateConnected = 1;
inline constexpr std::uint32_t kInternetStateDisconnected = 2;
inline constexpr std::uint32_t kInternetStateDisconnectedByUser = 16;
inline constexpr std::uint32_t kIsoForceDisconnected = 1;

// Dial and autodial flags.
inline constexpr std::uint32_t kInternetAutodialForceOnline = 1;
inline constexpr std::uint32_t kInternetAutodialForceUnattended = 2;
inline constexpr std::uint32_t kInternetAutodialFailIfSecurityCheck = 4;
inline constexpr std::uint32_t kInternetDialShowOffline = 16384;

// FormatMessage flags.
inline constexpr std::uint32_t kFormatMessageFromHModule = 2048;
inline constexpr std::uint32_t kFormatMessageFromSystem = 4096;

// Codes above this one belong to the connection library; the others are system codes.
inline constexpr std::uint32_t kInternetErrorBase = 12000;

// The record of the global connected state, 8 bytes as the library lays it out.
struct InternetConnectedInfo {
  std::uint32_t dwConnectedState = 0;
  std::uint32_t dwFlags = 0;
};
static_assert(sizeof(InternetConnectedInfo) == 8);

// Where FormatMessage looks a code up.
enum class MessageSource {
  System,             // system codes (1 to 12000)
  ConnectionLibrary,  // the connection library's own codes (above 12000)
};

// The machine's Internet connection: state, sessions and requests, dial-up, and message texts.
// Every call that fails sets the calling thread's last-error code, read by GetLastError right
// after the call. Window handles are the layer's own (see platform/qt/base/window_handles.h).
class ConnectionServices {
 public:
  virtual ~ConnectionServices() = default;

  // True when the machine has an Internet connection. flags (may be nullptr) receives the
  // connected-state flags; reserved must be 0.
  virtual bool InternetGetConnectedState(std::uint32_t* flags, std::uint32_t reserved) = 0;
  // As above, and writes the active connection's name, zero-terminated and cut to
  // nameLength - 1 characters, into connectionName (an empty text when there is none).
  virtual bool InternetGetConnectedStateEx(std::uint32_t* flags, char* connectionName,
                                           std::uint32_t nameLength, std::uint32_t reserved) = 0;

  // Opens a session; 0 on failure.
  virtual InternetHandle InternetOpen(const std::string& agent, std::uint32_t accessType,
                                      const std::string& proxy, const std::string& proxyBypass,
                                      std::uint32_t flags) = 0;
  // Requests url on a session and returns once the server has answered; 0 when no answer
  // came. headersLength counts the characters of headers to send (0xFFFFFFFF: all of them).
  virtual InternetHandle InternetOpenUrl(InternetHandle session, const std::string& url,
                                         const std::string& headers, std::uint32_t headersLength,
                                         std::uint32_t flags, std::uintptr_t context) = 0;
  // Closes a session (with its requests) or a request.
  virtual bool InternetCloseHandle(InternetHandle handle) = 0;

  // Sets a global option; the one option supported is kInternetOptionConnectedState with a null
  // handle, which switches the program's own online/offline state.
  virtual bool InternetSetOption(InternetHandle handle, std::uint32_t option,
                                 const InternetConnectedInfo& value) = 0;
  // When offline, asks the user (in a dialog parented to hwndParent) whether to go online for
  // url; true when online afterwards.
  virtual bool InternetGoOnline(const std::string& url, std::int32_t hwndParent,
                                std::uint32_t reserved) = 0;

  // Dials the phone-book entry connectoid and writes its connection number into *connection.
  // Returns 0 on success, an error code otherwise.
  virtual std::uint32_t InternetDial(std::int32_t hwndParent, const std::string& connectoid,
                                     std::uint32_t flags, std::int32_t* connection,
                                     std::uint32_t reserved) = 0;
  // Ends a connection that InternetDial made. Returns 0 on success, an error code otherwise.
  virtual std::uint32_t InternetHangUp(std::int32_t connection, std::uint32_t reserved) = 0;
  // Connects with the default connection unless the machine is connected already.
  virtual bool InternetAutodial(std::uint32_t flags, std::int32_t hwndParent) = 0;
  // Ends the connection that InternetAutodial made.
  virtual bool InternetAutodialHangup(std::uint32_t reserved) = 0;

  // The last-error code of the latest call on this thread.
  virtual std::uint32_t GetLastError() const = 0;

  // Writes the message text of messageId, ending in CR LF and zero-terminated, into buffer and
  // returns its length; 0 when there is no text or it does not fit into size characters.
  // flags must hold kFormatMessageFromSystem for MessageSource::System and
  // kFormatMessageFromHModule for MessageSource::ConnectionLibrary.
  virtual std::uint32_t FormatMessage(std::uint32_t flags, MessageSource source,
                                      std::uint32_t messageId, std::uint32_t languageId,
                                      char* buffer, std::uint32_t size) = 0;

  // Gives the calls made until EndTimeBudget one deadline, budget from now, for all their
  // waiting together; a call that runs out of time fails as one that found no network does.
  // Services that never wait need not keep a budget.
  virtual void BeginTimeBudget(std::chrono::milliseconds budget);
  virtual void EndTimeBudget();
};

// Holds the connection services to one time budget for as long as it lives.
class ConnectionTimeBudget {
 public:
  ConnectionTimeBudget(ConnectionServices& services, std::chrono::milliseconds budget);
  ~ConnectionTimeBudget();
  ConnectionTimeBudget(const ConnectionTimeBudget&) = delete;
  ConnectionTimeBudget& operator=(const ConnectionTimeBudget&) = delete;

 private:
  ConnectionServices& services_;
};

}  // namespace brisklet::platform
