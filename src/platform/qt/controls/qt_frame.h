#pragma once

#include <QGroupBox>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

// A plain group frame without caption; the controls it contains are its child widgets.
class QtFrame : public WidgetControl<Frame> {
 public:
  QtFrame(const ControlDesign& design, QWidget* parent, TwipsScale scale);
};

}  // namespace brisklet::platform::qt
