#pragma once

#include <QNetworkAccessManager>
#include <memory>
#include <optional>

#include "engine/browsers/browser_driver.h"
#include "engine/browsers/browser_process.h"

namespace brisklet::engine {

// WebKitGTK: `WebKitWebDriver` of PATH with its MiniBrowser (--automation), over W3C WebDriver
// (HTTP on 127.0.0.1, through Qt Network), on a private Xvfb and a private session bus of its
// own (WebKitGTK needs a display; the windows never reach the user's screen). Pages are window
// handles, each a window of its own. WebDriver has no preload scripts and no console: the launching
// page loads inPageScript() first, which keeps the page's console messages and errors in a queue
// the driver reads. Addresses outside 127.0.0.1 go to a proxy that does not answer, so they are not
// fetched (and not named in the report).
class WebKitDriver : public BrowserDriver {
 public:
  explicit WebKitDriver(int screenWidth = 1280, int screenHeight = 1024);
  ~WebKitDriver() override;

  bool start() override;
  std::string version() const override { return version_; }
  std::string failure() const override { return failure_; }
  std::string openPage(const std::string& url, const std::string& preload) override;
  std::string inPageScript(const std::string& preload) const override;
  bool navigate(const std::string& page, const std::string& url) override;
  nlohmann::json evaluate(const std::string& page, const std::string& expression) override;
  bool click(const std::string& page, double x, double y) override;
  std::vector<BrowserPage> pages() override;
  std::vector<BrowserEvent> takeEvents() override;
  void closePage(const std::string& page) override;
  void stop() override;

 private:
  using Json = nlohmann::json;

  // Whether a WebDriver server answers at `base` (its status), without asking it for anything.
  bool listening(const std::string& base);
  // The command's "value" (null for a command that answers nothing), or nothing (failure()
  // says why) when it failed.
  std::optional<Json> command(const char* verb, const std::string& path, const Json& body = nullptr,
                              int ms = 15000);
  bool use(const std::string& page);

  int screenWidth_;
  int screenHeight_;
  BrowserProcess display_;
  BrowserProcess bus_;
  BrowserProcess driver_;
  std::unique_ptr<QNetworkAccessManager> network_;
  std::string base_;  // http://127.0.0.1:PORT/session/ID
  std::string current_;
  std::string first_;  // the window the session began with, kept so the session lives
  std::vector<std::string> launchPages_;
  std::string version_;
  std::string failure_;
  std::vector<BrowserEvent> events_;
};

}  // namespace brisklet::engine
