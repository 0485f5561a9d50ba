/*
 * Implements the properties that the widget-based controls share by translating between twips and
 * the pixels of a Qt widget. Geometry isn't stored here: getters read the widget and setters
 * change it, through widget(), which throws once the widget is destroyed. Name and Tag are held as
 * members and stay readable after that.
 */
#include "platform/qt/controls/widget_control.h"

#include <utility>

#include "platform/platform_error.h"
#include "platform/qt/base/window_handles.h"

namespace brisklet::platform::qt {
namespace {

// Only sizes pass through here; Left and Top accept negative values, which place a control partly
// or wholly outside its parent.
int sizeInPixels(double twips, double twipsPerPixel) {
  if (twips < 0) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  return twipsToPixels(twips, twipsPerPixel);
}

}  // namespace

template <class Interface>
WidgetControl<Interface>::WidgetControl(std::string name, QWidget* widget, TwipsScale scale)
    : name_(std::move(name)), widget_(widget), scale_(scale) {
  // The widget must not be null, as it is used at once.
  widget->setObjectName(QString::fromStdString(name_));
}

template <class Interface>
std::string WidgetControl<Interface>::Name() const {
  return name_;
}

template <class Interface>
QWidget& WidgetControl<Interface>::widget() const {
  // The QPointer turns null by itself when Qt deletes the widget, for instance along with its
  // parent.
  if (widget_.isNull()) {
    throw PlatformError(kErrObjectGone, "The control's window is gone");
  }
  return *widget_;
}

template <class Interface>
double WidgetControl<Interface>::Left() const {
  // At 15 twips per pixel, an x of 7 reads as 105; a Left set to 100 comes back as a multiple of
  // 15.
  return widget().x() * scale_.x;
}

template <class Interface>
void WidgetControl<Interface>::setLeft(double twips) {
  // Moving needs both coordinates, so the other one is passed on in pixels, free of any
  // conversion.
  widget().move(twipsToPixels(twips, scale_.x), widget().y());
}

template <class Interface>
double WidgetControl<Interface>::Top() const {
  return widget().y() * scale_.y;
}

template <class Interface>
void WidgetControl<Interface>::setTop(double twips) {
  widget().move(widget().x(), twipsToPixels(twips, scale_.y));
}

template <class Interface>
double WidgetControl<Interface>::Width() const {
  return widget().width() * scale_.x;
}

template <class Interface>
void WidgetControl<Interface>::setWidth(double twips) {
  // Qt holds the new size within the widget's minimum and maximum, so Width may read back
  // differently.
  widget().resize(sizeInPixels(twips, scale_.x), widget().height());
}

template <class Interface>
double WidgetControl<Interface>::Height() const {
  return widget().height() * scale_.y;
}

template <class Interface>
void WidgetControl<Interface>::setHeight(double twips) {
  widget().resize(widget().width(), sizeInPixels(twips, scale_.y));
}

template <class Interface>
std::string WidgetControl<Interface>::Tag() const {
  return tag_;
}

template <class Interface>
void WidgetControl<Interface>::setTag(const std::string& tag) {
  tag_ = tag;
}

template <class Interface>
bool WidgetControl<Interface>::Enabled() const {
  // The control's own setting, not whether a disabled frame around it greys it out.
  return !widget().testAttribute(Qt::WA_ForceDisabled);
}

template <class Interface>
void WidgetControl<Interface>::setEnabled(bool enabled) {
  // Qt records an explicit disable in the attribute that Enabled reads. Enabling a control inside
  // a disabled frame clears it, yet the control stays grey until the frame is enabled.
  widget().setEnabled(enabled);
}

template <class Interface>
std::int32_t WidgetControl<Interface>::hWnd() const {
  return handleFor(&widget());
}

// The template's bodies are visible only in this file, so a control interface without a line here
// fails to link.
template class WidgetControl<TextBox>;
template class WidgetControl<CheckBox>;
template class WidgetControl<OptionButton>;
template class WidgetControl<CommandButton>;
template class WidgetControl<ScrollBar>;
template class WidgetControl<Label>;
template class WidgetControl<Frame>;
template class WidgetControl<WebBrowserPane>;

}  // namespace brisklet::platform::qt
