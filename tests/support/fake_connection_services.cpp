/*
 * Answers connection calls from public fields that a test fills in beforehand. Each override first
 * passes its arguments as text to record(), which logs them and may throw a scripted error; only
 * then are output parameters written and the result returned. In/out parameters are therefore
 * logged with the caller's value, not the answer. The answers are independent of each other and of
 * earlier calls, so a test must set related fields, such as a failing result and lastError,
 * consistently.
 */
#include "support/fake_connection_services.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace brisklet::fakes {
namespace {

// A template because it serves both the unsigned flags and the signed connection number. It reads
// through the pointer, so the caller's variable must be initialised before the call.
template <typename T>
std::string pointee(const T* pointer) {
  return pointer == nullptr ? std::string("null") : std::to_string(*pointer);
}

std::string text(platform::MessageSource source) {
  return source == platform::MessageSource::System ? "System" : "ConnectionLibrary";
}

}  // namespace

void FakeConnectionServices::throwFrom(const std::string& function,
                                       const platform::PlatformError& error) {
  // insert_or_assign replaces an earlier error for the same function and, unlike operator[], does
  // not need PlatformError to be default constructible.
  throwing_.insert_or_assign(function, error);
}

std::vector<ConnectionCall> FakeConnectionServices::callsOf(const std::string& function) const {
  // The matches are copies, so the result stays valid when later calls make the log grow.
  std::vector<ConnectionCall> matching;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
               [&](const ConnectionCall& call) { return call.function == function; });
  return matching;
}

// Const so that GetLastError(), itself const, can log too; this is why calls_ is mutable.
void FakeConnectionServices::record(const std::string& function,
                                    std::vector<std::string> arguments) const {
  // Logged before the lookup, so a call that throws still leaves its entry.
  calls_.push_back({function, std::move(arguments)});
  if (auto it = throwing_.find(function); it != throwing_.end()) {
    // Throws a copy and leaves the script in place, so the next call of the function throws again.
    throw it->second;
  }
}

bool FakeConnectionServices::InternetGetConnectedState(std::uint32_t* flags,
                                                       std::uint32_t reserved) {
  // Must run before the write below: if the caller's flags hold 0 and stateFlags is 2, the log
  // says "0" and the caller then sees 2.
  record("InternetGetConnectedState", {pointee(flags), std::to_string(reserved)});
  // The flags are written whatever connected says, so a test can pair a false result with any
  // flags.
  if (flags != nullptr) {
    *flags = stateFlags;
  }
  return connected;
}

bool FakeConnectionServices::InternetGetConnectedStateEx(std::uint32_t* flags,
                                                         char* connectionNameBuffer,
                                                         std::uint32_t nameLength,
                                                         std::uint32_t reserved) {
  // The name buffer is logged only as "null" or "buffer", since its contents need not be readable
  // text on entry.
  record("InternetGetConnectedStateEx",
         {pointee(flags), connectionNameBuffer == nullptr ? "null" : "buffer",
          std::to_string(nameLength), std::to_string(reserved)});
  if (flags != nullptr) {
    *flags = stateFlags;
  }
  // The check for a zero length also keeps nameLength - 1 from wrapping round to a huge unsigned
  // value.
  if (connectionNameBuffer != nullptr && nameLength > 0) {
    // Leaves one byte for the terminator. With the name "Office" and nameLength 4, n is 3 and the
    // caller gets "Off"; the cut does not affect the return value.
    const std::size_t n = std::min<std::size_t>(connectionName.size(), nameLength - 1);
    std::memcpy(connectionNameBuffer, connectionName.data(), n);
    connectionNameBuffer[n] = '\0';
  }
  return connected;
}

platform::InternetHandle FakeConnectionServices::InternetOpen(const std::string& agent,
                                                              std::uint32_t accessType,
                                                              const std::string& proxy,
                                                              const std::string& proxyBypass,
                                                              std::uint32_t flags) {
  record("InternetOpen",
         {agent, std::to_string(accessType), proxy, proxyBypass, std::to_string(flags)});
  // The handle is simply the scripted number. No open sessions are tracked, so the other calls
  // accept any handle.
  return openResult;
}

