#include "platform/qt/controls/qt_option_button.h"

#include "platform/qt/controls/detail/control_style.h"

namespace brisklet::platform::qt {
namespace {

// Takes clicks on its whole designed rectangle, not only on its circle and caption as Qt's does.
class WholeAreaRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

QtOptionButton::QtOptionButton(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name,
                    new WholeAreaRadioButton(QString::fromStdString(design.text), parent), scale) {
  button().setStyle(ControlStyle::instance());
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
  button().setAutoExclusive(true);
}

}  // namespace brisklet::platform::qt
