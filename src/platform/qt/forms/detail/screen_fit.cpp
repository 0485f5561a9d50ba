/*
 * Works out a form's opening client size, one axis at a time from its controls' spans, and the
 * lower limit for resizing it.
 */
#include "platform/qt/forms/detail/screen_fit.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace brisklet::platform::qt {
namespace {

struct Span {
  double start;
  double length;
};

// The extent one axis needs: the designed one, or more for the spans that reach past it.
double extentFor(const std::vector<Span>& spans, double designed) {
  double margin = std::numeric_limits<double>::infinity();
  for (const Span& span : spans) {
    if (span.start > 0) margin = std::min(margin, span.start);
  }
  double extent = designed;
  for (const Span& span : spans) {
    const double end = span.start + span.length;
    // With 100 designed and spans 10+40 and 30+80, the margin is 10 and the second ends at 110, so
    // the extent is 120. An infinite margin is never added, as any start above 0 makes it finite.
    if (end >= designed) {
      extent = std::max(extent, end + (span.start > 0 ? margin : 0));
    }
  }
  return extent;
}

}  // namespace

ClientTwips clientFor(const FormDesign& design) {
  std::vector<Span> across;
  std::vector<Span> down;
  for (const ControlDesign& control : design.controls) {
    if (!control.container.empty()) continue;
    across.push_back({control.rect.left, control.rect.width});
    down.push_back({control.rect.top, control.rect.height});
  }
  return {extentFor(across, design.clientWidth), extentFor(down, design.clientHeight)};
}

QSize smallestClient(const QSize& designed, const QSize& room) {
  // Expanding comes last, so even a zero or negative room yields at least 1 by 1.
  return designed.boundedTo(room).expandedTo(QSize(1, 1));
}

}  // namespace brisklet::platform::qt
