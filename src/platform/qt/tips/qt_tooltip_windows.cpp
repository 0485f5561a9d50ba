/*
 * Carries out window-style calls on BalloonTip widgets. CreateWindowEx makes a tip and returns the
 * handle that the other calls turn back into a widget; SendMessage then sorts the messages to the
 * tip's methods. Tips with an owner are left to Qt's parent and child ownership, while the others
 * are kept in unowned_ for the destructor to delete.
 */
#include "platform/qt/tips/qt_tooltip_windows.h"

#include <QGuiApplication>
#include <QString>

#include "platform/qt/base/window_handles.h"

namespace brisklet::platform::qt {
namespace {

constexpr std::int32_t kHwndNoTopmost = -2;

// A cast of null gives null, so an unknown handle and the handle of some other widget both come
// out as no tip.
BalloonTip* TipFor(std::int32_t handle) { return dynamic_cast<BalloonTip*>(widgetFor(handle)); }

const ToolInfo* RecordIn(const MessageParam& lParam) { return std::get_if<ToolInfo>(&lParam); }

}  // namespace

QtTooltipWindows::QtTooltipWindows(BalloonTip::Shape balloons) : balloons_(balloons) {}

QtTooltipWindows::~QtTooltipWindows() {
  for (const QPointer<BalloonTip>& tip : unowned_) {
    // An entry whose tip is already gone reads as null, and deleting null does nothing.
    delete tip.data();
  }
}

BalloonTip::Shape QtTooltipWindows::DesktopShape() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))
             ? BalloonTip::Shape::Balloon
             : BalloonTip::Shape::Rectangle;
}

std::int32_t QtTooltipWindows::CreateWindowEx(std::uint32_t exStyle, const std::string& className,
                                              const std::optional<std::string>&,
                                              std::uint32_t style, std::int32_t, std::int32_t,
                                              std::int32_t, std::int32_t, std::int32_t parent,
                                              std::int32_t, std::int32_t, std::int32_t) {
  // Window class names compare without regard to case.
  if (QString::fromStdString(className).compare(QLatin1String(TOOLTIPS_CLASS),
                                                Qt::CaseInsensitive) != 0) {
    return 0;
  }
  QWidget* owner = widgetFor(parent);
  // Parent 0 asks for a tip without an owner; any other number that matches no widget makes the
  // call fail.
  if (parent != 0 && owner == nullptr) {
    return 0;
  }
  // TTS_BALLOON is only a request: where balloons_ is Rectangle, the tip is a rectangle even with
  // the style set.
  const auto shape = (style & TTS_BALLOON) ? balloons_ : BalloonTip::Shape::Rectangle;
  auto* tip = new BalloonTip(owner, shape);
  tip->setWindowFlag(Qt::WindowStaysOnTopHint, (exStyle & WS_EX_TOPMOST) != 0);
  if (owner == nullptr) {
    unowned_.append(tip);
  }
  return handleFor(tip);
}

bool QtTooltipWindows::SetWindowPos(std::int32_t window, std::int32_t insertAfter, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t, std::uint32_t) {
  BalloonTip* tip = TipFor(window);
  if (tip == nullptr) {
    return false;
  }
  // Any other insertAfter leaves the stacking alone and still counts as success. The position and
  // size arguments are ignored, since PopUp works out both.
  if (insertAfter == HWND_TOPMOST || insertAfter == kHwndNoTopmost) {
    // Read before the flag changes, because afterwards the tip would count as hidden and not be
    // shown again.
    const bool wasVisible = tip->isVisible();
    tip->setWindowFlag(Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
    if (wasVisible) {
      tip->PopUp();  // changing a window flag hides the window
    }
  }
  return true;
}

PixelRect QtTooltipWindows::GetClientRect(std::int32_t window) {
  // Any known widget is accepted here, not just a tip. A tip gets its size in PopUp, so before the
  // first showing the result does not reflect its text.
  const QWidget* widget = widgetFor(window);
  if (widget == nullptr) {
    return {};
  }
  return PixelRect{0, 0, widget->width(), widget->height()};
}

std::int32_t QtTooltipWindows::SendMessage(std::int32_t window, std::uint32_t message,
                                           std::uint32_t wParam, const MessageParam& lParam) {
  BalloonTip* tip = TipFor(window);
  if (tip == nullptr) {
    return 0;
  }
  const ToolInfo* record = RecordIn(lParam);
  switch (message) {
    case TTM_ADDTOOLA:
      return record != nullptr && tip->AddTool(*record) ? 1 : 0;
    case TTM_UPDATETIPTEXTA:
      if (record != nullptr) {
        tip->UpdateTipText(*record);
      }
      return 0;
    case TTM_SETMAXTIPWIDTH:
      // The record is ruled out first because std::get throws when the variant holds the other
      // type.
      return record == nullptr ? tip->SetMaxTipWidth(std::get<std::int32_t>(lParam)) : 0;
    case TTM_SETTIPBKCOLOR:
      // Both colour messages carry their value in wParam; lParam is not looked at.
      tip->SetTipBkColor(wParam);
      return 0;
    case TTM_SETTIPTEXTCOLOR:
      tip->SetTipTextColor(wParam);
      return 0;
    default:
      return 0;
  }
}

bool QtTooltipWindows::DestroyWindow(std::int32_t window) {
  BalloonTip* tip = TipFor(window);
  if (tip == nullptr) {
    return false;
  }
  // Taken off the list while the pointer is still valid; after the delete the entry would read as
  // null and no longer match. For a tip with an owner this finds nothing.
  unowned_.removeAll(tip);
  delete tip;
  return true;
}

}  // namespace brisklet::platform::qt
