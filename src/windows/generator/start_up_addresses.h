#pragma once

#include <string_view>

namespace brisklet::windows::generator {

// A page kept up for connectivity checks: it answers at once with an empty body.
inline constexpr std::string_view kProbeAddress = "https://www.gstatic.com/generate_204";

// The phone-book entry start-up dials when the probe page cannot be reached.
inline constexpr std::string_view kDialEntryName = "My Connection";

}  // namespace brisklet::windows::generator
