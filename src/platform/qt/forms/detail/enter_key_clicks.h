#pragma once

#include <QObject>

namespace brisklet::platform::qt {

// Lets Enter (and the keypad's Enter) press the focused button or box as Space does: outside a
// dialog Qt's buttons take only Space, and keyboard users expect both.
class EnterKeyClicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brisklet::platform::qt
