#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/form_design.h"
#include "platform/object.h"

namespace brisklet::platform {

// Every control of a form, menu items included. A property the control kind lacks (a menu
// item's Left, a label's hWnd) throws PlatformError(kErrPropertyNotFound); a value the property
// refuses throws PlatformError(kErrInvalidProperty) and leaves the control as it was.
class Control : public Object {
 public:
  virtual std::string Name() const = 0;
  virtual bool IsMenuItem() const { return false; }

  // Twips, relative to the container. Setters take a floating value; the layer converts it.
  virtual double Left() const = 0;
  virtual void setLeft(double twips) = 0;
  virtual double Top() const = 0;
  virtual void setTop(double twips) = 0;
  virtual double Width() const = 0;
  virtual void setWidth(double twips) = 0;
  virtual double Height() const = 0;
  virtual void setHeight(double twips) = 0;

  virtual std::string Tag() const = 0;
  virtual void setTag(const std::string& tag) = 0;
  void setTag(std::int32_t number);  // stored as its decimal digits

  virtual bool Enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;

  // A positive number given by the layer to controls with a window of their own.
  virtual std::int32_t hWnd() const = 0;
};

class TextBox : public Control {
 public:
  // Writing replaces the whole text, also when the box is disabled. Line ends are kept as
  // written (CR LF); a user's edits come back with CR LF line ends.
  virtual std::string Text() const = 0;
  virtual void setText(const std::string& text) = 0;
  virtual std::uint32_t BackColor() const = 0;
  virtual void setBackColor(std::uint32_t color) = 0;
  // Counted in UTF-16 code units.
  virtual int SelStart() const = 0;
  virtual void setSelStart(int start) = 0;
  virtual int SelLength() const = 0;
  virtual void setSelLength(int length) = 0;
  virtual std::string SelText() const = 0;
  // Length of Text in UTF-16 code units.
  virtual int TextLength() const = 0;
  // Fails (kErrInvalidProcedureCall) on a disabled or hidden box.
  virtual void SetFocus() = 0;

  std::function<void()> onChange;  // only on a real change, by the user or by code
  std::function<void()> onClick;
};

class CheckBox : public Control {
 public:
  virtual std::string Caption() const = 0;
  virtual int Value() const = 0;
  // A write that changes the value runs onClick before it returns, also when disabled;
  // writing the same value runs nothing. Values other than 0 and 1 are refused.
  virtual void setValue(int value) = 0;

  std::function<void()> onClick;
};

class OptionButton : public Control {
 public:
  virtual std::string Caption() const = 0;
  virtual bool Value() const = 0;
  virtual void setValue(bool selected) = 0;

  std::function<void()> onClick;
};

class CommandButton : public Control {
 public:
  virtual std::string Caption() const = 0;
  std::function<void()> onClick;
};

class ScrollBar : public Control {
 public:
  virtual int Value() const = 0;
  // Refused outside Min..Max. Change only on a real change, from the user or from code.
  virtual void setValue(int value) = 0;
  virtual int Min() const = 0;
  virtual int Max() const = 0;

  std::function<void()> onChange;
};

class Label : public Control {
 public:
  virtual std::string Caption() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
  virtual std::string FontName() const = 0;
  virtual void setFontName(const std::string& name) = 0;
  virtual double FontSize() const = 0;
  virtual void setFontSize(double points) = 0;
};

class Frame : public Control {};

// The embedded browser pane. Navigate returns at once; the page loads on its own.
class WebBrowserPane : public Control {
 public:
  virtual void Navigate(const std::string& url) = 0;
  virtual std::string LocationURL() const = 0;  // the address last asked for
};

// A menu item or top-level menu. Has no geometry and no hWnd (those throw).
class MenuItem : public Control {
 public:
  bool IsMenuItem() const override { return true; }
  virtual std::string Caption() const = 0;
  virtual bool Checked() const = 0;
  virtual void setChecked(bool checked) = 0;
  virtual bool Visible() const = 0;

  std::function<void()> onClick;
};

}  // namespace brisklet::platform
