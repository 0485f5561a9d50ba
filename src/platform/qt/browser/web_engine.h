#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/browser.h"

class QUrl;
class QWidget;

namespace brisklet::platform::qt {

// What the program settled before the web engine came up, handed to it once, first.
struct WebEngineStart {
  // The program's own site (see site_pages.h); empty for none.
  std::string siteAddress;
  // Whether the views draw without OpenGL, when it was decided before the application object
  // was made (prepareWebEngineDrawing); else the engine decides on its first view.
  std::optional<bool> softwareDrawing;
};

// Everything of the program that runs on Qt WebEngine, seen through one narrow door. The engine
// and Qt Quick take longer to load than the whole generator window takes to build and paint, so
// the program does not link them: they live in a library of their own (brisklet-web-engine),
// loaded once the window is on the screen (web_engine_loader.h). Tests link the same code in.
class WebEngine {
 public:
  virtual ~WebEngine() = default;

  // Called once, before anything else.
  virtual void start(const WebEngineStart& start) = 0;
  // A web view on the program's off-the-record profile, a child of pane (to be put into its
  // layout), showing nothing yet.
  virtual QWidget* newView(QWidget& pane) = 0;
  // Loads url in a view that newView made.
  virtual void load(QWidget& view, const QUrl& url) = 0;
  // A new "InternetExplorer.Application" object: a hidden browser window driven by automation.
  virtual std::shared_ptr<BrowserObject> newBrowserObject() = 0;
};

// The engine library's one exported function, named kWebEngineEntry: the engine when
// interfaceVersion is the one it was built with, else nullptr. The engine lives as long as the
// process.
using WebEngineEntry = WebEngine* (*)(int interfaceVersion);
inline constexpr char kWebEngineEntry[] = "brisklet_web_engine";
inline constexpr int kWebEngineInterface = 1;

}  // namespace brisklet::platform::qt
