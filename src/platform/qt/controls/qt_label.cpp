#include "platform/qt/controls/qt_label.h"

#include <cmath>

#include "platform/platform_error.h"

namespace brisklet::platform::qt {

QtLabel::QtLabel(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QLabel(parent), scale) {
  // By default QLabel guesses whether a text is rich; as plain text, a caption holding tags shows
  // them literally.
  label().setTextFormat(Qt::PlainText);
  label().setWordWrap(true);
  label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label().setText(QString::fromStdString(design.text));
}

QLabel& QtLabel::label() const { return static_cast<QLabel&>(widget()); }

std::int32_t QtLabel::hWnd() const {
  throw PlatformError(kErrPropertyNotFound, "Object doesn't support this property or method");
}

std::string QtLabel::Caption() const { return label().text().toStdString(); }

void QtLabel::setCaption(const std::string& caption) {
  label().setText(QString::fromStdString(caption));
  // A label that assistive tools know by a name of its own (a line whose text changes, empty at
  // times) gives them its text as its description; the others' text is their name.
  if (!label().accessibleName().isEmpty()) {
    label().setAccessibleDescription(QString::fromStdString(caption));
  }
}

std::string QtLabel::FontName() const { return label().font().family().toStdString(); }

void QtLabel::setFontName(const std::string& name) {
  // Changing a copy of the current font keeps its size and style.
  QFont font = label().font();
  font.setFamily(QString::fromStdString(name));
  label().setFont(font);
}

double QtLabel::FontSize() const { return label().font().pointSizeF(); }

void QtLabel::setFontSize(double points) {
  // NaN would pass both comparisons, hence the isfinite test; 2048 itself is still accepted.
  if (!std::isfinite(points) || points <= 0 || points > 2048) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  QFont font = label().font();
  font.setPointSizeF(points);
  label().setFont(font);
}

}  // namespace brisklet::platform::qt
