/*
 * Starting a check here only stores its callbacks and sets a running flag; the test then drives
 * those callbacks, and calls made while no check runs do nothing. Ending or cancelling clears both
 * flag and callbacks. Runners from Another hold no state and pass calls to a fake stored in their
 * maker, so a test can still inspect it after the runner is destroyed.
 */
#include "fake_check_runner.h"

#include <utility>

namespace brisklet::fakes {
namespace {

class ForwardingRunner : public platform::CheckRunner {
 public:
  ForwardingRunner(FakeCheckRunner& target, const FakeCheckRunner& maker)
      : target_(target), maker_(maker) {}
  ~ForwardingRunner() override { target_.Cancel(); }
  void Start(const platform::CheckRequest& request, Callbacks callbacks) override {
    target_.Start(request, std::move(callbacks));
  }
  void Cancel() override { target_.Cancel(); }
  bool Running() const override { return target_.Running(); }
  std::vector<std::string> InstalledBrowsers() const override { return maker_.browsers; }
  std::unique_ptr<platform::CheckRunner> Another() const override { return target_.Another(); }

 private:
  FakeCheckRunner& target_;
  const FakeCheckRunner& maker_;
};

}  // namespace

void FakeCheckRunner::Start(const platform::CheckRequest& request, Callbacks callbacks) {
  // A check still running counts as a cancel, and its finished callback never runs.
  Cancel();
  started.push_back(request.settingsJson);
  engines.push_back(request.engine);
  callbacks_ = std::move(callbacks);
  running_ = true;
}

void FakeCheckRunner::Cancel() {
  if (!running_) return;
  ++cancels;
  running_ = false;
  callbacks_ = {};
}

std::unique_ptr<platform::CheckRunner> FakeCheckRunner::Another() const {
  // Growing a deque at its end leaves references to earlier elements valid, so runners already
  // handed out keep their targets.
  others.emplace_back();
  return std::make_unique<ForwardingRunner>(others.back(), *this);
}

void FakeCheckRunner::output(const std::string& text) {
  if (running_ && callbacks_.output) callbacks_.output(text);
}

void FakeCheckRunner::say(const std::string& text) {
  if (running_ && callbacks_.messages) callbacks_.messages(text);
}

void FakeCheckRunner::finish(const platform::CheckEnd& end) {
  if (!running_) return;
  running_ = false;
  // State is cleared before the call, so finished may Start another check without losing its new
  // callbacks.
  const Callbacks callbacks = std::move(callbacks_);
  callbacks_ = {};
  if (callbacks.finished) callbacks.finished(end);
}

}  // namespace brisklet::fakes
