#include "platform/qt/controls/qt_check_box.h"

#include <utility>

#include "platform/platform_error.h"
#include "platform/qt/controls/detail/control_style.h"

namespace brisklet::platform::qt {
namespace {

// Takes clicks on its whole designed rectangle, not only on its box and caption as Qt's does.
class WholeAreaCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

QtCheckBox::QtCheckBox(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new WholeAreaCheckBox(QString::fromStdString(design.text), parent),
                    scale) {
  if (design.alignRight) {
    box().setLayoutDirection(Qt::RightToLeft);
  }
  box().setStyle(ControlStyle::instance());
  box().setChecked(design.value == 1);
  // Every change that does not come from setValue is the user's: a click, Space, or an
  // assistive tool's Toggle (which changes the box without a click). setValue runs onClick
  // itself, so one change runs it once.
  QObject::connect(&box(), &QCheckBox::toggled, [this] {
    if (!writing_ && onClick) {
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
  if (value == Value()) {
    return;
  }
  const bool wasWriting = std::exchange(writing_, true);
  box().setChecked(value == 1);
  writing_ = wasWriting;
  if (onClick) {
    onClick();
  }
}

}  // namespace brisklet::platform::qt
