/*
 * A push button that takes its caption from the design and runs onClick when clicked, by mouse or
 * keyboard.
 */
#pragma once

#include <QPushButton>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

class QtCommandButton : public WidgetControl<CommandButton> {
 public:
  QtCommandButton(const ControlDesign& design, QWidget* parent, TwipsScale scale);

  std::string Caption() const override;
};

}  // namespace brisklet::platform::qt
