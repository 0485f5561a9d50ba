/*
 * Passes the button's clicks on to onClick, which is looked up at each click, so a handler set
 * after construction is run too.
 */
#include "platform/qt/controls/qt_command_button.h"

namespace brisklet::platform::qt {

QtCommandButton::QtCommandButton(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QPushButton(QString::fromStdString(design.text), parent),
                    scale) {
  QObject::connect(static_cast<QPushButton*>(&widget()), &QPushButton::clicked, [this] {
    if (onClick) {
      onClick();
    }
  });
}

std::string QtCommandButton::Caption() const {
  // The cast relies on the QPushButton made in the constructor.
  return static_cast<QPushButton&>(widget()).text().toStdString();
}

}  // namespace brisklet::platform::qt
