#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "platform/tooltip_windows.h"

namespace brisklet::platform::qt {

// One tooltip window with one tool: after the hover delay on the tool it shows the tool's text,
// a line for each CR LF-separated piece and no other wrapping, in its own colours; a press or
// leaving the tool hides it, and so does the tool or its window moving or changing size. An empty
// text never shows.
class BalloonTip : public QWidget {
 public:
  enum class Shape { Balloon, Rectangle };

  BalloonTip(QWidget* owner, Shape shape);
  ~BalloonTip() override;

  // False when the tip has a tool already or the tool's window is unknown.
  bool AddTool(const ToolInfo& tool);
  // Sets the text of the tool the record names (its hwnd and uId); another tool is ignored.
  void UpdateTipText(const ToolInfo& tool);
  // Gives the previous width (-1 before the first). Lines never wrap, so the width is kept
  // only to answer the next call.
  std::int32_t SetMaxTipWidth(std::int32_t width);
  void SetTipBkColor(std::uint32_t colorref);
  void SetTipTextColor(std::uint32_t colorref);

  Shape shape() const { return shape_; }
  QStringList lines() const { return lines_; }
  QColor backColor() const { return back_; }
  QColor textColor() const { return text_; }
  // Shows the tip at its tool now, as the hover delay does when it runs out.
  void PopUp();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QRect ToolOnScreen() const;
  QSize TextSize() const;
  QPainterPath Outline(qreal inset) const;
  void HoverDelayOver();
  // Assistive tools read the hint as the tool's description.
  void describeTool();
  void Dismiss();

  Shape shape_;
  QPointer<QWidget> tool_;
  std::optional<ToolInfo> record_;
  QStringList lines_;
  QColor back_;
  QColor text_;
  std::int32_t maxWidth_ = -1;
  QTimer wakeUp_;
  bool tailOnTop_ = true;
  int tailX_ = 0;
};

}  // namespace brisklet::platform::qt
