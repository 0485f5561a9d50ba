#pragma once

#include <cstdint>
#include <string>

namespace brisklet::platform {

class Form;

// Modal message box with an OK button only, titled with the application's title "brisklet".
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const std::string& text) = 0;
};

// Modal input box: returns the typed text, the empty text on Cancel.
class InputBox {
 public:
  virtual ~InputBox() = default;
  virtual std::string Ask(const std::string& prompt, const std::string& title,
                          const std::string& defaultAnswer) = 0;
};

// Puts plain text on the clipboard exactly as given (CR LF kept); not emptied first.
// Throws PlatformError(kErrClipboard) when the clipboard cannot be written.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
};

// Shows a form's hidden top-level menu as a pop-up at the mouse pointer. Picking an item runs that
// item's onClick; dismissing the menu runs nothing. The pick may run before PopupMenu returns (a
// scripted one in tests) or later from the event loop (the Qt menu, which has no event loop of its
// own), so a caller does nothing after the call.
class PopupMenuService {
 public:
  virtual ~PopupMenuService() = default;
  virtual void PopupMenu(Form& form, const std::string& menuName) = 0;
};

// The primary screen.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual double Height() const = 0;  // twips
  virtual double Width() const = 0;   // twips
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
};

// The program as a whole.
class AppServices {
 public:
  virtual ~AppServices() = default;
  // Ends the program at once: no window's unload handler runs.
  virtual void End() = 0;
  virtual std::int32_t InstanceHandle() const = 0;
};

}  // namespace brisklet::platform
