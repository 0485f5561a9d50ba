/*
 * Builds a named frame control around a new, untitled QGroupBox.
 */
#include "platform/qt/qt_frame.h"

namespace brisklet::platform::qt {

QtFrame::QtFrame(const ControlSpec& spec, QWidget* parent, TwipsScale scale)
    : WidgetControl(spec.name, new QGroupBox(parent), scale) {}

}  // namespace brisklet::platform::qt
