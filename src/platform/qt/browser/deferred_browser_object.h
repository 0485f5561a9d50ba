#pragma once

#include <memory>
#include <string>

#include "platform/browser.h"

namespace brisklet::platform::qt {

// A browser object that leaves the web engine unloaded until it is first used. The generator
// window makes its demonstration browser while it loads, before it is on the screen; loading the
// engine then would hold the window back by as long as the engine takes to load. Every call
// goes to the engine's own object (WebEngine::newBrowserObject), made at the first call; when
// the engine cannot be loaded, that call and every later one throw
// PlatformError(kErrCannotCreateObject), as making the object would have.
class DeferredBrowserObject final : public BrowserObject,
                                    public std::enable_shared_from_this<DeferredBrowserObject> {
 public:
  // The engine's object, made now if need be.
  BrowserObject& object() const;
  // Whether the engine's object has been made.
  bool made() const { return object_ != nullptr; }

  std::shared_ptr<BrowserObject> Application() override;

  bool Visible() const override;
  void setVisible(bool visible) override;
  void Navigate(const std::string& url) override;
  std::string LocationURL() const override;

  int Width() const override;
  void setWidth(const Length& pixels) override;
  int Height() const override;
  void setHeight(const Length& pixels) override;
  int Top() const override;
  void setTop(const Length& pixels) override;
  int Left() const override;
  void setLeft(const Length& pixels) override;

  bool FullScreen() const override;
  void setFullScreen(bool on) override;
  bool MenuBar() const override;
  void setMenuBar(bool on) override;
  bool ToolBar() const override;
  void setToolBar(bool on) override;
  bool StatusBar() const override;
  void setStatusBar(bool on) override;
  bool Resizable() const override;
  void setResizable(bool on) override;

 private:
  mutable std::shared_ptr<BrowserObject> object_;
};

}  // namespace brisklet::platform::qt
