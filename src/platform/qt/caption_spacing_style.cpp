#include "platform/qt/caption_spacing_style.h"

#include <QApplication>

namespace brisklet::platform::qt {
namespace {

constexpr int kCaptionSpacing = 3;

}  // namespace

CaptionSpacingStyle::CaptionSpacingStyle() : QProxyStyle(QApplication::style()->name()) {}

CaptionSpacingStyle* CaptionSpacingStyle::instance() {
  // Left to the end of the process: a widget may outlive any owner we could give the style.
  static auto* const style = new CaptionSpacingStyle;
  return style;
}

int CaptionSpacingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                     const QWidget* widget) const {
  if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) {
    return kCaptionSpacing;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace brisklet::platform::qt
