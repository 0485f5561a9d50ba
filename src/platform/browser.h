#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/object.h"

namespace brisklet::platform {

// A length handed to the browser: a text, a 16-bit whole number or a number with a half.
// A text that is not a number is refused with PlatformError.
using Length = std::variant<std::string, std::int16_t, double>;

// An automation object of class "InternetExplorer.Application": a top-level browser window,
// hidden until made visible. Once the user has closed its window, every call throws
// PlatformError(kErrObjectGone).
class BrowserObject : public Object {
 public:
  // The application object; setting its Visible hides or shows the browser window.
  virtual std::shared_ptr<BrowserObject> Application() = 0;

  virtual bool Visible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void Navigate(const std::string& url) = 0;
  virtual std::string LocationURL() const = 0;

  // The outer window in pixels.
  virtual int Width() const = 0;
  virtual void setWidth(const Length& pixels) = 0;
  virtual int Height() const = 0;
  virtual void setHeight(const Length& pixels) = 0;
  virtual int Top() const = 0;
  virtual void setTop(const Length& pixels) = 0;
  virtual int Left() const = 0;
  virtual void setLeft(const Length& pixels) = 0;

  virtual bool FullScreen() const = 0;
  virtual void setFullScreen(bool on) = 0;
  virtual bool MenuBar() const = 0;
  virtual void setMenuBar(bool on) = 0;
  virtual bool ToolBar() const = 0;
  virtual void setToolBar(bool on) = 0;
  virtual bool StatusBar() const = 0;
  virtual void setStatusBar(bool on) = 0;
  virtual bool Resizable() const = 0;
  virtual void setResizable(bool on) = 0;
};

class Automation {
 public:
  virtual ~Automation() = default;
  // A running object registered under the class name; throws PlatformError when none is.
  virtual std::shared_ptr<Object> GetObject(const std::string& className) = 0;
  // A new object of the class; throws PlatformError for an unknown class or when none can be made.
  virtual std::shared_ptr<BrowserObject> CreateObject(const std::string& className) = 0;
};

}  // namespace brisklet::platform
