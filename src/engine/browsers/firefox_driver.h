#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/browsers/browser_driver.h"
#include "engine/browsers/browser_process.h"

class QWebSocket;

namespace brisklet::engine {

// Firefox (`firefox-esr`, else `firefox`, of PATH), headless, over its built-in WebDriver BiDi
// (--remote-debugging-port=0: the address it prints, a WebSocket). Pages are browsing contexts;
// real input is input.performActions; a page's window is its clientWindow. Its remote agent
// turns the popup blocker off, so the profile turns it back on (dom.disable_open_during_load).
// Requests for addresses outside 127.0.0.1 are intercepted: a page's own address gets the
// stand-in page, anything else fails (BrowserEvent::Kind::Refused).
class FirefoxDriver : public BrowserDriver {
 public:
  // screen: the headless screen's size.
  explicit FirefoxDriver(int screenWidth = 1280, int screenHeight = 1024);
  ~FirefoxDriver() override;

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

  void send(const std::string& method, Json params, Reply reply = {});
  // The reply's "result", or null (failure() says why).
  Json call(const std::string& method, Json params, int ms = 10000);
  void dispatch(const Json& message);

  int screenWidth_;
  int screenHeight_;
  BrowserProcess process_;
  std::unique_ptr<QWebSocket> socket_;
  std::string address_;  // ws://127.0.0.1:PORT, once the browser has printed it
  std::string errorText_;
  int nextId_ = 0;
  std::map<int, Reply> waiting_;
  std::string version_;
  std::string failure_;
  std::string preload_;    // the preload script installed, to install it once
  std::string preloadId_;  // its id, to remove it when another takes its place
  std::vector<BrowserEvent> events_;
};

}  // namespace brisklet::engine
