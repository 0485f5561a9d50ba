#include "platform/qt/controls/qt_scroll_bar.h"

#include "platform/platform_error.h"
#include "platform/qt/controls/detail/control_style.h"

namespace brisklet::platform::qt {

QtScrollBar::QtScrollBar(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new SpinnerBar(Qt::Horizontal, parent), scale) {
  bar().setRange(design.min, design.max);
  bar().setSingleStep(1);
  bar().setPageStep(1);
  // Qt's scroll bars start with inverted keyboard controls, under which Left and Down step up;
  // a spinner steps up with Right and Up, as its right arrow does.
  bar().setInvertedControls(false);
  // Qt's scroll bars take no focus; a spinner is a control of its own that keyboard users reach
  // with Tab, as they reach its text box, and step with the arrow keys.
  bar().setFocusPolicy(Qt::StrongFocus);
  bar().setStyle(ControlStyle::instance());
  bar().setValue(design.value);
  // valueChanged comes only on a real change, from the user and from setValue alike.
  QObject::connect(&bar(), &QScrollBar::valueChanged, [this] {
    if (onChange) {
      onChange();
    }
  });
}

QScrollBar& QtScrollBar::bar() const { return static_cast<QScrollBar&>(widget()); }

int QtScrollBar::Value() const { return bar().value(); }

void QtScrollBar::setValue(int value) {
  if (value < Min() || value > Max()) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  bar().setValue(value);
}

int QtScrollBar::Min() const { return bar().minimum(); }

int QtScrollBar::Max() const { return bar().maximum(); }

}  // namespace brisklet::platform::qt
