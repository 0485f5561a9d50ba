#pragma once

#include <QProxyStyle>

namespace brisklet::platform::qt {

// The desktop's style with the gap between a check or option box and its caption that the
// windows were laid out for: 3 pixels after the box, where Qt's styles leave 6. With Qt's gap a
// caption that just fits its designed width ("Dependent") loses its last pixels.
class CaptionSpacingStyle : public QProxyStyle {
 public:
  // One instance for the whole program; widgets do not own their style.
  static CaptionSpacingStyle* instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;

 private:
  CaptionSpacingStyle();
};

}  // namespace brisklet::platform::qt
