#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/connection_services.h"
#include "platform/platform_error.h"

namespace brisklet::fakes {

// One call on the fake: the function's name and its arguments as text, in order. Pointers are
// recorded as "null" or by the value they point to on entry.
struct ConnectionCall {
  std::string function;
  std::vector<std::string> arguments;

  bool operator==(const ConnectionCall&) const = default;
};

// Connection services with scripted answers that record every call, GetLastError included.
class FakeConnectionServices : public platform::ConnectionServices {
 public:
  // The scripted answers.
  bool connected = false;
  std::uint32_t stateFlags = 0;
  std::string connectionName;
  platform::InternetHandle openResult = 0;
  platform::InternetHandle openUrlResult = 0;
  bool closeResult = true;
  bool setOptionResult = true;
  bool goOnlineResult = true;
  std::uint32_t dialResult = 0;
  std::int32_t dialConnection = 0;  // written into *connection by InternetDial
  std::uint32_t hangUpResult = 0;
  bool autodialResult = true;
  bool autodialHangupResult = true;
  std::uint32_t lastError = 0;  // what GetLastError returns
  std::map<std::uint32_t, std::string> systemMessages;
  std::map<std::uint32_t, std::string> libraryMessages;

  // Makes every later call of function record itself and then throw error.
  void throwFrom(const std::string& function, const platform::PlatformError& error);

  const std::vector<ConnectionCall>& calls() const { return calls_; }
  // The recorded calls of one function, in order.
  std::vector<ConnectionCall> callsOf(const std::string& function) const;

  bool InternetGetConnectedState(std::uint32_t* flags, std::uint32_t reserved) override;
  bool InternetGetConnectedStateEx(std::uint32_t* flags, char* connectionName,
                                   std::uint32_t nameLength, std::uint32_t reserved) override;
  platform::InternetHandle InternetOpen(const std::string& agent, std::uint32_t accessType,
                                        const std::string& proxy, const std::string& proxyBypass,
                                        std::uint32_t flags) override;
  platform::InternetHandle InternetOpenUrl(platform::InternetHandle session, const std::string& url,
                                           const std::string& headers, std::uint32_t headersLength,
                                           std::uint32_t flags, std::uintptr_t context) override;
  bool InternetCloseHandle(platform::InternetHandle handle) override;
  bool InternetSetOption(platform::InternetHandle handle, std::uint32_t option,
                         const platform::InternetConnectedInfo& value) override;
  bool InternetGoOnline(const std::string& url, std::int32_t hwndParent,
                        std::uint32_t reserved) override;
  std::uint32_t InternetDial(std::int32_t hwndParent, const std::string& connectoid,
                             std::uint32_t flags, std::int32_t* connection,
                             std::uint32_t reserved) override;
  std::uint32_t InternetHangUp(std::int32_t connection, std::uint32_t reserved) override;
  bool InternetAutodial(std::uint32_t flags, std::int32_t hwndParent) override;
  bool InternetAutodialHangup(std::uint32_t reserved) override;
  std::uint32_t GetLastError() const override;
  std::uint32_t FormatMessage(std::uint32_t flags, platform::MessageSource source,
                              std::uint32_t messageId, std::uint32_t languageId, char* buffer,
                              std::uint32_t size) override;

 private:
  void record(const std::string& function, std::vector<std::string> arguments) const;

  mutable std::vector<ConnectionCall> calls_;
  std::map<std::string, platform::PlatformError> throwing_;
};

}  // namespace brisklet::fakes
