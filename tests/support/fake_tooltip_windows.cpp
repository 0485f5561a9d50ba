/*
 * Appends a record of each window call to one list and keeps the set of live handles beside it.
 * CreateWindowEx adds to that set and DestroyWindow takes away; SetWindowPos and SendMessage only
 * consult it for their results, so calls on dead windows are recorded too. MessagesTo and Destroys
 * filter the list afterwards and keep its order.
 */
#include "support/fake_tooltip_windows.h"

namespace brisklet::fakes {

std::int32_t FakeTooltipWindows::CreateWindowEx(std::uint32_t exStyle, const std::string& className,
                                                const std::optional<std::string>& windowName,
                                                std::uint32_t style, std::int32_t x, std::int32_t y,
                                                std::int32_t width, std::int32_t height,
                                                std::int32_t parent, std::int32_t menu,
                                                std::int32_t instance, std::int32_t param) {
  // A failed creation is recorded as well, with result 0, and uses up no handle.
  std::int32_t handle = 0;
  if (!failCreate) {
    handle = nextHandle;
    // Moves on for good: after 0x5000 comes 0x5004, even if the first window has been destroyed by
    // then.
    nextHandle += 4;
    live_.insert(handle);
  }
  calls.push_back(Create{exStyle, className, windowName, style, x, y, width, height, parent, menu,
                         instance, param, handle});
  return handle;
}

bool FakeTooltipWindows::SetWindowPos(std::int32_t window, std::int32_t insertAfter, std::int32_t x,
                                      std::int32_t y, std::int32_t cx, std::int32_t cy,
                                      std::uint32_t flags) {
  calls.push_back(SetPos{window, insertAfter, x, y, cx, cy, flags});
  return IsLive(window);
}

platform::PixelRect FakeTooltipWindows::GetClientRect(std::int32_t window) {
  calls.push_back(ClientRect{window});
  const auto found = clientRects.find(window);
  // A window without an entry gets a value-initialized rectangle instead of an error, and whether
  // it is live plays no part.
  return found == clientRects.end() ? platform::PixelRect{} : found->second;
}

std::int32_t FakeTooltipWindows::SendMessage(std::int32_t window, std::uint32_t message,
                                             std::uint32_t wParam,
                                             const platform::MessageParam& lParam) {
  calls.push_back(Message{window, message, wParam, lParam});
  return IsLive(window) ? 1 : 0;
}

bool FakeTooltipWindows::DestroyWindow(std::int32_t window) {
  // Runs before the record is made because the record holds the outcome. erase returns the number
  // removed, so a second destroy of one handle gives false.
  const bool destroyed = live_.erase(window) == 1;
  calls.push_back(Destroy{window, destroyed});
  return destroyed;
}

std::vector<FakeTooltipWindows::Message> FakeTooltipWindows::MessagesTo(std::int32_t window) const {
  std::vector<Message> messages;
  for (const Call& call : calls) {
    if (const auto* message = std::get_if<Message>(&call); message && message->window == window) {
      messages.push_back(*message);
    }
  }
  return messages;
}

std::vector<FakeTooltipWindows::Destroy> FakeTooltipWindows::Destroys() const {
  std::vector<Destroy> destroys;
  for (const Call& call : calls) {
    if (const auto* destroy = std::get_if<Destroy>(&call)) {
      destroys.push_back(*destroy);
    }
  }
  return destroys;
}

bool FakeTooltipWindows::IsLive(std::int32_t window) const { return live_.contains(window); }

}  // namespace brisklet::fakes
