#include "windows/hints/hints.h"

#include <algorithm>

#include "platform/conversions.h"
#include "platform/platform_error.h"

namespace brisklet::windows::hints {

using platform::AppServices;
using platform::Control;
using platform::CW_USEDEFAULT;
using platform::Form;
using platform::HWND_TOPMOST;
using platform::LeadingNumber;
using platform::PlatformError;
using platform::RGB;
using platform::RoundToInt32;
using platform::SWP_NOACTIVATE;
using platform::SWP_NOMOVE;
using platform::SWP_NOSIZE;
using platform::ToolInfo;
using platform::TOOLTIPS_CLASS;
using platform::TooltipWindows;
using platform::TTF_CENTERTIP;
using platform::TTF_SUBCLASS;
using platform::TTM_ADDTOOLA;
using platform::TTM_SETMAXTIPWIDTH;
using platform::TTM_SETTIPBKCOLOR;
using platform::TTM_SETTIPTEXTCOLOR;
using platform::TTM_UPDATETIPTEXTA;
using platform::TTS_BALLOON;
using platform::TTS_NOPREFIX;
using platform::WS_EX_TOPMOST;
using platform::WS_POPUP;

namespace {

constexpr std::uint32_t kTipBackColor = RGB(215, 211, 187);
constexpr std::uint32_t kTipTextColor = RGB(0, 0, 150);

// Wide enough that no line of the window's hints wraps (the longest has 73 characters); the lines
// break only at their CR LF pairs.
constexpr std::int32_t kMaxTipWidth = 800;

// The tooltip handle a Tag holds: the number it starts with, nearest 32-bit integer. A number
// no window handle can be (out of the 32-bit range) counts as no handle, so one odd Tag does not
// stop the other tooltips from being destroyed.
std::int32_t TipHandleIn(const std::string& tag) {
  try {
    return RoundToInt32(LeadingNumber(tag));
  } catch (const PlatformError&) {
    return 0;
  }
}

}  // namespace

std::string HintText(const platform::FormDesign& design, std::string_view name) {
  const auto row =
      std::find_if(design.controls.begin(), design.controls.end(),
                   [&](const platform::ControlDesign& control) { return control.name == name; });
  return row == design.controls.end() ? std::string() : row->hint;
}

Hints::Hints(Form& window, TooltipWindows& tooltips, AppServices& app)
    : window_(window), tooltips_(tooltips), app_(app) {}

void Hints::chkHints_Click() { SetHints(window_.checkBox("chkHints").Value() != 0); }

void Hints::SetHints(bool on) {
  for (Control* control : window_.Controls()) {
    if (!HasWindowHandle(*control)) {
      continue;
    }
    if (on) {
      control->setTag(CreateHintTip(*control));
    } else {
      DestroyHintTip(TipHandleIn(control->Tag()));
    }
  }
}

bool Hints::HasWindowHandle(Control& control) {
  try {
    return control.hWnd() > 0;
  } catch (const PlatformError&) {
    return false;  // labels and menu items have no window of their own
  }
}

std::int32_t Hints::CreateHintTip(Control& control) {
  const std::string text = HintText(window_.Design(), control.Name());

  const std::int32_t hwndTip = tooltips_.CreateWindowEx(
      WS_EX_TOPMOST, TOOLTIPS_CLASS, std::nullopt, WS_POPUP | TTS_NOPREFIX | TTS_BALLOON,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_.hWnd(), 0,
      app_.InstanceHandle(), 0);
  tooltips_.SetWindowPos(hwndTip, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  ToolInfo ti;
  ti.rect = tooltips_.GetClientRect(control.hWnd());
  ti.cbSize = 44;
  ti.uFlags = TTF_SUBCLASS | TTF_CENTERTIP;
  ti.hwnd = control.hWnd();
  ti.uId = 0;
  ti.hinst = 0;
  ti.lpszText = text;
  ti.lParam = 0;

  tooltips_.SendMessage(hwndTip, TTM_ADDTOOLA, 0, ti);
  tooltips_.SendMessage(hwndTip, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  ti.lpszText = text;
  tooltips_.SendMessage(hwndTip, TTM_UPDATETIPTEXTA, 0, ti);
  tooltips_.SendMessage(hwndTip, TTM_SETTIPBKCOLOR, kTipBackColor, 0);
  tooltips_.SendMessage(hwndTip, TTM_SETTIPTEXTCOLOR, kTipTextColor, 0);
  tooltips_.SendMessage(hwndTip, TTM_UPDATETIPTEXTA, 0, ti);
  return hwndTip;
}

void Hints::DestroyHintTip(std::int32_t handle) { tooltips_.DestroyWindow(handle); }

}  // namespace brisklet::windows::hints
