// Reading a hint's tooltip handle back from a control's Tag, with any bytes in the Tag: the
// handle is the number the Tag starts with, rounded half to even, and no handle (0) for a number
// beyond 32 bits; and a handle the hints wrote into a Tag reads back as itself.
//
// Input: four bytes for the first tooltip handle the fake hands out, then the Tag.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_support.h"
#include "number_rules.h"
#include "support/fake_app_services.h"
#include "support/fake_form.h"
#include "support/fake_tooltip_windows.h"
#include "windows/hints/hints.h"

namespace brisklet::fuzz {
namespace {

std::int32_t expectedHandle(std::string_view tag) {
  const double whole = std::nearbyint(LeadingValue(tag));
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return 0;
  return static_cast<std::int32_t>(whole);
}

struct Window {
  fakes::FakeForm form{"frmPopupGenerator", 9000, 7000};
  fakes::FakeControl& box = form.addControl("txtFunctionname", {120, 480, 1335, 285});
  fakes::FakeTooltipWindows tooltips;
  fakes::FakeAppServices app;
  windows::hints::Hints hints{form, tooltips, app};
};

void checkTagReadBack(std::string_view tag) {
  Window window;
  window.box.setTag(std::string(tag));
  window.hints.SetHints(false);
  const auto destroys = window.tooltips.Destroys();
  Require(destroys.size() == 1, "switching hints off destroys one tooltip per control");
  Require(destroys[0].window == expectedHandle(tag), "the Tag's leading number is the handle");
}

void checkRoundTrip(std::int32_t firstHandle) {
  Window window;
  window.tooltips.nextHandle = firstHandle;
  window.hints.SetHints(true);
  std::int32_t created = 0;
  for (const auto& call : window.tooltips.calls) {
    if (const auto* create = std::get_if<fakes::FakeTooltipWindows::Create>(&call)) {
      created = create->result;
    }
  }
  Require(window.box.Tag() == std::to_string(created), "the Tag holds the tooltip's handle");
  window.hints.SetHints(false);
  const auto destroys = window.tooltips.Destroys();
  Require(destroys.size() == 1 && destroys[0].window == created && destroys[0].destroyed,
          "switching off destroys the tooltip the Tag names");
}

}  // namespace
}  // namespace brisklet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisklet::fuzz;
  std::uint32_t bits = 0;
  if (size >= sizeof bits) {
    std::memcpy(&bits, data, sizeof bits);
    // Window handles are positive; the fake counts on four more after the first.
    checkRoundTrip(static_cast<std::int32_t>(1 + bits % 0x7FFFFFF0u));
  }
  const std::size_t skip = size >= sizeof bits ? sizeof bits : 0;
  checkTagReadBack(std::string_view(reinterpret_cast<const char*>(data) + skip, size - skip));
  return 0;
}
