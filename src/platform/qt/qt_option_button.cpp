/*
 * Presents a QRadioButton as an option button. Its toggled signal fires for clicks and for writes
 * from code alike, so setValue does not call onClick itself, and losing the selection runs
 * nothing.
 */
#include "platform/qt/qt_option_button.h"

#include "platform/qt/caption_spacing_style.h"

namespace brisklet::platform::qt {

QtOptionButton::QtOptionButton(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QRadioButton(QString::fromStdString(design.text), parent),
                    scale) {
  button().setStyle(CaptionSpacingStyle::instance());
  button().setChecked(design.value == 1);
  QObject::connect(&button(), &QRadioButton::toggled, [this](bool selected) {
    if (selected && onClick) {
      onClick();
    }
  });
}

QRadioButton& QtOptionButton::button() const { return static_cast<QRadioButton&>(widget()); }

std::string QtOptionButton::Caption() const { return button().text().toStdString(); }

bool QtOptionButton::Value() const { return button().isChecked(); }

void QtOptionButton::setValue(bool selected) {
  if (selected == Value()) {
    return;
  }
  // An exclusive button refuses to be cleared directly; clearing it leaves none selected.
  button().setAutoExclusive(selected);
  button().setChecked(selected);
  // Exclusive again in both cases, so selecting this button or a sibling under the same parent
  // clears the others.
  button().setAutoExclusive(true);
}

}  // namespace brisklet::platform::qt
