#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/platform_error.h"

namespace brisklet::fakes {

// A browser automation object that records what the program does to it.
//
// `calls` holds every call in order, recorded before it takes effect or fails:
//   "Application", "Visible true", "Navigate about:blank", "Width 300", "Top 183.5",
//   "FullScreen true", "MenuBar false", "ToolBar true", "StatusBar false", "Resizable false".
// A length is written as handed over: a text exactly as given (Width " 300 " gives
// "Width  300 "), a 16-bit number or a double as its shortest decimal value (184.0 gives
// "Top 184"); `lengthWrites` keeps the values with their kind. Reading a property (other than
// Application) is not recorded, so a test may read the state freely.
//
// Like the real object, a length text that is not a number fails with kErrTypeMismatch and a
// negative width or height with kErrInvalidProperty; the state is then unchanged.
// Make it with std::make_shared: Application() hands out the same object.
class FakeBrowserObject final : public platform::BrowserObject,
                                public std::enable_shared_from_this<FakeBrowserObject> {
 public:
  struct LengthWrite {
    std::string member;  // "Width", "Height", "Top" or "Left"
    platform::Length value;
  };

  std::vector<std::string> calls;
  std::vector<LengthWrite> lengthWrites;

  // From now on every call of the member ("Width", "Navigate", "Application", ...) is recorded
  // and then throws PlatformError(errorNumber) without changing anything.
  void failCall(const std::string& member, int errorNumber = platform::kErrInvalidProperty);
  void clearFailures();
  // As if the user closed the window: every later call (reads too) throws
  // PlatformError(kErrObjectGone); calls are still recorded.
  void close();
  bool closed() const { return closed_; }

  std::shared_ptr<platform::BrowserObject> Application() override;
  bool Visible() const override;
  void setVisible(bool visible) override;
  void Navigate(const std::string& url) override;
  std::string LocationURL() const override;
  int Width() const override;
  void setWidth(const platform::Length& pixels) override;
  int Height() const override;
  void setHeight(const platform::Length& pixels) override;
  int Top() const override;
  void setTop(const platform::Length& pixels) override;
  int Left() const override;
  void setLeft(const platform::Length& pixels) override;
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
  void record(const std::string& member, const std::string& argument);
  void checkAlive() const;
  void setFlag(const std::string& member, bool on, bool& flag);
  int lengthValue(const std::string& member, const platform::Length& value, bool isSize);

  std::map<std::string, int> failures_;
  bool closed_ = false;
  bool visible_ = false;
  std::string location_;
  int width_ = 0;
  int height_ = 0;
  int top_ = 0;
  int left_ = 0;
  bool fullScreen_ = false;
  bool menuBar_ = true;
  bool toolBar_ = true;
  bool statusBar_ = true;
  bool resizable_ = true;
};

}  // namespace brisklet::fakes
