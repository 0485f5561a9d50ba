// "Generate" with the defaults in the real generator window, in one process on a real display:
// the time from the press to both texts being written, and to the demonstration window's first
// paint, beside the least a web view window can do (a fresh window with one web view, shown and
// navigated to about:blank); and the time of "Reset".
//
// First paint of a web view: the first paint event of the view's render widget (the child the
// engine draws its frames into) once the page has finished loading. The render widget only
// repaints when the engine hands it a new frame, so this is the moment the loaded page reaches
// the screen. Both sides are timed by the same application-wide event filter.
//
// Each sample is one Generate (or one baseline window): Iterations(1), many repetitions, so the
// median and the min and max are those of single presses. Between presses "Reset" readies the
// window again, as a user would.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/qt/browser/linked_web_engine.h"
#include "platform/qt/browser/qt_automation.h"
#include "platform/qt/browser/web_engine_loader.h"
#include "platform/qt/desktop/qt_app_services.h"
#include "platform/qt/desktop/qt_check_runner.h"
#include "platform/qt/desktop/qt_clipboard.h"
#include "platform/qt/desktop/qt_input_box.h"
#include "platform/qt/desktop/qt_popup_menu_service.h"
#include "platform/qt/desktop/qt_screen.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "platform/qt/network/linux_connection_services.h"
#include "platform/qt/tips/qt_tooltip_windows.h"
#include "platform/services.h"
#include "windows/generator/popup_generator.h"

namespace {

using Clock = QElapsedTimer;
constexpr qint64 kGiveUpNs = 10'000'000'000;

// A message box that never blocks; Generate with the defaults should show none.
class CountingMessageBox : public brisklet::platform::MessageBox {
 public:
  void Show(const std::string& /*text*/) override { ++shown; }
  int shown = 0;
};

// Watches every web view of the process: when its page finished loading and when its render
// widget painted after that.
class PaintWatch : public QObject {
 public:
  struct View {
    qint64 loadedNs = -1;
    qint64 paintedNs = -1;
  };

  explicit PaintWatch(const Clock& clock) : clock_(clock) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }

  // Starts watching the views of window afresh.
  void watch(QWidget* window) {
    target_ = window;
    views_.clear();
  }

  // The first paint after loading of a view in the watched window, or -1.
  qint64 firstPaintNs() const {
    for (const auto& [view, times] : views_) {
      if (times.paintedNs >= 0) return times.paintedNs;
    }
    return -1;
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Polish) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || target_.isNull() || widget->window() != target_) return false;
    if (auto* view = qobject_cast<QWebEngineView*>(widget)) {
      follow(view);
    } else if (auto* parentView = qobject_cast<QWebEngineView*>(widget->parentWidget());
               parentView != nullptr && type == QEvent::Paint) {
      View& times = follow(parentView);
      if (times.loadedNs >= 0 && times.paintedNs < 0) times.paintedNs = clock_.nsecsElapsed();
    }
    return false;
  }

 private:
  View& follow(QWebEngineView* view) {
    auto [it, added] = views_.try_emplace(view);
    if (added) {
      connect(view, &QWebEngineView::loadFinished, this, [this, view](bool) {
        View& times = views_[view];
        if (times.loadedNs < 0) times.loadedNs = clock_.nsecsElapsed();
        // The frame may already be on the screen; the next one shows it settled.
        view->focusProxy() != nullptr ? view->focusProxy()->update() : view->update();
      });
    }
    return it->second;
  }

  const Clock& clock_;
  QPointer<QWidget> target_;
  std::map<QWebEngineView*, View> views_;
};

template <typename Done>
bool spinUntil(const Clock& clock, Done done) {
  const qint64 giveUp = clock.nsecsElapsed() + kGiveUpNs;
  while (!done()) {
    if (clock.nsecsElapsed() > giveUp) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void settle(const Clock& clock, qint64 ns) {
  const qint64 until = clock.nsecsElapsed() + ns;
  spinUntil(clock, [&] { return clock.nsecsElapsed() >= until; });
}

QAbstractButton* button(const char* name) {
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() == QLatin1String(name)) return qobject_cast<QAbstractButton*>(w);
  }
  return nullptr;
}

QWidget* shownBrowserWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("BrowserWindow") && w->isVisible()) return w;
  }
  return nullptr;
}

