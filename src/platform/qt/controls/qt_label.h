#pragma once

#include <QLabel>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

// A caption shown as plain text, wrapped at the label's width. Has no window of its own.
class QtLabel : public WidgetControl<Label> {
 public:
  QtLabel(const ControlDesign& design, QWidget* parent, TwipsScale scale);

  std::int32_t hWnd() const override;
  std::string Caption() const override;
  void setCaption(const std::string& caption) override;
  std::string FontName() const override;
  void setFontName(const std::string& name) override;
  double FontSize() const override;
  void setFontSize(double points) override;

 private:
  QLabel& label() const;
};

}  // namespace brisklet::platform::qt
