#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace brisklet::platform::qt {

// Where a pop-up menu opens: at the mouse pointer, as a click on a control opens it; or, while
// a control worked from the keyboard or by an assistive tool runs its handler, just below that
// control, where the user's attention is.
class PopupPlacement {
 public:
  // Menus opened while it lives open below the widget.
  class Below {
   public:
    explicit Below(QWidget* widget);
    ~Below();
    Below(const Below&) = delete;
    Below& operator=(const Below&) = delete;

   private:
    QPointer<QWidget> previous_;
  };

  // The screen point, in device-independent pixels, at which the next menu opens.
  static QPoint point();
};

}  // namespace brisklet::platform::qt
