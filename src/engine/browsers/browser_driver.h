#pragma once

// BrowserDriver: one browser of the machine (Chromium, Firefox, WebKitGTK), started with a fresh
// profile in a private temporary folder and driven over its own automation protocol. The
// BrowserHarness (browser_harness.h) runs the check's cases through it; each driver only knows
// how to speak to its browser.
//
// Every call blocks, running the calling thread's event loop, until the browser has answered or
// its own deadline has passed; a call that fails says why in failure() and answers an empty
// value. Pages are named by the driver's own ids (a CDP target, a BiDi browsing context, a
// WebDriver window handle).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brisklet::engine {

// Something a page did that the harness records.
struct BrowserEvent {
  // Console: a console message of the page; Error: an uncaught exception or syntax error;
  // Refused: a request for an address outside 127.0.0.1, not fetched (Text is the address): a
  // page's own address gets a small stand-in page served by the driver, so the window still has
  // a document to measure; anything else fails.
  enum class Kind { Console, Error, Refused };
  Kind EventKind = Kind::Console;
  std::string Page;
  std::string Text;  // the console message's text, or "message (line N)" for an error
};

// A top-level page of the browser as it stands.
struct BrowserPage {
  std::string Id;
  std::string Opener;  // the page whose script opened it; empty when none is known
  std::string Window;  // the browser window that holds it (two pages in one window are tabs)
};

// What a window sent outside this machine shows in place of the address.
inline constexpr char kStandInPage[] =
    "<html><head><title>not fetched</title><link rel=\"icon\" href=\"data:,\"></head>"
    "<body>not fetched: outside this machine</body></html>";

// Whether a browser may fetch `address`: the harness's own server (`served`,
// "http://127.0.0.1:PORT/"), and the schemes that never leave the machine (about:, data:, blob:,
// javascript:), but no file and no other server, not even one of this machine.
bool IsServedAddress(const std::string& address, const std::string& served);

class BrowserDriver {
 public:
  virtual ~BrowserDriver() = default;

  // Starts the browser; false (and failure()) when it is not installed or would not start.
  virtual bool start() = 0;
  // "Chromium 156.0.8078.159", once started.
  virtual std::string version() const = 0;
  virtual std::string failure() const = 0;

  // The harness's server, the one address a page may fetch from (see IsServedAddress).
  void serve(const std::string& origin) { served_ = origin; }

  // A new page (tab) in which `preload` runs before any script of every document it loads, in
  // the documents' own world, whatever their Content-Security-Policy says; then `url` is loaded.
  // Answers the page's id once its load event has fired (or empty). A driver whose protocol has
  // no such scripts answers inPageScript() instead, and ignores `preload` here.
  virtual std::string openPage(const std::string& url, const std::string& preload) = 0;
  // Empty when openPage runs the preload itself. Otherwise the script the launching page must
  // load first, as a file of its own site (so a policy of script-src 'self' lets it run), for
  // the preload and for the driver to read the page's events.
  virtual std::string inPageScript(const std::string& preload) const {
    (void)preload;
    return {};
  }
  // Sends the page to `url` and waits for its load event.
  virtual bool navigate(const std::string& page, const std::string& url) = 0;
  // The value of `expression`, evaluated in the page's own world (null when it threw or the
  // page is gone).
  virtual nlohmann::json evaluate(const std::string& page, const std::string& expression) = 0;
  // A trusted left-button click at `x`, `y` (CSS pixels of the page's viewport), as a user's.
  virtual bool click(const std::string& page, double x, double y) = 0;
  // Every top-level page now open.
  virtual std::vector<BrowserPage> pages() = 0;
  // What the pages did since the last call, in order.
  virtual std::vector<BrowserEvent> takeEvents() = 0;
  // Closes a page (its window, when it is the window's last).
  virtual void closePage(const std::string& page) = 0;
  // Ends the browser and every process it started, and removes its profile.
  virtual void stop() = 0;

 protected:
  std::string served_;
};

}  // namespace brisklet::engine