// The real program: its Qt services, the generator window shown and settled.
struct Program {
  Program() {
    window.Show();
    window.form().textBox("txtLaunchcode").onChange = [this] {
      launchCodeWrittenNs = clock.nsecsElapsed();
    };
    clock.start();
    settle(clock, 2'000'000'000);
  }

  Clock clock;
  brisklet::platform::qt::QtFormFactory forms;
  CountingMessageBox messageBox;
  brisklet::platform::qt::QtInputBox inputBox;
  brisklet::platform::qt::QtClipboard clipboard;
  brisklet::platform::qt::QtPopupMenuService popupMenu;
  brisklet::platform::qt::QtScreen screen;
  brisklet::platform::qt::QtAppServices app;
  brisklet::platform::qt::QtAutomation automation;
  brisklet::platform::qt::QtTooltipWindows tooltips;
  brisklet::platform::qt::LinuxConnectionServices connection;
  brisklet::platform::qt::QtCheckRunner checkRunner{QString()};
  brisklet::platform::Services services{forms, messageBox, inputBox, clipboard,  popupMenu,  screen,
                                        app,   automation, tooltips, connection, checkRunner};
  brisklet::windows::generator::PopupGenerator window{services};
  qint64 launchCodeWrittenNs = -1;
};

Program& program() {
  static Program* p = new Program;  // lives until the process ends, as the real window does
  return *p;
}

struct GenerateSample {
  double textsMs = -1;
  double paintMs = -1;
};

// One press of "Generate" on a window readied by "Reset"; the demonstration window is then
// left to settle so that the next press does not pay for this one.
GenerateSample pressGenerate(PaintWatch& watch) {
  Program& p = program();
  GenerateSample sample;
  p.launchCodeWrittenNs = -1;
  QAbstractButton* generate = button("cmdBuildcode");
  watch.watch(nullptr);
  const qint64 pressed = p.clock.nsecsElapsed();
  generate->click();
  if (p.launchCodeWrittenNs >= 0) sample.textsMs = (p.launchCodeWrittenNs - pressed) / 1e6;
  QWidget* demo = nullptr;
  spinUntil(p.clock, [&] { return (demo = shownBrowserWindow()) != nullptr; });
  watch.watch(demo);
  // The press returns before the engine has even started on the page, so nothing is missed.
  if (demo != nullptr && spinUntil(p.clock, [&] { return watch.firstPaintNs() >= 0; })) {
    sample.paintMs = (watch.firstPaintNs() - pressed) / 1e6;
  }
  settle(p.clock, 300'000'000);
  return sample;
}

double pressReset() {
  Program& p = program();
  QAbstractButton* reset = button("cmdReset");
  const qint64 pressed = p.clock.nsecsElapsed();
  reset->click();
  const double ms = (p.clock.nsecsElapsed() - pressed) / 1e6;
  settle(p.clock, 100'000'000);
  return ms;
}

void report(benchmark::State& state, double ms) {
  if (ms < 0) {
    state.SkipWithError("the awaited event did not come");
    return;
  }
  state.SetIterationTime(ms / 1e3);
}

void BM_GenerateToTextsWritten(benchmark::State& state) {
  PaintWatch watch(program().clock);
  for (auto _ : state) {
    report(state, pressGenerate(watch).textsMs);
    pressReset();
  }
  state.counters["message_boxes"] = program().messageBox.shown;
}

void BM_GenerateToDemoFirstPaint(benchmark::State& state) {
  PaintWatch watch(program().clock);
  for (auto _ : state) {
    report(state, pressGenerate(watch).paintMs);
    pressReset();
  }
}

void BM_Reset(benchmark::State& state) {
  PaintWatch watch(program().clock);
  for (auto _ : state) {
    pressGenerate(watch);
    report(state, pressReset());
  }
}

// The least a web view window can do: a fresh top-level window of the demonstration window's
// size with one web view on the program's kind of profile, shown and navigated to about:blank.
void BM_BaselineWebViewWindowFirstPaint(benchmark::State& state) {
  Program& p = program();
  static QWebEngineProfile* profile = new QWebEngineProfile(qApp);
  PaintWatch watch(p.clock);
  for (auto _ : state) {
    const qint64 started = p.clock.nsecsElapsed();
    auto window = std::make_unique<QWidget>();
    window->resize(300, 400);
    window->move(100, 100);
    auto* view = new QWebEngineView(window.get());
    view->setPage(new QWebEnginePage(profile, view));
    view->resize(window->size());
    watch.watch(window.get());
    window->show();
    view->setUrl(QUrl(QStringLiteral("about:blank")));
    const bool painted = spinUntil(p.clock, [&] { return watch.firstPaintNs() >= 0; });
    report(state, painted ? (watch.firstPaintNs() - started) / 1e6 : -1);
    settle(p.clock, 300'000'000);
    window.reset();
    settle(p.clock, 100'000'000);
  }
}

void configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(15)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
      });
}

BENCHMARK(BM_GenerateToTextsWritten)->Apply(configure);
BENCHMARK(BM_BaselineWebViewWindowFirstPaint)->Apply(configure);
BENCHMARK(BM_GenerateToDemoFirstPaint)->Apply(configure);
BENCHMARK(BM_Reset)->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brisklet"));
  // Linked in: the demonstration window is what is timed here, not loading the engine library.
  brisklet::platform::qt::useWebEngine(brisklet::platform::qt::linkedWebEngine());
  benchmark::Initialize(&argc, argv);
  program();
  // A first Generate and Reset, so that no sample pays for the engine's first page.
  PaintWatch watch(program().clock);
  pressGenerate(watch);
  pressReset();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
