// bench_baseline_browser_floor ENGINE: the floor of `brisklet-gen --check --engine ENGINE` in
// that browser. The same driver and harness start the browser, load a page from 127.0.0.1 whose
// plain link opens a plain popup, click it, measure the popup, and stop; nothing else (no
// generated code, no report, no second process).
#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "engine/browsers/browser_harness.h"
#include "engine/browsers/chromium_driver.h"
#include "engine/browsers/firefox_driver.h"
#include "engine/browsers/webkit_driver.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::string engine = argc > 1 ? argv[1] : "";
  std::unique_ptr<brisklet::engine::BrowserDriver> driver;
  if (engine == "chromium") driver = std::make_unique<brisklet::engine::ChromiumDriver>();
  if (engine == "firefox") driver = std::make_unique<brisklet::engine::FirefoxDriver>();
  if (engine == "webkit") driver = std::make_unique<brisklet::engine::WebKitDriver>();
  if (!driver) {
    std::cerr << "usage: bench_baseline_browser_floor chromium|firefox|webkit\n";
    return 64;
  }
  if (!driver->start()) {
    std::cerr << driver->failure() << '\n';
    return 69;
  }
  brisklet::engine::LaunchReport report;
  {
    brisklet::engine::BrowserHarness harness(*driver);
    brisklet::engine::LaunchRequest request;
    request.LaunchSnippet =
        "<a href=\"#\" onclick=\"window.open('/popup.html','w','width=300,height=400');"
        "return false\">open</a>";
    request.Pages["/popup.html"] = "<html><body>popup</body></html>";
    report = harness.run(request);
  }
  driver->stop();
  const bool popup = report.Windows.size() == 1 && report.Failure.empty();
  std::cout << (popup ? "popup window\n" : "no popup\n");
  return popup ? 0 : 3;
}
