#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace brisklet::connection {

// The error a member of CWinInetConnection raises: a number, the member it came from
// ("CWinInetConnection.Dial") and a description. what() gives the description.
class ConnectionError : public std::runtime_error {
 public:
  ConnectionError(std::int32_t number, std::string source, const std::string& description);

  std::int32_t Number() const noexcept { return number_; }
  const std::string& Source() const noexcept { return source_; }
  const std::string& Description() const noexcept { return description_; }

 private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
};

}  // namespace brisklet::connection
