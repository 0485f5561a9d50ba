/*
 * Shows a short text in a small frameless window beside one registered tool, as a plain rectangle
 * or a balloon with a tail. A tool is registered first; then either a direct call pops the tip up,
 * or the pointer entering the tool starts a timer whose end does. Layout picks the position and
 * the tail's side, and the mask and the painting both draw from that same state. An event filter,
 * on the tool and, while the tip shows, on the whole application, takes the tip down again.
 */
#include "platform/qt/tips/balloon_tip.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "platform/qt/base/window_handles.h"

namespace brisklet::platform::qt {
namespace {

constexpr int kMargin = 8;
constexpr int kRadius = 8;
constexpr int kTailHeight = 12;
constexpr int kTailWidth = 16;
constexpr int kBorder = 1;

// The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor FromColorRef(std::uint32_t colorref) {
  return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

}  // namespace

BalloonTip::BalloonTip(QWidget* owner, Shape shape)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput),
      shape_(shape),
      back_(QToolTip::palette().color(QPalette::ToolTipBase)),
      text_(QToolTip::palette().color(QPalette::ToolTipText)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (shape_ == Shape::Balloon) {
    // A compositor shows the corners through; without one the window mask cuts them away.
    setAttribute(Qt::WA_TranslucentBackground);
  }
  // TextSize and paintEvent both measure with this font, so the box fits what is drawn.
  setFont(QToolTip::font());
  wakeUp_.setSingleShot(true);
  QObject::connect(&wakeUp_, &QTimer::timeout, this, [this] { HoverDelayOver(); });
}

BalloonTip::~BalloonTip() {
  // The base destructor no longer reaches this class's hideEvent, so a tip destroyed while showing
  // takes its filter off here.
  qApp->removeEventFilter(this);
  if (tool_) {
    tool_->removeEventFilter(this);
    tool_->setAccessibleDescription(QString());
  }
}

void BalloonTip::describeTool() { tool_->setAccessibleDescription(lines_.join(QLatin1Char('\n'))); }

// One tip serves one tool: a second call returns false and leaves the first registration as it
// was.
bool BalloonTip::AddTool(const ToolInfo& tool) {
  if (record_) {
    return false;
  }
  // With TTF_IDISHWND the tool is the widget whose handle is in uId; otherwise it is an area of
  // the widget hwnd.
  QWidget* window =
      widgetFor((tool.uFlags & TTF_IDISHWND) ? static_cast<std::int32_t>(tool.uId) : tool.hwnd);
  if (window == nullptr || tool.cbSize < 44) {
    return false;
  }
  record_ = tool;
  tool_ = window;
  lines_ = QString::fromStdString(tool.lpszText).split(QStringLiteral("\r\n"));
  describeTool();
  // Without TTF_SUBCLASS the tool's mouse events would have to be relayed; nothing relays them.
  if (tool.uFlags & TTF_SUBCLASS) {
    tool_->installEventFilter(this);
  }
  return true;
}

// Replaces only the text; the flags and the rectangle stay as registered. A showing tip is laid
// out again because its size follows the text.
void BalloonTip::UpdateTipText(const ToolInfo& tool) {
  if (!record_ || tool.hwnd != record_->hwnd || tool.uId != record_->uId) {
    return;
  }
  record_->lpszText = tool.lpszText;
  lines_ = QString::fromStdString(tool.lpszText).split(QStringLiteral("\r\n"));
  describeTool();
  if (record_->lpszText.empty()) {
    Dismiss();
  } else if (isVisible()) {
    PopUp();
  }
}

std::int32_t BalloonTip::SetMaxTipWidth(std::int32_t width) {
  return std::exchange(maxWidth_, width);
}

void BalloonTip::SetTipBkColor(std::uint32_t colorref) {
  back_ = FromColorRef(colorref);
  update();
}

void BalloonTip::SetTipTextColor(std::uint32_t colorref) {
  text_ = FromColorRef(colorref);
  update();
}

QRect BalloonTip::ToolOnScreen() const {
  const PixelRect& r = record_->rect;
  if (record_->uFlags & TTF_IDISHWND) {
    return QRect(tool_->mapToGlobal(QPoint(0, 0)), tool_->size());
  }
  // right and bottom are exclusive: left 10 and right 110 make a width of 100.
  return QRect(tool_->mapToGlobal(QPoint(r.left, r.top)),
               QSize(r.right - r.left, r.bottom - r.top));
}

QSize BalloonTip::TextSize() const {
  const QFontMetrics metrics(font());
  int width = 0;
  for (const QString& line : lines_) {
    width = std::max(width, metrics.horizontalAdvance(line));
  }
  return QSize(width, metrics.lineSpacing() * static_cast<int>(lines_.size()));
}

