/*
 * Wraps the platform's connection services in members that report failure by result and by
 * ConnectionError. Most members run their body through guarded, which translates a PlatformError;
 * when a call fails, many then ask ProcessError to turn the last-error code into an exception.
 * Refresh takes a snapshot of the connection state that the plain getters return, so they hold
 * their defaults until it has run. Dial and HangUp share lConnection.
 */
#include "connection/cwininet_connection.h"

#include <algorithm>
#include <array>

#include "connection/connection_error.h"
#include "platform/connection_services.h"
#include "platform/platform_error.h"

namespace brisklet::connection {
namespace {

// The object-error base of the class's error numbers, and the base of its own errors above it.
constexpr std::int32_t kObjectError = -2147221504;
// Comes to -2147220504; a last-error code of 5 is thus raised as -2147220499.
constexpr std::int32_t kClassErrorBase = kObjectError + 1000;

constexpr std::size_t kNameBufferSize = 256;
constexpr std::uint32_t kMessageBufferSize = 256;
constexpr std::uint32_t kWinApiMessageFlags = 0x12FF;  // from system, ignore inserts, max width
constexpr std::uint32_t kLangUserDefault = 0x400;

// Members() hands out a view of this table, so its order is the published one. The size is part of
// the type and has to change when an entry is added.
constexpr std::array<MemberDescription, 17> kMembers{{
    {"SetGlobalOnline", "Turns the local system to global online mode."},
    {"SetGlobalOffline", ""},
    {"GoOnline", "Prompts the user for permission to initiate connection to a URL."},
    {"HangUp", "Instructs the modem to disconnect from the Internet."},
    {"Dial", "Initiates a connection to the Internet using a modem."},
    {"AutodialHangup", "Disconnects an automatic dial-up connection."},
    {"Autodial", "Causes the modem to automatically dial the default Internet connection."},
    {"Refresh", "Refresh the class data."},
    {"IsConnected", ""},
    {"ConnectionName", "Name of the active connection."},
    {"IsConnectionConfigured",
     "Local system has a valid connection to the Internet, but it may or may not be currently "
     "connected."},
    {"IsOffline", "Local system is in offline mode."},
    {"IsRasInstalled", "Local system has RAS installed."},
    {"UseProxy", "Local system uses a proxy server to connect to the Internet."},
    {"UseLAN", "Local system uses a local area network to connect to the Internet."},
    {"UseModem", "Local system uses a modem to connect to the Internet."},
    {"GetWinApiDesc", ""},
}};

// An offset number outside the 32-bit range wraps instead of overflowing.
std::int32_t offsetNumber(std::int64_t number, std::int32_t offset) {
  // The sum is made in 64 bits and then cut to the low 32. For example, -2147483648 with
  // kClassErrorBase gives -4294704152, which wraps to 263144.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number + offset));
}

std::string sourceOf(const std::string& member) { return "CWinInetConnection." + member; }

// The system's texts end in CR LF; inside a one-line description that break is dropped.
std::string withoutLineEnd(std::string text) {
  // Removes one line end at most; breaks inside the text stay.
  if (text.ends_with("\r\n")) {
    text.resize(text.size() - 2);
  }
  return text;
}

}  // namespace

CWinInetConnection::CWinInetConnection(platform::ConnectionServices& services)
    : services_(services) {}

std::span<const MemberDescription> CWinInetConnection::Members() { return kMembers; }

// The handler order reflects who has already set the number: a ConnectionError from ProcessError
// carries its offset and member name and passes unchanged, while a PlatformError gets both here.
// Exceptions of other types pass through untranslated.
template <typename Result>
Result CWinInetConnection::guarded(const char* member, std::int32_t numberOffset,
                                   const std::function<Result()>& body) {
  try {
    return body();
  } catch (const ConnectionError&) {
    throw;
  } catch (const platform::PlatformError& failure) {
    throw ConnectionError(offsetNumber(failure.Number(), numberOffset), sourceOf(member),
                          failure.Description());
  }
}

bool CWinInetConnection::SetGlobalOnline() {
  return guarded<bool>("SetGlobalOnline", kClassErrorBase, [this] {
    const platform::InternetConnectedInfo info{platform::kInternetStateConnected, 0};
    if (services_.InternetSetOption(0, platform::kInternetOptionConnectedState, info)) {
      return true;
    }
    ProcessError("SetGlobalOnline");
    // Reached only when ProcessError found no positive last-error code; otherwise it has thrown.
    // The other members that end this way work the same.
    return false;
  });
}

bool CWinInetConnection::SetGlobalOffline() {
  return guarded<bool>("SetGlobalOffline", kClassErrorBase, [this] {
    const platform::InternetConnectedInfo info{platform::kInternetStateDisconnectedByUser,
                                               platform::kIsoForceDisconnected};
    if (services_.InternetSetOption(0, platform::kInternetOptionConnectedState, info)) {
      return true;
    }
    ProcessError("SetGlobalOffline");
    return false;
  });
}

bool CWinInetConnection::GoOnline(const std::string& strURL, std::int32_t hwndParentWindow) {
  return guarded<bool>("GoOnline", kClassErrorBase, [&] {
    if (services_.InternetGoOnline(strURL, hwndParentWindow, 0)) {
      return true;
    }
    ProcessError("GoOnline");
    return false;
  });
}

bool CWinInetConnection::HangUp() {
  // The services answer 0 for success. lConnection is the value a Dial call left there, or 0 if
  // there has been none.
  return guarded<bool>("HangUp", kClassErrorBase,
                       [this] { return services_.InternetHangUp(lConnection, 0) == 0; });
}

bool CWinInetConnection::Dial(std::int32_t hwndParentWindow, const std::string& strConnectionName,
                              std::int32_t lOption, bool bShowOfflineButton) {
  return guarded<bool>("Dial", kClassErrorBase, [&] {
    auto flags = static_cast<std::uint32_t>(lOption);
    if (bShowOfflineButton) {
      flags |= platform::kInternetDialShowOffline;
    }
    // Passes the address of lConnection so that the services can store the connection for a later
    // HangUp. Here too 0 means success.
    if (services_.InternetDial(hwndParentWindow, strConnectionName, flags, &lConnection, 0) == 0) {
      return true;
    }
    ProcessError("Dial");
    return false;
  });
}

void CWinInetConnection::AutodialHangup() {
  guarded<void>("AutodialHangup", kClassErrorBase, [this] { services_.InternetAutodialHangup(0); });
}

bool CWinInetConnection::Autodial(std::int32_t hwndParentWindow, std::int32_t lOption,
                                  bool bFailIfSecurityCheck) {
  // Does not use guarded, since nothing may reach the caller as an exception: the handler also
  // swallows the ConnectionError that ProcessError throws for a positive code, and the result is
  // then false.
  try {
    std::uint32_t flags = 0;
    if (bFailIfSecurityCheck) {
      flags = static_cast<std::uint32_t>(lOption) | platform::kInternetAutodialFailIfSecurityCheck;
    }
    if (services_.InternetAutodial(flags, hwndParentWindow)) {
      return true;
    }
    ProcessError("Autodial");
  } catch (const std::exception&) {
    // Autodial answers with its result only.
  }
  return false;
}

void CWinInetConnection::Refresh() {
  // A PlatformError is offset by kObjectError alone here, whereas a last-error code raised through
  // ProcessError still gets kClassErrorBase.
  guarded<void>("Refresh", kObjectError, [this] {
    std::array<char, kNameBufferSize> name{};
    std::uint32_t flags = 0;
    bConnected = services_.InternetGetConnectedStateEx(&flags, name.data(),
                                                       static_cast<std::uint32_t>(name.size()), 0);
    if (!bConnected) {
      // If this throws, bConnected is already false but the other fields keep the values of the
      // previous Refresh. If it returns, they are filled from the flags even though there is no
      // connection.
      ProcessError("Refresh");
    }
    bUseModem = (flags & platform::kInternetConnectionModem) != 0;
    bUseLAN = (flags & platform::kInternetConnectionLan) != 0;
    bUseProxy = (flags & platform::kInternetConnectionProxy) != 0;
    bRasInstalled = (flags & platform::kInternetRasInstalled) != 0;
    bOffline = (flags & platform::kInternetConnectionOffline) != 0;
    bConnectionConfigured = (flags & platform::kInternetConnectionConfigured) != 0;
    // The services may fill the whole buffer; the last byte stays the terminator.
    name.back() = '\0';
    // Copies up to the first zero byte, so the unused rest of the buffer does not end up in the
    // name.
    strActiveConnection = StrFromPtr(name.data());
  });
}

std::string CWinInetConnection::GetWinApiDesc(std::int32_t lErrNumber) {
  // One byte larger than the size given to the services, and zeroed, so a zero byte follows even a
  // text that fills the offered size.
  std::array<char, kMessageBufferSize + 1> buffer{};
  const std::uint32_t n = services_.FormatMessage(
      kWinApiMessageFlags, platform::MessageSource::System, static_cast<std::uint32_t>(lErrNumber),
      kLangUserDefault, buffer.data(), kMessageBufferSize);
  if (n == 0) {
    return {};
  }
  // The reported length is capped at the size offered, so a larger count cannot read past the
  // buffer.
  return std::string(buffer.data(), std::min<std::size_t>(n, kMessageBufferSize));
}

std::string CWinInetConnection::GetWinInetDesc(std::int32_t code) {
  std::array<char, kMessageBufferSize + 1> buffer{};
  const std::uint32_t n = services_.FormatMessage(
      platform::kFormatMessageFromHModule, platform::MessageSource::ConnectionLibrary,
      static_cast<std::uint32_t>(code), 0, buffer.data(), kMessageBufferSize);
  // Anything shorter than the line end has no text to return, and subtracting 2 from an unsigned
  // length of 0 or 1 would wrap to a huge size. A length of 30 yields 28 characters.
  if (n < 2) {
    return {};
  }
  // The library's texts end in CR LF.
  return std::string(buffer.data(), std::min<std::size_t>(n, kMessageBufferSize) - 2);
}

std::string CWinInetConnection::StrFromPtr(const char* address) {
  return address == nullptr ? std::string() : std::string(address);
}

// Raises the last-error code as a ConnectionError of the given member, or returns quietly when
// there is none to raise. Callers must therefore still handle the failed case after it, and should
// call it straight after the failing service call, before another can replace the code.
void CWinInetConnection::ProcessError(const std::string& member) {
  std::int32_t code = 0;
  std::string description;
  try {
    // Read before the message lookup, whose own service call could change it. A code above the
    // signed 32-bit range turns negative and so counts as nothing to raise.
    code = static_cast<std::int32_t>(services_.GetLastError());
    if (code <= 0) {
      return;
    }
    // The code picks the message source: above kInternetErrorBase the connection library's texts,
    // otherwise, the base itself included, the system's. Code 5 with the text "Denied." would read
    // "Win32API Error: 5 Denied.".
    if (code > static_cast<std::int32_t>(platform::kInternetErrorBase)) {
      description = "WinInet API Error: " + std::to_string(code) + " " + GetWinInetDesc(code);
    } else {
      description =
          "Win32API Error: " + std::to_string(code) + " " + withoutLineEnd(GetWinApiDesc(code));
    }
  } catch (const platform::PlatformError& failure) {
    // A failure while fetching the code or its text replaces the original error and names
    // ProcessError, not the calling member, as its source.
    throw ConnectionError(offsetNumber(failure.Number(), kClassErrorBase), sourceOf("ProcessError"),
                          failure.Description());
  }
  throw ConnectionError(offsetNumber(code, kClassErrorBase), sourceOf(member), description);
}

}  // namespace brisklet::connection
