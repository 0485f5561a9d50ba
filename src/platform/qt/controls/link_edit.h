#pragma once

#include <QLineEdit>
#include <functional>

namespace brisklet::platform::qt {

// The editor of a text box made to look like a link. It shows its text and takes no typing and
// no caret; keyboard users reach it with Tab and work it with Return, Enter, Space, Shift+F10 or
// the Menu key, which run the same callback a click runs (the click itself is the text box's).
// Assistive tools see a link with a press action that does the same.
class LinkEdit : public QLineEdit {
 public:
  explicit LinkEdit(QWidget* parent);

  // Runs what the keyboard and assistive tools ask for; set by the text box that owns it.
  std::function<void()> onActivated;
  void activate();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brisklet::platform::qt
