#pragma once

#include <QScrollBar>

#include "platform/form_design.h"
#include "platform/qt/widget_control.h"

namespace brisklet::platform::qt {

// A small horizontal scroll bar used as a spinner: arrows step by one.
class QtScrollBar : public WidgetControl<ScrollBar> {
 public:
  QtScrollBar(const ControlDesign& design, QWidget* parent, TwipsScale scale);

  int Value() const override;
  void setValue(int value) override;
  int Min() const override;
  int Max() const override;

 private:
  QScrollBar& bar() const;
};

}  // namespace brisklet::platform::qt
