#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/check_runner.h"

namespace brisklet::fakes {

// Records every check started and every cancel; a test plays brisklet-gen through output(),
// say() and finish(), which run the callbacks of the check last started while it is still
// running.
class FakeCheckRunner : public platform::CheckRunner {
 public:
  void Start(const platform::CheckRequest& request, Callbacks callbacks) override;
  void Cancel() override;
  bool Running() const override { return running_; }
  std::vector<std::string> InstalledBrowsers() const override { return browsers; }
  // A runner that forwards to a fake of its own, kept in `others` in the order made, and finds
  // this one's browsers; it cancels its check when it goes, as a real runner does.
  std::unique_ptr<platform::CheckRunner> Another() const override;

  void output(const std::string& text);
  void say(const std::string& text);  // on brisklet-gen's standard error
  void finish(const platform::CheckEnd& end);

  std::vector<std::string> started;  // the settings of each Start, in order
  std::vector<std::string> engines;  // the engine of each Start, in order
  int cancels = 0;                   // Cancel calls that found a check running
  std::vector<std::string> browsers{"chromium", "firefox", "webkit"};
  // Made by Another; mutable because making a runner changes nothing a caller of this one sees.
  mutable std::deque<FakeCheckRunner> others;

 private:
  Callbacks callbacks_;
  bool running_ = false;
};

}  // namespace brisklet::fakes
