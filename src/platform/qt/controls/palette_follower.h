#pragma once

#include <QObject>
#include <functional>

namespace brisklet::platform::qt {

// Runs a callback on the watched widget whenever the desktop's palette changes (a new theme, a
// switch to dark), so colours taken from the palette once can be taken again.
class PaletteFollower : public QObject {
 public:
  PaletteFollower(QObject* watched, std::function<void()> onChange);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onChange_;
  bool following_ = false;
};

}  // namespace brisklet::platform::qt
