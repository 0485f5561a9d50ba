#pragma once

#include "cli/closer_choice.h"
#include "generator/modern_profile.h"

namespace brisklet::cli {

// The closer kinds of the command line in the generator's terms.
generator::ModernCloser ModernCloserFor(CloserKind kind);

}  // namespace brisklet::cli
