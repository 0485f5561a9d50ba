#pragma once

#include <memory>
#include <optional>
#include <string>

class QUrl;
class QVariant;
class QWidget;

namespace brisklet::platform::qt {

class BrowserWindow;

// What the program settled before the web engine came up, handed to it once, first.
struct WebEngineStart {
  // The program's own site (see site_pages.h); empty for none.
  std::string siteAddress;
  // Whether the views draw without OpenGL, when it was decided before the application object
  // was made (prepareWebEngineDrawing); else the engine decides on its first view.
  std::optional<bool> softwareDrawing;
};

// What a browser object (qt_browser_object.h) sets on its window: the address it shows (a QUrl),
// the outer window's size and place in pixels (an int), and its states and bars (a bool).
enum class BrowserSetting {
  Visible,
  Address,
  Width,
  Height,
  Top,
  Left,
  FullScreen,
  MenuBar,
  ToolBar,
  StatusBar,
  Resizable
};

// The top-level browser window behind a browser object, as the object drives it: hidden until
// shown, with a menu bar, a tool bar and a status bar. The user may close it at any time; it is
// then gone.
class BrowserObjectWindow {
 public:
  // Leaves the window as it is: one that is shown stays the user's.
  virtual ~BrowserObjectWindow() = default;

  // True once the window has been closed, by the user or at the program's end.
  virtual bool gone() const = 0;
  // A new address starts loading when the event loop next runs.
  virtual void set(BrowserSetting setting, const QVariant& value) = 0;
  virtual QVariant get(BrowserSetting setting) const = 0;
  // Hides the window now and deletes it soon after, as it is no one's any more.
  virtual void discard() = 0;
  // The window itself, for tests and screenshots of programs that link the engine; nullptr once
  // it is gone.
  virtual BrowserWindow* window() const = 0;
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
  // A new hidden browser window for a browser object.
  virtual std::unique_ptr<BrowserObjectWindow> newBrowserWindow() = 0;
};

// The engine library's one exported function, named kWebEngineEntry: the engine when
// interfaceVersion is the one it was built with, else nullptr. The engine lives as long as the
// process.
using WebEngineEntry = WebEngine* (*)(int interfaceVersion);
inline constexpr char kWebEngineEntry[] = "brisklet_web_engine";
inline constexpr int kWebEngineInterface = 2;

}  // namespace brisklet::platform::qt
