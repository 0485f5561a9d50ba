#pragma once

class QWidget;

namespace brisklet::platform::qt {

// A control drawn by a widget of its own; menu items are not.
class WidgetBacked {
 public:
  // Throws PlatformError(kErrObjectGone) once the control's form was unloaded.
  virtual QWidget& widget() const = 0;

 protected:
  ~WidgetBacked() = default;
};

}  // namespace brisklet::platform::qt
