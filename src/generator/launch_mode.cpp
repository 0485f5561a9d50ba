/*
 * Holds the fixed table of launch modes and finds a row by its mode; callers get views into static
 * storage, which stay valid for the whole run.
 */
#include "generator/launch_mode.h"

#include <array>
#include <stdexcept>

namespace brisklet::generator {

namespace {

constexpr std::array<LaunchModeItem, 4> kLaunchModeItems{{
    {LaunchMode::StandardLink, "Standard Link", "Current Method : LINK"},
    {LaunchMode::ButtonClick, "Button Click", "Current Method : BUTTON"},
    {LaunchMode::OnLoad, "On Load", "Current Method : ON LOAD"},
    {LaunchMode::OnUnload, "On UnLoad", "Current Method : UNLOAD"},
}};

}  // namespace

std::span<const LaunchModeItem> LaunchModeItems() { return kLaunchModeItems; }

// Compares Mode instead of indexing by the enum value, so the table's order is free to differ from
// the enum's.
const LaunchModeItem& LaunchModeItemFor(LaunchMode mode) {
  for (const LaunchModeItem& item : kLaunchModeItems) {
    if (item.Mode == mode) return item;
  }
  throw std::invalid_argument("LaunchModeItemFor: not a LaunchMode value");
}

}  // namespace brisklet::generator
