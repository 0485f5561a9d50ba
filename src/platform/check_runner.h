#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brisklet::platform {

// How a check ended: brisklet-gen ran and exited with its code (0 every form opened a popup,
// 3 one did not, 69 no engine could run), it could not be found or started, or it crashed.
struct CheckEnd {
  enum class How { Exited, NotFound, Crashed };
  How how = How::Exited;
  int exitCode = 0;
  std::string detail;  // for NotFound and Crashed: what went wrong, in a sentence
};

// One check: the settings as `brisklet-gen --print-settings` writes them, the engines as
// `--engine` names them ("qt" for Qt WebEngine alone, "all" for it and every browser installed)
// and the launch forms as `--check` does ("all", or one of "link", "button", "onload",
// "onunload"). Any other engine or form is refused (PlatformError): no text of the caller's
// reaches brisklet-gen's command line.
struct CheckRequest {
  std::string settingsJson;
  std::string engine = "qt";
  std::string forms = "all";
};

// Runs the engine check of one set of settings (`brisklet-gen --check --format json`) in the
// background, so the window that asked keeps answering while the engines run. The callbacks run
// on the thread that called Start, from its event loop, never from inside Start.
class CheckRunner {
 public:
  struct Callbacks {
    std::function<void(const std::string& text)> output;    // the JSON report as it arrives
    std::function<void(const std::string& text)> messages;  // brisklet-gen's standard error
    std::function<void(const CheckEnd& end)> finished;
  };

  virtual ~CheckRunner() = default;
  // A check still running is cancelled first, also when the request is refused.
  virtual void Start(const CheckRequest& request, Callbacks callbacks) = 0;
  // Ends the check and every browser it started; no callback runs after it.
  virtual void Cancel() = 0;
  virtual bool Running() const = 0;
  // The browsers of this machine that "all" checks beside Qt WebEngine, by their --engine names
  // ("chromium", "firefox", "webkit"), found where brisklet-gen looks for them.
  virtual std::vector<std::string> InstalledBrowsers() const = 0;
  // A runner of the same brisklet-gen for a check of its own beside this one's: starting or
  // cancelling either leaves the other's check alone.
  virtual std::unique_ptr<CheckRunner> Another() const = 0;
};

}  // namespace brisklet::platform
