/*
 * Translates the command line's closer kinds one to one into the generator's. A value outside the
 * enumerators gives Link here, whereas CloserSnippet throws for it.
 */
#include "cli/modern_output.h"

namespace brisklet::cli {

namespace gen = brisklet::generator;

gen::ModernCloser ModernCloserFor(CloserKind kind) {
  switch (kind) {
    case CloserKind::Link:
      return gen::ModernCloser::Link;
    case CloserKind::Image:
      return gen::ModernCloser::Image;
    case CloserKind::Button:
      return gen::ModernCloser::Button;
    case CloserKind::Page:
      return gen::ModernCloser::Page;
    case CloserKind::Timer:
      return gen::ModernCloser::Timer;
  }
  return gen::ModernCloser::Link;
}

}  // namespace brisklet::cli
