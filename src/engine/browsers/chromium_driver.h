#pragma once

#include <QSocketNotifier>
#include <functional>
#include <map>
#include <memory>

#include "engine/browsers/browser_driver.h"
#include "engine/browsers/browser_process.h"

namespace brisklet::engine {

// Chromium (the `chromium` of PATH), headless, over the DevTools protocol on the pipe it opens
// with --remote-debugging-pipe (descriptors 3 and 4: NUL-ended JSON messages, no socket). Every
// page it opens is attached as a flat session; real input is Input.dispatchMouseEvent; a page's
// window is Browser.getWindowForTarget. Requests for addresses outside 127.0.0.1 are failed and
// reported (BrowserEvent::Kind::Refused).
class ChromiumDriver : public BrowserDriver {
 public:
  // screens: the --screen-info value, "{1280x1024}" for one screen. pageLeft, pageTop: where
  // the window of each page the driver opens goes (its own default when negative), which puts it
  // on another of those screens.
  explicit ChromiumDriver(std::string screens = "{1280x1024}", int pageLeft = -1, int pageTop = -1);
  ~ChromiumDriver() override;

  bool start() override;
  std::string version() const override { return version_; }
  std::string failure() const override { return failure_; }
  std::string openPage(const std::string& url, const std::string& preload) override;
  bool navigate(const std::string& page, const std::string& url) override;
  nlohmann::json evaluate(const std::string& page, const std::string& expression) override;
  bool click(const std::string& page, double x, double y) override;
  std::vector<BrowserPage> pages() override;
  std::vector<BrowserEvent> takeEvents() override;
  void closePage(const std::string& page) override;
  void stop() override;

 private:
  using Json = nlohmann::json;
  using Reply = std::function<void(const Json&)>;

  int send(const std::string& method, Json params, const std::string& session = {},
           Reply reply = {});
  // The reply's "result", or null (failure() says why) when it failed or did not come in time.
  Json call(const std::string& method, Json params = Json::object(),
            const std::string& session = {});
  void readPipe();
  void dispatch(const Json& message);
  std::string targetOf(const std::string& session) const;

  std::string screens_;
  int pageLeft_ = -1;
  int pageTop_ = -1;
  BrowserProcess process_;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::string buffer_;
  int nextId_ = 0;
  std::map<int, Reply> waiting_;
  std::string version_;
  std::string failure_;

  struct Target {
    std::string Opener;
    std::string Session;
    int Loads = 0;  // load events of its main frame
  };
  std::map<std::string, Target> targets_;  // page targets, by id
  std::vector<BrowserEvent> events_;
};

}  // namespace brisklet::engine
