#include "fake_check_runner.h"

#include <utility>

namespace brisklet::fakes {

void FakeCheckRunner::Start(const std::string& settingsJson, Callbacks callbacks) {
  Cancel();
  started.push_back(settingsJson);
  callbacks_ = std::move(callbacks);
  running_ = true;
}

void FakeCheckRunner::Cancel() {
  if (!running_) return;
  ++cancels;
  running_ = false;
  callbacks_ = {};
}

void FakeCheckRunner::output(const std::string& text) {
  if (running_ && callbacks_.output) callbacks_.output(text);
}

void FakeCheckRunner::finish(const platform::CheckEnd& end) {
  if (!running_) return;
  running_ = false;
  const Callbacks callbacks = std::move(callbacks_);
  callbacks_ = {};
  if (callbacks.finished) callbacks.finished(end);
}

}  // namespace brisklet::fakes
