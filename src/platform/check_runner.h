#pragma once

#include <functional>
#include <string>

namespace brisklet::platform {

// How a check ended: brisklet-gen ran and exited with its code (0 every form opened a popup,
// 3 one did not, 69 no engine could run), it could not be found or started, or it crashed.
struct CheckEnd {
  enum class How { Exited, NotFound, Crashed };
  How how = How::Exited;
  int exitCode = 0;
  std::string detail;  // for NotFound and Crashed: what went wrong, in a sentence
};

// Runs the engine check of one set of settings (`brisklet-gen --check`) in the background, so
// the window that asked keeps answering while the engines run. The callbacks run on the thread
// that called Start, from its event loop, never from inside Start.
class CheckRunner {
 public:
  struct Callbacks {
    std::function<void(const std::string& text)> output;  // the report as it arrives
    std::function<void(const CheckEnd& end)> finished;
  };

  virtual ~CheckRunner() = default;
  // settingsJson as `brisklet-gen --print-settings` writes it. A check still running is
  // cancelled first.
  virtual void Start(const std::string& settingsJson, Callbacks callbacks) = 0;
  // Ends the check and every browser it started; no callback runs after it.
  virtual void Cancel() = 0;
  virtual bool Running() const = 0;
};

}  // namespace brisklet::platform
