#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace brisklet::platform {

// The window styles, flags and messages of the common-controls tooltip window, under their
// system names so that code using them reads like the window calls it makes.
inline constexpr char TOOLTIPS_CLASS[] = "tooltips_class32";

inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t TTS_NOPREFIX = 0x02;
inline constexpr std::uint32_t TTS_BALLOON = 0x40;
inline constexpr std::int32_t CW_USEDEFAULT = INT32_MIN;  // 0x80000000

inline constexpr std::int32_t HWND_TOPMOST = -1;
inline constexpr std::uint32_t SWP_NOSIZE = 0x0001;
inline constexpr std::uint32_t SWP_NOMOVE = 0x0002;
inline constexpr std::uint32_t SWP_NOACTIVATE = 0x0010;

inline constexpr std::uint32_t TTF_IDISHWND = 0x01;
inline constexpr std::uint32_t TTF_CENTERTIP = 0x02;
inline constexpr std::uint32_t TTF_SUBCLASS = 0x10;

inline constexpr std::uint32_t TTM_ADDTOOLA = 0x0404;
inline constexpr std::uint32_t TTM_UPDATETIPTEXTA = 0x040C;
inline constexpr std::uint32_t TTM_SETTIPBKCOLOR = 0x0413;
inline constexpr std::uint32_t TTM_SETTIPTEXTCOLOR = 0x0414;
inline constexpr std::uint32_t TTM_SETMAXTIPWIDTH = 0x0418;

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue.
constexpr std::uint32_t RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
         (static_cast<std::uint32_t>(blue) << 16);
}

// A rectangle in pixels; right and bottom lie just outside it.
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The tool record of the add and update messages in its 44-byte form: eleven 32-bit fields,
// the text as an 8-bit string.
struct ToolInfo {
  std::uint32_t cbSize = 44;
  std::uint32_t uFlags = 0;
  std::int32_t hwnd = 0;  // the window the tool lies in
  std::uint32_t uId = 0;  // the tool within that window (a window handle with TTF_IDISHWND)
  PixelRect rect;         // the tool's area in hwnd's client coordinates
  std::int32_t hinst = 0;
  std::string lpszText;
  std::int32_t lParam = 0;

  friend bool operator==(const ToolInfo&, const ToolInfo&) = default;
};

// A message's lParam: a number, or a tool record for the add and update messages.
using MessageParam = std::variant<std::int32_t, ToolInfo>;

// Tooltip windows of their own, made and driven by handle as through the window calls. A handle
// of 0, or of a window already destroyed, fails quietly: false, 0 or an empty rectangle.
class TooltipWindows {
 public:
  virtual ~TooltipWindows() = default;

  // Makes a window of class TOOLTIPS_CLASS owned by parent (0 for none); another class gives 0.
  // The tip places and sizes itself whenever it shows, so x, y, width and height serve only
  // the call's form.
  virtual std::int32_t CreateWindowEx(std::uint32_t exStyle, const std::string& className,
                                      const std::optional<std::string>& windowName,
                                      std::uint32_t style, std::int32_t x, std::int32_t y,
                                      std::int32_t width, std::int32_t height, std::int32_t parent,
                                      std::int32_t menu, std::int32_t instance,
                                      std::int32_t param) = 0;
  virtual bool SetWindowPos(std::int32_t window, std::int32_t insertAfter, std::int32_t x,
                            std::int32_t y, std::int32_t cx, std::int32_t cy,
                            std::uint32_t flags) = 0;
  // Left and top 0, right and bottom the client width and height in pixels.
  virtual PixelRect GetClientRect(std::int32_t window) = 0;
  virtual std::int32_t SendMessage(std::int32_t window, std::uint32_t message, std::uint32_t wParam,
                                   const MessageParam& lParam) = 0;
  // Only windows made by CreateWindowEx are destroyed here.
  virtual bool DestroyWindow(std::int32_t window) = 0;
};

}  // namespace brisklet::platform
