#include "platform/qt/controls/detail/control_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "platform/qt/controls/detail/system_colours.h"

namespace brisklet::platform::qt {
namespace {

constexpr int kCaptionSpacing = 3;

// The least contrast of a control's outline against what surrounds it (the usual guideline
// for the parts of a control that show what it is). A circle's smoothed edge spreads over two
// pixels, each paler than the pen, so its pen stands out further.
constexpr double kLeastOutlineContrast = 3.0;
constexpr double kLeastCircleContrast = 4.5;

// The shade the desktop style gives an outline (a darker window colour, or the highlight for
// the focused control), as far from the window colour as it needs to be to stand out.
QColor outlineFor(const QStyleOption& option, double least) {
  const QColor window = option.palette.color(QPalette::Window);
  const bool focused = option.state & QStyle::State_HasFocus;
  const QColor shade = focused ? option.palette.color(QPalette::Highlight) : window.darker(140);
  return standingOut(shade, window, least);
}

// The outline is drawn over the desktop style's own, on the same pixels: the box's outermost
// ring for a check box, a text box frame or a focus frame, the circle's for an option button.
void drawOutline(QStyle::PrimitiveElement element, const QStyleOption& option, QPainter& painter) {
  const bool circle = element == QStyle::PE_IndicatorRadioButton;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, circle);
  painter.setBrush(Qt::NoBrush);
  QPen pen(outlineFor(option, circle ? kLeastCircleContrast : kLeastOutlineContrast), 1);
  pen.setCosmetic(true);
  painter.setPen(pen);
  const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  if (circle) {
    painter.drawEllipse(box);
  } else {
    painter.drawRect(box);
  }
  painter.restore();
}

bool outlined(QStyle::PrimitiveElement element, const QWidget* widget) {
  switch (element) {
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_FrameFocusRect:
      return true;
    case QStyle::PE_Frame:
      // The frame of a multi-line box; other frames (group frames, menus) keep the style's.
      return widget != nullptr && widget->inherits("QPlainTextEdit");
    default:
      return false;
  }
}

}  // namespace

ControlStyle::ControlStyle() : QProxyStyle(QApplication::style()->name()) {}

ControlStyle* ControlStyle::instance() {
  // Left to the end of the process: a widget may outlive any owner we could give the style.
  static auto* const style = new ControlStyle;
  return style;
}

int ControlStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) {
    return kCaptionSpacing;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (option != nullptr && painter != nullptr && outlined(element, widget)) {
    drawOutline(element, *option, *painter);
  }
}

void ControlStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ScrollBar && option != nullptr && painter != nullptr &&
      option->state & State_HasFocus) {
    drawOutline(PE_FrameFocusRect, *option, *painter);
  }
}

}  // namespace brisklet::platform::qt
