#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/control.h"
#include "platform/qt/base/twips_scale.h"
#include "platform/qt/controls/widget_backed.h"

namespace brisklet::platform::qt {

// What every control with a widget shares: name, geometry in twips (kept as whole pixels, the
// way the windows expect a value to come back after a write), Tag, Enabled and the handle.
// Instantiated in widget_control.cpp for each control interface.
template <class Interface>
class WidgetControl : public Interface, public WidgetBacked {
 public:
  std::string Name() const override;

  double Left() const override;
  void setLeft(double twips) override;
  double Top() const override;
  void setTop(double twips) override;
  double Width() const override;
  void setWidth(double twips) override;
  double Height() const override;
  void setHeight(double twips) override;

  using Interface::setTag;
  std::string Tag() const override;
  void setTag(const std::string& tag) override;

  bool Enabled() const override;
  void setEnabled(bool enabled) override;
  std::int32_t hWnd() const override;

  QWidget& widget() const override;

 protected:
  WidgetControl(std::string name, QWidget* widget, TwipsScale scale);

 private:
  std::string name_;
  std::string tag_;
  QPointer<QWidget> widget_;
  TwipsScale scale_;
};

}  // namespace brisklet::platform::qt
