#pragma once

#include <memory>

#include "engine/browsers/browser_driver.h"
#include "engine/engine_harness.h"
#include "engine/page_server.h"

namespace brisklet::engine {

// Runs a LaunchRequest in a browser of the machine through its BrowserDriver, as EngineHarness
// does in Qt WebEngine: the launching page served from 127.0.0.1 (nothing else is fetched), the
// launch by a trusted click, the page's load, or leaving the page, and the browser's own popup
// blocker on. Each window the launch brought is then measured from inside, as its page sees it
// (OpenedWindow::Measured), and its kind told by the browser: a page in the launching page's
// window is a tab (a background tab when its page sees itself hidden); one in a window of its own
// is a popup window when its location bar is hidden, a normal window otherwise. Which page has
// the focus at the end is read from the pages too (document.hasFocus()).
//
// The run is complete when every window.open call that answered a window new to the page has
// brought it, every such window has loaded, and nothing (no console message, error, request or
// window) has come for a quiet time of kQuietMs (or SettleMs, when longer): the browsers do not
// say when a page has run the tasks it queued, so the quiet time stands in for it.
// LaunchRequest::PopupClickSelector is clicked in a popup once it shows a page of the harness's
// server; a window that goes from the browser's pages before the end closed itself
// (ClosedByScript). JavaScriptEnabled false is refused in Failure.
class BrowserHarness : public LaunchRunner {
 public:
  static constexpr int kQuietMs = 400;

  // driver: started, not owned, outlives the harness.
  explicit BrowserHarness(BrowserDriver& driver);

  std::string baseUrl() const override;
  std::string engineName() const override { return driver_.version(); }
  LaunchReport run(const LaunchRequest& request) override;

 private:
  BrowserDriver& driver_;
  PageServer server_;
};

}  // namespace brisklet::engine