platform::InternetHandle FakeConnectionServices::InternetOpenUrl(
    platform::InternetHandle session, const std::string& url, const std::string& headers,
    std::uint32_t headersLength, std::uint32_t flags, std::uintptr_t context) {
  record("InternetOpenUrl", {std::to_string(session), url, headers, std::to_string(headersLength),
                             std::to_string(flags), std::to_string(context)});
  return openUrlResult;
}

bool FakeConnectionServices::InternetCloseHandle(platform::InternetHandle handle) {
  record("InternetCloseHandle", {std::to_string(handle)});
  return closeResult;
}

bool FakeConnectionServices::InternetSetOption(platform::InternetHandle handle,
                                               std::uint32_t option,
                                               const platform::InternetConnectedInfo& value) {
  // The structure is flattened into its two fields, so an entry has four arguments: handle,
  // option, state and flags.
  record("InternetSetOption",
         {std::to_string(handle), std::to_string(option), std::to_string(value.dwConnectedState),
          std::to_string(value.dwFlags)});
  return setOptionResult;
}

bool FakeConnectionServices::InternetGoOnline(const std::string& url, std::int32_t hwndParent,
                                              std::uint32_t reserved) {
  record("InternetGoOnline", {url, std::to_string(hwndParent), std::to_string(reserved)});
  return goOnlineResult;
}

std::uint32_t FakeConnectionServices::InternetDial(std::int32_t hwndParent,
                                                   const std::string& connectoid,
                                                   std::uint32_t flags, std::int32_t* connection,
                                                   std::uint32_t reserved) {
  // The connection is logged as it was on entry, before the scripted number overwrites it.
  record("InternetDial", {std::to_string(hwndParent), connectoid, std::to_string(flags),
                          pointee(connection), std::to_string(reserved)});
  // Written regardless of dialResult, so a non-zero result can still come with a connection
  // number.
  if (connection != nullptr) {
    *connection = dialConnection;
  }
  return dialResult;
}

std::uint32_t FakeConnectionServices::InternetHangUp(std::int32_t connection,
                                                     std::uint32_t reserved) {
  record("InternetHangUp", {std::to_string(connection), std::to_string(reserved)});
  return hangUpResult;
}

bool FakeConnectionServices::InternetAutodial(std::uint32_t flags, std::int32_t hwndParent) {
  record("InternetAutodial", {std::to_string(flags), std::to_string(hwndParent)});
  return autodialResult;
}

bool FakeConnectionServices::InternetAutodialHangup(std::uint32_t reserved) {
  record("InternetAutodialHangup", {std::to_string(reserved)});
  return autodialHangupResult;
}

std::uint32_t FakeConnectionServices::GetLastError() const {
  // Logged like the rest, so a test can check that the error was asked for directly after the call
  // it belongs to. Reading does not reset lastError.
  record("GetLastError", {});
  return lastError;
}

std::uint32_t FakeConnectionServices::FormatMessage(std::uint32_t flags,
                                                    platform::MessageSource source,
                                                    std::uint32_t messageId,
                                                    std::uint32_t languageId, char* buffer,
                                                    std::uint32_t size) {
  // The log holds five arguments for six parameters, because the output buffer is left out.
  record("FormatMessage", {std::to_string(flags), text(source), std::to_string(messageId),
                           std::to_string(languageId), std::to_string(size)});
  // Each source has its own table, so the same message id can have different texts, or be found in
  // only one of them.
  const auto& table = source == platform::MessageSource::System ? systemMessages : libraryMessages;
  const auto it = table.find(messageId);
  // The text and its terminator must both fit: "Busy" needs a size of 5. With 4, or with an
  // unknown id, the result is 0 and the buffer is left untouched.
  if (it == table.end() || it->second.size() + 1 > size) {
    return 0;
  }
  std::memcpy(buffer, it->second.data(), it->second.size());
  buffer[it->second.size()] = '\0';
  // The length excludes the terminator, so "Busy" gives 4. An empty stored text gives 0 as well,
  // the same as a missing one.
  return static_cast<std::uint32_t>(it->second.size());
}

}  // namespace brisklet::fakes
