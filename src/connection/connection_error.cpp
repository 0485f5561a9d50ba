/*
 * Stores the error's parts; the source is moved in, while the description is copied into both base
 * and member.
 */
#include "connection/connection_error.h"

#include <utility>

namespace brisklet::connection {

ConnectionError::ConnectionError(std::int32_t number, std::string source,
                                 const std::string& description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(description) {}

}  // namespace brisklet::connection
