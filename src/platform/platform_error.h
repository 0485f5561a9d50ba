#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace brisklet::platform {

// Error numbers the layer uses, as the windows' code knows them.
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrInvalidProperty = 380;     // a value the property refuses
inline constexpr int kErrPropertyNotFound = 438;    // a property the object lacks
inline constexpr int kErrInvalidProcedureCall = 5;  // e.g. focus on a disabled control
inline constexpr int kErrObjectGone = 462;          // the object behind a reference is gone
inline constexpr int kErrCannotCreateObject = 429;  // unknown class or no running object
inline constexpr int kErrKeyAlreadyPresent = 457;   // keyed collection
inline constexpr int kErrSubscriptOutOfRange = 9;   // keyed collection lookup
inline constexpr int kErrClipboard = 521;           // the clipboard cannot be written

// The one error type of the layer: a platform call that failed.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(int number, const std::string& description);

  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

// Runs one step of a long command: a failing platform call only skips that step.
// Any other exception (a logic error) still surfaces.
void passOver(const std::function<void()>& step);

}  // namespace brisklet::platform
