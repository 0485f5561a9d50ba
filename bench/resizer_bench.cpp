// One Resize of a window of 60 controls beside the baseline of writing the same new geometry
// straight into the same 60 controls, so the figures read as the resizer's cost over the writes
// it has to make anyway. Each iteration toggles the window between two sizes, so every write
// carries a new value.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form_spec.h"
#include "resizer/resizer.h"
#include "support/fake_form.h"

namespace {

using brisklet::fakes::FakeForm;
using brisklet::platform::Control;
using brisklet::platform::Rect;

constexpr int kControls = 60;
constexpr double kWidth = 9000;
constexpr double kHeight = 7200;

// Three columns of twenty controls, named as a designed window's would be.
void addControls(FakeForm& form, std::vector<Rect>& designed) {
  for (int i = 0; i < kControls; ++i) {
    const Rect rect{120.0 + 2960 * (i % 3), 120.0 + 350 * (i / 3), 2800, 285};
    form.addControl("txtField" + std::to_string(i), rect);
    designed.push_back(rect);
  }
}

void PlainGeometryWrites(benchmark::State& state) {
  FakeForm form("PopupGenerator", kWidth, kHeight);
  std::vector<Rect> designed;
  addControls(form, designed);
  const std::vector<Control*> controls = form.Controls();
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    const double down = larger ? 1.25 : 1.0;
    const double across = larger ? 1.5 : 1.0;
    for (int i = 0; i < kControls; ++i) {
      controls[i]->setHeight(down * designed[i].height);
      controls[i]->setWidth(across * designed[i].width);
      controls[i]->setTop(down * designed[i].top);
      controls[i]->setLeft(across * designed[i].left);
    }
    benchmark::ClobberMemory();
  }
}

void OneResize(benchmark::State& state) {
  FakeForm form("PopupGenerator", kWidth, kHeight);
  std::vector<Rect> designed;
  addControls(form, designed);
  brisklet::resizer::Resizer resizer;
  resizer.Resize(&form);
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    form.setHeight(larger ? 1.25 * kHeight : kHeight);
    form.setWidth(larger ? 1.5 * kWidth : kWidth);
    benchmark::DoNotOptimize(resizer.Resize(&form));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(PlainGeometryWrites)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(OneResize)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
