/*
 * Translates error codes to their message texts. Two constant tables, one for system codes and one
 * for connection-library codes, are searched by one shared template, and each public function is
 * bound to its own table. The returned views point at string literals, so they stay valid for the
 * whole run and nobody frees them.
 */
#include "platform/qt/network/connection_messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brisklet::platform::qt {
namespace {

using Entry = std::pair<std::uint32_t, std::string_view>;

// A code needs an entry here to have a text: FormatMessage reports one without an entry as
// kErrorMessageNotFound. Each text carries its own CR LF, as nothing appends it later.
constexpr std::array kSystemMessages{
    Entry{kErrorInvalidHandle, "The handle is invalid.\r\n"},
    Entry{kErrorInvalidParameter, "The parameter is incorrect.\r\n"},
    Entry{kErrorInsufficientBuffer, "The data area passed to a system call is too small.\r\n"},
    Entry{kErrorMessageNotFound,
          "The system cannot find message text for this message number.\r\n"},
    Entry{kErrorCannotFindPhonebookEntry,
          "The system could not find the phone book entry for this connection.\r\n"},
    Entry{kErrorFromDevice, "The connecting device has reported an error.\r\n"},
    Entry{kErrorNoConnectionManager,
          "The connection manager (NetworkManager) is not running on this system.\r\n"},
    Entry{kErrorTimeout, "This operation returned because the timeout period expired.\r\n"},
};

// Kept apart from the system table because the caller names the source: 12002 finds its text here,
// while systemMessageText(12002) is empty.
constexpr std::array kLibraryMessages{
    Entry{kErrorInternetTimeout, "The operation timed out\r\n"},
    Entry{kErrorInternetInvalidUrl, "The URL is invalid\r\n"},
    Entry{kErrorInternetUnrecognizedScheme, "The URL does not use a recognized protocol\r\n"},
    Entry{kErrorInternetNameNotResolved, "The server name or address could not be resolved\r\n"},
    Entry{kErrorInternetInvalidOption, "An invalid option value was requested\r\n"},
    Entry{kErrorInternetIncorrectHandleType,
          "The type of handle supplied is incorrect for this operation\r\n"},
    Entry{kErrorInternetCannotConnect, "A connection with the server could not be established\r\n"},
    Entry{kErrorInternetConnectionAborted,
          "The connection with the server was terminated abnormally\r\n"},
    Entry{kErrorInternetSecurityChannelError, "A secure connection could not be established\r\n"},
};

// The table size is deduced, so entries can be added without changing a count. The search runs
// from the front and needs no sorting; of two entries with one code, the first would win.
template <std::size_t N>
std::string_view lookUp(const std::array<Entry, N>& table, std::uint32_t code) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [code](const Entry& entry) { return entry.first == code; });
  return it == table.end() ? std::string_view() : it->second;
}

}  // namespace

std::string_view systemMessageText(std::uint32_t code) { return lookUp(kSystemMessages, code); }

std::string_view libraryMessageText(std::uint32_t code) { return lookUp(kLibraryMessages, code); }

}  // namespace brisklet::platform::qt
