/*
 * Presents a QCheckBox as a control whose value is 0 or 1. onClick is reached by two separate
 * paths: a user's click through Qt's clicked signal, which setChecked does not emit, and a
 * setValue that changes the state.
 */
#include "platform/qt/qt_check_box.h"

#include "platform/platform_error.h"
#include "platform/qt/caption_spacing_style.h"

namespace brisklet::platform::qt {

QtCheckBox::QtCheckBox(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QCheckBox(QString::fromStdString(design.text), parent),
                    scale) {
  if (design.alignRight) {
    box().setLayoutDirection(Qt::RightToLeft);
  }
  box().setStyle(CaptionSpacingStyle::instance());
  box().setChecked(design.value == 1);
  // Only a user's click: writes from code run onClick themselves, so one change runs it once.
  QObject::connect(&box(), &QCheckBox::clicked, [this] {
    if (onClick) {
      onClick();
    }
  });
}

QCheckBox& QtCheckBox::box() const { return static_cast<QCheckBox&>(widget()); }

std::string QtCheckBox::Caption() const { return box().text().toStdString(); }

int QtCheckBox::Value() const { return box().isChecked() ? 1 : 0; }

void QtCheckBox::setValue(int value) {
  if (value != 0 && value != 1) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  // Writing the present value runs nothing, so a handler that writes the same value back does not
  // call itself again.
  if (value == Value()) {
    return;
  }
  box().setChecked(value == 1);
  if (onClick) {
    onClick();
  }
}

}  // namespace brisklet::platform::qt
