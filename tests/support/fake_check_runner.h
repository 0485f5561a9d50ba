#pragma once

#include <string>
#include <vector>

#include "platform/check_runner.h"

namespace brisklet::fakes {

// Records every check started and every cancel; a test plays brisklet-gen through output() and
// finish(), which run the callbacks of the check last started while it is still running.
class FakeCheckRunner : public platform::CheckRunner {
 public:
  void Start(const std::string& settingsJson, Callbacks callbacks) override;
  void Cancel() override;
  bool Running() const override { return running_; }

  void output(const std::string& text);
  void finish(const platform::CheckEnd& end);

  std::vector<std::string> started;  // the settings of each Start, in order
  int cancels = 0;                   // Cancel calls that found a check running

 private:
  Callbacks callbacks_;
  bool running_ = false;
};

}  // namespace brisklet::fakes