void BalloonTip::PopUp() {
  if (!record_ || record_->lpszText.empty() || !tool_ || !tool_->isVisible()) {
    return;
  }
  const QRect tool = ToolOnScreen();
  // QRect::bottom() is the last row inside the tool, so one more is the first row below it.
  const QPoint anchor = (record_->uFlags & TTF_CENTERTIP)
                            ? QPoint(tool.center().x(), tool.bottom() + 1)
                            : QCursor::pos() + QPoint(0, 16);
  const int tail = shape_ == Shape::Balloon ? kTailHeight : 0;
  const QSize size = TextSize() + QSize(2 * kMargin, 2 * kMargin + tail);

  const QScreen* screen = tool_->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
  QPoint topLeft(anchor.x() - size.width() / 2, anchor.y());
  // The tip goes below the anchor if it fits. With the area ending at row 1079, a tip 60 high fits
  // at y 1000 (1060 <= 1080) but not at 1030, and then sits above the tool with its tail down.
  tailOnTop_ = topLeft.y() + size.height() <= area.bottom() + 1;
  if (!tailOnTop_) {
    topLeft.setY(tool.top() - size.height());
  }
  // The inner max keeps the upper bound from falling below the lower one when the tip is wider
  // than the area; the left edge then wins.
  topLeft.setX(
      std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
  // The tail keeps pointing at the anchor after the box was shifted. Anchor 1900, width 200 and an
  // area ending at 1919 move the left edge from 1800 to 1720, so the tail sits at 180, within the
  // 16 to 184 that clears the rounded corners.
  tailX_ = std::clamp(anchor.x() - topLeft.x(), kRadius + kTailWidth / 2,
                      size.width() - kRadius - kTailWidth / 2);

  // Must come before Outline, which reads the widget's current size.
  setGeometry(QRect(topLeft, size));
  if (shape_ == Shape::Balloon) {
    // Drawn the way paintEvent draws the outline, so the mask keeps every border pixel.
    QBitmap shape(size);
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(Outline(0));
    painter.end();
    setMask(shape);
  }
  show();
  raise();
  update();
}

QPainterPath BalloonTip::Outline(qreal inset) const {
  QPainterPath path;
  if (shape_ == Shape::Rectangle) {
    path.addRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    return path;
  }
  QRectF body(0, 0, width(), height() - kTailHeight);
  if (tailOnTop_) {
    body.moveTop(kTailHeight);
  }
  path.addRoundedRect(body.adjusted(inset, inset, -inset, -inset), kRadius - inset,
                      kRadius - inset);
  // The tail starts one pixel inside the body so that the two shapes overlap and unite. For height
  // 60 with the tail on top, the base is at 13 and the tip at 0; with inset 1 they are at 14 and
  // 2.
  const qreal base = tailOnTop_ ? body.top() + inset + 1 : body.bottom() - inset - 1;
  const qreal tip = tailOnTop_ ? inset * 2 : height() - inset * 2;
  QPainterPath tail;
  tail.moveTo(tailX_ - kTailWidth / 2.0 + inset, base);
  tail.lineTo(tailX_, tip);
  tail.lineTo(tailX_ + kTailWidth / 2.0 - inset, base);
  tail.closeSubpath();
  return path.united(tail);
}

void BalloonTip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  // The border is what remains of a full outline in the text colour once the inset one is filled
  // over it.
  painter.setBrush(text_);
  painter.drawPath(Outline(0));
  painter.setBrush(back_);
  painter.drawPath(Outline(kBorder));

  painter.setPen(text_);
  const QFontMetrics metrics(font());
  const int top = kMargin + (shape_ == Shape::Balloon && tailOnTop_ ? kTailHeight : 0);
  for (int i = 0; i < lines_.size(); ++i) {
    // drawText takes the baseline, hence the ascent added to each line's top.
    painter.drawText(QPoint(kMargin, top + i * metrics.lineSpacing() + metrics.ascent()),
                     lines_[i]);
  }
}

void BalloonTip::showEvent(QShowEvent* event) {
  // Any press in the program takes the tip away, also one on a child of the tool.
  qApp->installEventFilter(this);
  QWidget::showEvent(event);
}

void BalloonTip::hideEvent(QHideEvent* event) {
  // Only the application-wide filter goes; the one on the tool stays, so the next hover is still
  // noticed.
  qApp->removeEventFilter(this);
  QWidget::hideEvent(event);
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      if (watched == tool_ && record_ && !record_->lpszText.empty()) {
        wakeUp_.start(tool_->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, tool_));
      }
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      if (watched == tool_) {
        Dismiss();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      // The tip points at the place the tool had: maximising or moving the window, or the
      // resizer moving the tool, leaves it pointing at nothing.
      if (tool_ && (watched == tool_ || watched == tool_->window())) {
        Dismiss();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      Dismiss();
      break;
    default:
      break;
  }
  // Events are only observed; each goes on to its receiver.
  return false;
}

void BalloonTip::HoverDelayOver() {
  // The pointer may have entered the widget outside the tool's rectangle, so its place is checked
  // when the delay ends.
  if (tool_ && ToolOnScreen().contains(QCursor::pos())) {
    PopUp();
  }
}

void BalloonTip::Dismiss() {
  // Stopping the timer also cancels a tip still waiting to appear, as when the tool is pressed
  // during the delay.
  wakeUp_.stop();
  hide();
}

}  // namespace brisklet::platform::qt
