#pragma once

#include <QGroupBox>

#include "platform/form_spec.h"
#include "platform/qt/widget_control.h"

namespace brisklet::platform::qt {

// A plain group frame without caption; the controls it contains are its child widgets.
class QtFrame : public WidgetControl<Frame> {
 public:
  QtFrame(const ControlSpec& spec, QWidget* parent, TwipsScale scale);
};

}  // namespace brisklet::platform::qt
