/*
 * Gives the time budget calls empty defaults and ties a budget to an object's life, so it also
 * ends when an exception unwinds the scope.
 */
#include "platform/connection_services.h"

namespace brisklet::platform {

void ConnectionServices::BeginTimeBudget(std::chrono::milliseconds) {}

void ConnectionServices::EndTimeBudget() {}

ConnectionTimeBudget::ConnectionTimeBudget(ConnectionServices& services,
                                           std::chrono::milliseconds budget)
    : services_(services) {
  services_.BeginTimeBudget(budget);
}

ConnectionTimeBudget::~ConnectionTimeBudget() { services_.EndTimeBudget(); }

}  // namespace brisklet::platform
