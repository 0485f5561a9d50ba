/*
 * Hands an untitled group box to the base class; design.text isn't used.
 */
#include "platform/qt/controls/qt_frame.h"

namespace brisklet::platform::qt {

QtFrame::QtFrame(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QGroupBox(parent), scale) {}

}  // namespace brisklet::platform::qt
