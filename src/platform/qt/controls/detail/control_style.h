#pragma once

#include <QProxyStyle>

namespace brisklet::platform::qt {

// The desktop's style as the windows' controls need it:
// - the gap between a check or option box and its caption that the windows were laid out for:
//   3 pixels after the box, where Qt's styles leave 6. With Qt's gap a caption that just fits
//   its designed width ("Dependent") loses its last pixels;
// - check and option boxes, text box frames and focus frames whose outline stands out from the
//   window by at least 3:1, light theme or dark. The desktop style draws them in a shade of the
//   window colour, about 1.2:1 under a dark theme, so a box cannot be told from its surroundings;
// - a focus frame around a spinner (a scroll bar that takes the focus), which Qt's scroll bars,
//   never focused, do not draw.
class ControlStyle : public QProxyStyle {
 public:
  // One instance for the whole program; widgets do not own their style.
  static ControlStyle* instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  ControlStyle();
};

}  // namespace brisklet::platform::qt
