#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/tooltip_windows.h"

namespace brisklet::fakes {

// Records every tooltip-window call in order. Windows it makes get handles from nextHandle on,
// four apart; a destroyed handle stays dead. Client rectangles come from clientRects.
class FakeTooltipWindows : public platform::TooltipWindows {
 public:
  struct Create {
    std::uint32_t exStyle;
    std::string className;
    std::optional<std::string> windowName;
    std::uint32_t style;
    std::int32_t x, y, width, height;
    std::int32_t parent, menu, instance, param;
    std::int32_t result;
    friend bool operator==(const Create&, const Create&) = default;
  };
  struct SetPos {
    std::int32_t window, insertAfter, x, y, cx, cy;
    std::uint32_t flags;
    friend bool operator==(const SetPos&, const SetPos&) = default;
  };
  struct ClientRect {
    std::int32_t window;
    friend bool operator==(const ClientRect&, const ClientRect&) = default;
  };
  struct Message {
    std::int32_t window;
    std::uint32_t message;
    std::uint32_t wParam;
    platform::MessageParam lParam;
    friend bool operator==(const Message&, const Message&) = default;
  };
  struct Destroy {
    std::int32_t window;
    bool destroyed;  // false when the handle was 0, unknown or already destroyed
    friend bool operator==(const Destroy&, const Destroy&) = default;
  };
  using Call = std::variant<Create, SetPos, ClientRect, Message, Destroy>;

  std::int32_t CreateWindowEx(std::uint32_t exStyle, const std::string& className,
                              const std::optional<std::string>& windowName, std::uint32_t style,
                              std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t parent, std::int32_t menu,
                              std::int32_t instance, std::int32_t param) override;
  bool SetWindowPos(std::int32_t window, std::int32_t insertAfter, std::int32_t x, std::int32_t y,
                    std::int32_t cx, std::int32_t cy, std::uint32_t flags) override;
  platform::PixelRect GetClientRect(std::int32_t window) override;
  std::int32_t SendMessage(std::int32_t window, std::uint32_t message, std::uint32_t wParam,
                           const platform::MessageParam& lParam) override;
  bool DestroyWindow(std::int32_t window) override;

  // The messages sent to one window, in order.
  std::vector<Message> MessagesTo(std::int32_t window) const;
  // Every DestroyWindow call, in order.
  std::vector<Destroy> Destroys() const;
  bool IsLive(std::int32_t window) const;

  std::vector<Call> calls;
  std::map<std::int32_t, platform::PixelRect> clientRects;
  std::int32_t nextHandle = 0x5000;
  bool failCreate = false;  // CreateWindowEx gives 0

 private:
  std::set<std::int32_t> live_;
};

}  // namespace brisklet::fakes
