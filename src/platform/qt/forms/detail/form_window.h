#pragma once

#include <QWidget>
#include <functional>

namespace brisklet::platform::qt {

class FrameWatch;

// The top-level widget of a form: reports every change of its outer size once it is on the
// screen, and asks the form whether a close by the frame may go ahead (the form's unload runs
// there), except while the program is ending.
//
// The first report comes when the window is first on the screen, framed by the window manager
// if there is one (onArrived runs right after it); until then the outer size is the client's
// alone, and a report would make the form's layout start from a size the window never has.
class FormWindow : public QWidget {
 public:
  FormWindow(std::function<void()> onResized, std::function<bool()> onCloseRequested,
             std::function<void()> onArrived);

  bool isOnScreen() const;
  // Frame size minus client size, once known; zero before.
  QSize frameExtra() const;
  // The form was unloaded and built a new window, or will: this one, hidden until it is deleted,
  // reports nothing more and refuses a close, so an old window never acts on the form.
  void retire();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Reports the outer size if it differs from the one reported last, or in any case.
  void reportSize(bool always);

  std::function<void()> onResized_;
  std::function<bool()> onCloseRequested_;
  FrameWatch* frame_;
  QSize reported_;
  bool retired_ = false;
};

}  // namespace brisklet::platform::qt
