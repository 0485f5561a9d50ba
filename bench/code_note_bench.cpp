// What the note on the code adds to Generate: the call at its end, which hands the settings to a
// new brisklet-gen for the background check (QProcess start and the write to its pipe), beside
// the same call with no brisklet-gen to start (the runner then only queues its "not found"),
// in the generator window's real form, offscreen. Each sample is one call; between samples the
// check is cancelled and its processes are left to end, so that none weighs on the next.
//
//   QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 build/bench/bench_code_note
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <memory>

#include "generator/gen_settings.h"
#include "platform/form.h"
#include "platform/qt/desktop/qt_check_runner.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "windows/generator/code_note.h"
#include "windows/generator/popup_generator_design.h"

namespace {

using brisklet::platform::qt::QtCheckRunner;
using brisklet::windows::generator::CodeNote;

void settle(qint64 ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void noteCheck(benchmark::State& state, const QString& program) {
  brisklet::platform::qt::QtFormFactory forms;
  const std::unique_ptr<brisklet::platform::Form> form =
      forms.CreateForm(brisklet::windows::generator::PopupGeneratorDesign());
  form->Load();
  CodeNote note(std::make_unique<QtCheckRunner>(program), *form);
  const brisklet::generator::GenSettings settings;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    note.Check(settings);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    settle(200);
    note.Clear();
    settle(1500);
  }
}

void BM_NoteCheckStarted(benchmark::State& state) {
  noteCheck(state, QStringLiteral(BRISKLET_GEN));
}

void BM_NoteWithoutBriskletGen(benchmark::State& state) { noteCheck(state, QString()); }

void configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(15)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_NoteWithoutBriskletGen)->Apply(configure);
BENCHMARK(BM_NoteCheckStarted)->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
