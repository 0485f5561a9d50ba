#pragma once

#include <QScrollBar>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

// The widget of a spinner, a type of its own so that assistive tools get a spinner's interface.
class SpinnerBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;
};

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
