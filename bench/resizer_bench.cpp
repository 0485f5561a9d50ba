// One Resize of a window of 60 controls beside the baseline of writing the same new geometry
// straight into the same 60 controls, so the figures read as the resizer's cost over the writes
// it has to make anyway. The baseline is the same four property writes per control through the
// platform interface, with the values the resizer hands over: those are exactly the writes a
// Resize comes down to. Each iteration toggles the window between two sizes, so every write
// carries a new value.
//
// On the real Qt widgets the window itself is resized with the timer paused, in both cases: what
// is timed is the laying out that follows. A third figure shows the same new geometry as one
// QWidget::setGeometry per widget, for scale: the floor under any four-property layout.
// The in-memory form of the tests gives the resizer's own cost with next to nothing beneath it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/conversions.h"
#include "platform/form.h"
#include "platform/form_design.h"
#include "platform/qt/controls/widget_backed.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "resizer/resizer.h"
#include "support/fake_form.h"

namespace {

using brisklet::fakes::FakeForm;
using brisklet::platform::Control;
using brisklet::platform::ControlDesign;
using brisklet::platform::FormDesign;
using brisklet::platform::Kind;
using brisklet::platform::Rect;
using brisklet::platform::RoundToInt32;

constexpr int kControls = 60;
constexpr double kWidth = 9000;
constexpr double kHeight = 7200;
constexpr double kDown = 1.25;
constexpr double kAcross = 1.5;

// Three columns of twenty controls, named as a designed window's would be.
Rect designedRect(int i) { return {120.0 + 2960 * (i % 3), 120.0 + 350 * (i / 3), 2800, 285}; }

std::string designedName(int i) {
  static const char* const prefixes[] = {"txtField", "lblField", "chkField"};
  return prefixes[i % 3] + std::to_string(i);
}

// What the resizer hands to the four setters: the ratio as a 32-bit float times the recorded
// whole twips.
struct Placement {
  double height, width, top, left;
};

std::vector<Placement> placements(const std::vector<Control*>& controls, double across,
                                  double down) {
  const auto ratioAcross = static_cast<double>(static_cast<float>(across));
  const auto ratioDown = static_cast<double>(static_cast<float>(down));
  std::vector<Placement> all;
  for (const Control* c : controls) {
    all.push_back({ratioDown * RoundToInt32(c->Height()), ratioAcross * RoundToInt32(c->Width()),
                   ratioDown * RoundToInt32(c->Top()), ratioAcross * RoundToInt32(c->Left())});
  }
  return all;
}

void write(const std::vector<Control*>& controls, const std::vector<Placement>& values) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    controls[i]->setHeight(values[i].height);
    controls[i]->setWidth(values[i].width);
    controls[i]->setTop(values[i].top);
    controls[i]->setLeft(values[i].left);
  }
}

// --- The in-memory form --------------------------------------------------------------------

std::unique_ptr<FakeForm> fakeWindow() {
  auto form = std::make_unique<FakeForm>("PopupGenerator", kWidth, kHeight);
  for (int i = 0; i < kControls; ++i) form->addControl(designedName(i), designedRect(i));
  return form;
}

void FakePlainWrites(benchmark::State& state) {
  auto form = fakeWindow();
  const std::vector<Control*> controls = form->Controls();
  const std::vector<Placement> designed = placements(controls, 1, 1);
  const std::vector<Placement> larger = placements(controls, kAcross, kDown);
  bool large = false;
  for (auto _ : state) {
    large = !large;
    write(controls, large ? larger : designed);
    benchmark::ClobberMemory();
  }
}

void FakeOneResize(benchmark::State& state) {
  auto form = fakeWindow();
  brisklet::resizer::Resizer resizer;
  resizer.Resize(form.get());
  bool large = false;
  for (auto _ : state) {
    large = !large;
    form->setHeight(large ? kDown * kHeight : kHeight);
    form->setWidth(large ? kAcross * kWidth : kWidth);
    benchmark::DoNotOptimize(resizer.Resize(form.get()));
    benchmark::ClobberMemory();
  }
}

// --- The real Qt window --------------------------------------------------------------------

// Shown, as a window being dragged is. Nobody listens to its resizes: the benchmark lays it out.
std::unique_ptr<brisklet::platform::Form> qtWindow() {
  static brisklet::platform::qt::QtFormFactory factory;
  FormDesign design{.name = "PopupGenerator",
                    .caption = "Resize benchmark",
                    .clientWidth = kWidth,
                    .clientHeight = kHeight};
  static const Kind kinds[] = {Kind::TextBox, Kind::Label, Kind::CheckBox};
  for (int i = 0; i < kControls; ++i) {
    design.controls.push_back(ControlDesign{.name = designedName(i),
                                            .kind = kinds[i % 3],
                                            .rect = designedRect(i),
                                            .text = designedName(i)});
  }
  auto form = factory.CreateForm(std::move(design));
  form->Show();
  QApplication::processEvents();
  return form;
}

// The window's own size change, outside the timing.
void toggleWindow(benchmark::State& state, brisklet::platform::Form& form, double width,
                  double height, bool large) {
  state.PauseTiming();
  form.setHeight(large ? kDown * height : height);
  form.setWidth(large ? kAcross * width : width);
  QApplication::processEvents();
  state.ResumeTiming();
}

void QtPlainWrites(benchmark::State& state) {
  auto form = qtWindow();
  const double width = form->Width();
  const double height = form->Height();
  const std::vector<Control*> controls = form->Controls();
  const std::vector<Placement> designed = placements(controls, 1, 1);
  const std::vector<Placement> larger = placements(controls, kAcross, kDown);
  bool large = false;
  for (auto _ : state) {
    large = !large;
    toggleWindow(state, *form, width, height, large);
    write(controls, large ? larger : designed);
  }
}

void QtOneResize(benchmark::State& state) {
  auto form = qtWindow();
  const double width = form->Width();
  const double height = form->Height();
  brisklet::resizer::Resizer resizer;
  resizer.Resize(form.get());
  bool large = false;
  for (auto _ : state) {
    large = !large;
    toggleWindow(state, *form, width, height, large);
    benchmark::DoNotOptimize(resizer.Resize(form.get()));
  }
}

void QtSetGeometry(benchmark::State& state) {
  auto form = qtWindow();
  const double width = form->Width();
  const double height = form->Height();
  std::vector<QWidget*> widgets;
  std::vector<QRect> designed;
  std::vector<QRect> larger;
  for (Control* c : form->Controls()) {
    QWidget& w = dynamic_cast<brisklet::platform::qt::WidgetBacked&>(*c).widget();
    widgets.push_back(&w);
    designed.push_back(w.geometry());
    const QRect g = w.geometry();
    larger.emplace_back(std::lround(g.x() * kAcross), std::lround(g.y() * kDown),
                        std::lround(g.width() * kAcross), std::lround(g.height() * kDown));
  }
  bool large = false;
  for (auto _ : state) {
    large = !large;
    toggleWindow(state, *form, width, height, large);
    const std::vector<QRect>& target = large ? larger : designed;
    for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->setGeometry(target[i]);
  }
}

BENCHMARK(FakePlainWrites)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(FakeOneResize)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(QtPlainWrites)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(QtOneResize)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(QtSetGeometry)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

// The Qt figures need an application; without a display they run on the offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
