#pragma once

#include <cstdint>
#include <string_view>

namespace brisklet::platform::qt {

// The codes the Linux connection services leave as last error or return.
// System codes:
inline constexpr std::uint32_t kErrorInvalidHandle = 6;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;
inline constexpr std::uint32_t kErrorInsufficientBuffer = 122;
inline constexpr std::uint32_t kErrorMessageNotFound = 317;
inline constexpr std::uint32_t kErrorCannotFindPhonebookEntry = 623;
inline constexpr std::uint32_t kErrorFromDevice = 651;
// No NetworkManager on the system bus: nothing can be dialled or hung up.
inline constexpr std::uint32_t kErrorNoConnectionManager = 711;
inline constexpr std::uint32_t kErrorTimeout = 1460;
// Connection-library codes:
inline constexpr std::uint32_t kErrorInternetTimeout = 12002;
inline constexpr std::uint32_t kErrorInternetInvalidUrl = 12005;
inline constexpr std::uint32_t kErrorInternetUnrecognizedScheme = 12006;
inline constexpr std::uint32_t kErrorInternetNameNotResolved = 12007;
inline constexpr std::uint32_t kErrorInternetInvalidOption = 12009;
inline constexpr std::uint32_t kErrorInternetIncorrectHandleType = 12018;
inline constexpr std::uint32_t kErrorInternetCannotConnect = 12029;
inline constexpr std::uint32_t kErrorInternetConnectionAborted = 12030;
inline constexpr std::uint32_t kErrorInternetSecurityChannelError = 12157;

// The message text of a code, ending in CR LF; empty for a code the layer does not produce.
std::string_view systemMessageText(std::uint32_t code);
std::string_view libraryMessageText(std::uint32_t code);

}  // namespace brisklet::platform::qt
