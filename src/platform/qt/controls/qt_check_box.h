/*
 * A check box over a QCheckBox with the values 0 and 1; a change runs onClick once, whether the
 * user or setValue makes it.
 */
#pragma once

#include <QCheckBox>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

class QtCheckBox : public WidgetControl<CheckBox> {
 public:
  QtCheckBox(const ControlDesign& design, QWidget* parent, TwipsScale scale);

  std::string Caption() const override;
  int Value() const override;
  void setValue(int value) override;

 private:
  QCheckBox& box() const;

  bool writing_ = false;  // setValue is changing the box
};

}  // namespace brisklet::platform::qt
