#pragma once

#include <QObject>
#include <functional>

namespace brisklet::platform::qt {

// Runs a callback when the left mouse button is released over the watched widget while it is
// enabled: the moment the windows' controls report a click.
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject* watched, std::function<void()> onClick);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace brisklet::platform::qt
