#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/form_design.h"
#include "platform/object.h"

namespace brisklet::platform {

// A top-level window built from its FormDesign. It starts unloaded; Load() (or the first Show())
// builds the controls afresh from the table and runs onLoad. Unload() runs onUnload and destroys
// the controls, so the next Show() starts as designed. Closing the window by its frame unloads it.
class Form : public Object {
 public:
  virtual const FormDesign& Design() const = 0;

  virtual bool IsLoaded() const = 0;
  virtual void Load() = 0;
  // Loads if needed and shows without blocking; an open window is brought to the front.
  virtual void Show() = 0;
  virtual void Unload() = 0;
  virtual bool IsVisible() const = 0;

  virtual std::string Caption() const = 0;
  // Outer size in twips, frame included.
  virtual double Height() const = 0;
  virtual void setHeight(double twips) = 0;
  virtual double Width() const = 0;
  virtual void setWidth(double twips) = 0;
  virtual std::int32_t hWnd() const = 0;
  virtual void SetFocus() = 0;

  // Every control in the designed order, frame contents included, then the menus and their
  // items. Throws PlatformError when the form is not loaded.
  virtual std::vector<Control*> Controls() = 0;

  // Lookup by name; a missing name or a different kind is a programming error (std::logic_error).
  virtual Control& control(std::string_view name) = 0;
  TextBox& textBox(std::string_view name);
  CheckBox& checkBox(std::string_view name);
  OptionButton& optionButton(std::string_view name);
  CommandButton& commandButton(std::string_view name);
  ScrollBar& scrollBar(std::string_view name);
  Label& label(std::string_view name);
  WebBrowserPane& webBrowser(std::string_view name);
  MenuItem& menuItem(std::string_view name);

  std::function<void()> onLoad;
  std::function<void()> onResize;             // every size change, the first showing included
  std::function<void(int& cancel)> onUnload;  // closing by the frame or Unload()
};

// True when the object is a form of the toolkit.
bool IsForm(const Object* object);

class FormFactory {
 public:
  virtual ~FormFactory() = default;
  virtual std::unique_ptr<Form> CreateForm(FormDesign design) = 0;
};

}  // namespace brisklet::platform
