#pragma once

#include <functional>

namespace brisklet::engine {

// Runs the calling thread's event loop until `done` or `ms` have passed; true when done.
bool WaitFor(const std::function<bool()>& done, int ms);

}  // namespace brisklet::engine
