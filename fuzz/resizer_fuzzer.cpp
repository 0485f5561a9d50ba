// The resizer on an in-memory window with random controls and random sizes: no rounding carries
// from one size to the next (any path to a size gives what going there at once gives), and a
// return to the recorded size puts every control back where it was recorded.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "resizer/resizer.h"
#include "support/fake_form.h"

namespace brisklet::fuzz {
namespace {

struct Size {
  double width, height;
};

// Geometry in quarter twips, so halves occur and the recorded (rounded) values differ.
double quarterTwips(FuzzedDataProvider& in, std::int32_t low, std::int32_t high) {
  return in.ConsumeIntegralInRange<std::int32_t>(low * 4, high * 4) / 4.0;
}

Size consumeSize(FuzzedDataProvider& in) {
  return {quarterTwips(in, -100, 400000), quarterTwips(in, -100, 400000)};
}

class ResizedWindow {
 public:
  explicit ResizedWindow(const std::vector<platform::Rect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
      controls_.push_back(&form_.addControl("ctl" + std::to_string(i), rects[i]));
    }
    form_.addMenuItem("mnuFile", "File");
    form_.onResize = [this] { Require(resizer_.Resize(&form_), "a window always resizes"); };
  }

  void resizeTo(Size size) { form_.resizeTo(size.width, size.height); }
  const std::vector<fakes::FakeControl*>& controls() const { return controls_; }

 private:
  fakes::FakeForm form_{"frmFuzz", 0, 0};
  std::vector<fakes::FakeControl*> controls_;
  resizer::Resizer resizer_;
};

bool sameGeometry(const platform::Rect& a, const platform::Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void checkResizes(FuzzedDataProvider& in) {
  std::vector<platform::Rect> rects(in.ConsumeIntegralInRange<std::size_t>(0, 12));
  for (platform::Rect& rect : rects) {
    rect = {quarterTwips(in, -50000, 200000), quarterTwips(in, -50000, 200000),
            quarterTwips(in, -1000, 200000), quarterTwips(in, -1000, 200000)};
  }
  const Size recorded = consumeSize(in);
  std::vector<Size> path(in.ConsumeIntegralInRange<std::size_t>(0, 8));
  for (Size& size : path) size = consumeSize(in);
  const Size last = consumeSize(in);

  ResizedWindow travelled(rects);
  ResizedWindow direct(rects);
  travelled.resizeTo(recorded);
  direct.resizeTo(recorded);
  for (const Size& size : path) travelled.resizeTo(size);
  travelled.resizeTo(last);
  direct.resizeTo(last);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    Require(sameGeometry(travelled.controls()[i]->rect(), direct.controls()[i]->rect()),
            "the way to a size does not change where the controls go");
  }

  travelled.resizeTo(recorded);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const platform::Rect& was = rects[i];
    const platform::Rect rounded{std::nearbyint(was.left), std::nearbyint(was.top),
                                 std::nearbyint(was.width), std::nearbyint(was.height)};
    Require(sameGeometry(travelled.controls()[i]->rect(), rounded),
            "the recorded size puts every control back at its recorded geometry");
  }
}

}  // namespace
}  // namespace brisklet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  brisklet::fuzz::checkResizes(in);
  return 0;
}
