#pragma once

#include <QtCore/qnamespace.h>

#include <map>
#include <memory>

#include "engine/engine_harness.h"

class QWebEngineView;

namespace brisklet::engine {

// An InputDriver with real input: every page the harness makes is shown in a QWebEngineView
// of its own (800 x 600, or a popup's geometry as the engine asked for it, on whatever platform
// the application runs, offscreen included), and a click is a mouse press and release sent to
// the view's render widget, the way a user's click arrives. The page sees a trusted click with a
// user gesture. Needs a QApplication.
//
// A view is shown once its page starts loading an address other than about:blank:
// Qt WebEngine 6.4 crashes in its browser process when a shown page's first, empty document is
// replaced by what a javascript: address gave (a popup sent to "javascript:'<b>hi</b>'"), or
// when such a page is shown afterwards. A popup that never leaves about:blank stays unshown,
// sized as asked; it takes no clicks, which come only on a page of the harness's own.
class ViewInputDriver : public InputDriver {
 public:
  ViewInputDriver();
  ~ViewInputDriver() override;

  void attach(QWebEnginePage& page) override;
  void detach(QWebEnginePage& page) override;
  void click(QWebEnginePage& page, Point point, const std::string& selector) override;
  bool isRealInput() const override;
  void placeWindow(QWebEnginePage& page, const Rect& geometry) override;

  // The button and the modifier keys of the clicks that follow (default: the left button, no
  // key).
  void setClickButton(Qt::MouseButton button) { button_ = button; }
  void setClickModifiers(Qt::KeyboardModifiers modifiers) { modifiers_ = modifiers; }
  // Where the views of pages attached from now on are placed on the screen (their top-left
  // corner, in pixels of the virtual desktop); default: wherever the platform puts them.
  void setViewPosition(int x, int y);

 private:
  std::map<QWebEnginePage*, std::unique_ptr<QWebEngineView>> views_;
  Qt::MouseButton button_ = Qt::LeftButton;
  Qt::KeyboardModifiers modifiers_;
  bool placed_ = false;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace brisklet::engine
