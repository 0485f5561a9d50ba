#pragma once

#include <span>
#include <string_view>

namespace brisklet::generator {

// The four ways a page can start the generated popup function.
enum class LaunchMode { StandardLink, ButtonClick, OnLoad, OnUnload };

// One item of the hidden "Launch Mode" menu (the window knows which of its menu items it is).
struct LaunchModeItem {
  LaunchMode Mode;
  std::string_view Caption;      // menu caption, e.g. "Standard Link"
  std::string_view MethodLabel;  // lblCurrentmethod caption, e.g. "Current Method : LINK"
};

// The menu items in menu order; this order also decides which mark wins when several are set.
std::span<const LaunchModeItem> LaunchModeItems();

const LaunchModeItem& LaunchModeItemFor(LaunchMode mode);

}  // namespace brisklet::generator
