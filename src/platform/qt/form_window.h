#pragma once

#include <QWidget>
#include <functional>

namespace brisklet::platform::qt {

// The top-level widget of a form: reports every resize, and asks the form whether a close by
// the frame may go ahead (the form's unload runs there), except while the program is ending.
class FormWindow : public QWidget {
 public:
  FormWindow(std::function<void()> onResized, std::function<bool()> onCloseRequested);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> onResized_;
  std::function<bool()> onCloseRequested_;
};

}  // namespace brisklet::platform::qt
