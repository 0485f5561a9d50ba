// A long paste into every text box of both windows: how long until the window answers, and what
// it costs in memory.
//
// Each text box of the generator window and the closers window (the real windows, their
// handlers wired, every service but the widgets a recording fake) is emptied, given the focus
// and sent Ctrl+V with 10 MiB of base64 on the clipboard (one word without a place to wrap:
// what a data: address is). "paste" is the time until the key and the next turn of the event
// loop are done, "next_key_ms" the time the next key (End) then takes: together what a user
// waits for before the window answers again. "peak_MiB" is the highest resident memory during
// the paste above the figure just before it; "kept_MiB" what stays once the box is emptied
// again. The baseline of the same run is the same box given an ordinary paste of 100
// characters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <memory>
#include <string>

#include "platform/form.h"
#include "shown_windows.h"

namespace {

using namespace brisklet;

constexpr qsizetype kTenMebibytes = qsizetype{10} << 20;

// The size and place boxes take input once their options are ticked.
struct Windows : bench::ShownWindows {
  Windows() {
    generator.form().checkBox("chkPopupsize").setValue(1);
    generator.form().checkBox("chkPosition").setValue(1);
    QApplication::processEvents();
  }
};

Windows& windowsOnce() {
  static Windows* windows = new Windows;
  return *windows;
}

QWidget* editorOf(const std::string& name) {
  const QString objectName = QString::fromStdString(name);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* found = top->findChild<QWidget*>(objectName)) return found;
  }
  return nullptr;
}

long statusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

QString base64Like(qsizetype length) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  QString text(length, Qt::Uninitialized);
  for (qsizetype i = 0; i < length; ++i) text[i] = QLatin1Char(kDigits[(i * 7919) % 64]);
  return text;
}

const char* const kBoxes[] = {"txtFunctionname", "txtPopupname",      "txtWidth",    "txtHeight",
                              "txtTop",          "txtLeft",           "txtPopupURL", "txtHTML",
                              "txtLaunchcode",   "txtLaunchfromLink", "txtHTML1"};

void BM_Paste(benchmark::State& state) {
  const std::string box = kBoxes[state.range(0)];
  const qsizetype length = state.range(1) != 0 ? kTenMebibytes : 100;
  Windows& windows = windowsOnce();
  platform::TextBox& textBox = windows.formOf(box).textBox(box);
  QWidget* editor = editorOf(box);
  const QString pasted = base64Like(length);
  double nextKeyMs = 0, peakMib = 0, keptMib = 0;
  int taken = 0;
  for (auto _ : state) {
    textBox.setText("");
    QApplication::processEvents();
    QGuiApplication::clipboard()->setText(pasted);
    editor->window()->activateWindow();
    editor->setFocus();
    QApplication::processEvents();
    const long before = statusKib("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    timer.restart();
    QTest::keyClick(editor, Qt::Key_End);
    QApplication::processEvents();
    nextKeyMs = timer.nsecsElapsed() / 1e6;
    peakMib = (statusKib("VmHWM:") - before) / 1024.0;
    taken = textBox.TextLength();
    QGuiApplication::clipboard()->clear();
    textBox.setText("");
    QApplication::processEvents();
    keptMib = (statusKib("VmRSS:") - before) / 1024.0;
  }
  state.SetLabel(box + (length == 100 ? ": 100 characters" : ": 10 MiB") + ", box took " +
                 std::to_string(taken));
  state.counters["next_key_ms"] = nextKeyMs;
  state.counters["peak_MiB"] = peakMib;
  state.counters["kept_MiB"] = keptMib;
}

void boxesAndSizes(benchmark::internal::Benchmark* b) {
  for (int box = 0; box < static_cast<int>(std::size(kBoxes)); ++box) {
    b->Args({box, 0});
    b->Args({box, 1});
  }
  b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
  b->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Paste)->Apply(boxesAndSizes);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
