#pragma once

#include <cstdint>

namespace brisklet::platform {

// Colour values that name a system colour (&H800000nn, nn its index): a control keeps the
// number and the toolkit draws it in the desktop theme's colour for that role.
inline constexpr std::uint32_t kSystemColourFlag = 0x80000000;
inline constexpr std::uint32_t kMenuColour = 0x80000004;
inline constexpr std::uint32_t kWindowBackgroundColour = 0x80000005;
inline constexpr std::uint32_t kHighlightTextColour = 0x8000000E;
inline constexpr std::uint32_t kButtonFaceColour = 0x8000000F;

}  // namespace brisklet::platform
