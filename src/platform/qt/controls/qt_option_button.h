#pragma once

#include <QRadioButton>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

// Option buttons with the same container exclude one another. Becoming selected, by the user or
// by code, runs onClick once.
class QtOptionButton : public WidgetControl<OptionButton> {
 public:
  QtOptionButton(const ControlDesign& design, QWidget* parent, TwipsScale scale);

  std::string Caption() const override;
  bool Value() const override;
  void setValue(bool selected) override;

 private:
  QRadioButton& button() const;
};

}  // namespace brisklet::platform::qt
