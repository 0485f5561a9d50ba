#pragma once

#include <QList>
#include <QPointer>

#include "platform/qt/tips/balloon_tip.h"
#include "platform/tooltip_windows.h"

namespace brisklet::platform::qt {

// Tooltip windows as BalloonTip widgets, addressed by the layer's window handles. A tip with an
// owner goes with its owner; the others go with this service.
class QtTooltipWindows : public TooltipWindows {
 public:
  explicit QtTooltipWindows(BalloonTip::Shape balloons = DesktopShape());
  ~QtTooltipWindows() override;
  QtTooltipWindows(const QtTooltipWindows&) = delete;
  QtTooltipWindows& operator=(const QtTooltipWindows&) = delete;

  // Balloon where the desktop can shape a window (X11 through its shape extension, Wayland
  // through its compositor); a rectangle elsewhere.
  static BalloonTip::Shape DesktopShape();

  std::int32_t CreateWindowEx(std::uint32_t exStyle, const std::string& className,
                              const std::optional<std::string>& windowName, std::uint32_t style,
                              std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t parent, std::int32_t menu,
                              std::int32_t instance, std::int32_t param) override;
  bool SetWindowPos(std::int32_t window, std::int32_t insertAfter, std::int32_t x, std::int32_t y,
                    std::int32_t cx, std::int32_t cy, std::uint32_t flags) override;
  PixelRect GetClientRect(std::int32_t window) override;
  std::int32_t SendMessage(std::int32_t window, std::uint32_t message, std::uint32_t wParam,
                           const MessageParam& lParam) override;
  bool DestroyWindow(std::int32_t window) override;

 private:
  BalloonTip::Shape balloons_;
  QList<QPointer<BalloonTip>> unowned_;
};

}  // namespace brisklet::platform::qt
