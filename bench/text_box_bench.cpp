// Writing texts into the text boxes of a shown window, beside the bare Qt editors.
//
// "write" is the time until setText returns (what the press of a button waits for); "shown" adds
// the next turn of the event loop, in which the editor takes the text and paints it, so it is
// the whole cost a user waits for. The baselines are a bare QPlainTextEdit and QLineEdit of the
// same size and font, each handed the text as Qt wants it (LF line ends for the editor) and then
// given the same turn of the event loop: the least Qt itself costs to show the text.
//
// The script is the 23-line script "Generate" writes with the defaults; each iteration writes one
// of two versions, so every write is a real change. The megabytes are those of a user who pastes
// a huge text: words (spaces to wrap at) and digits (no place to wrap at all).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <limits>
#include <memory>
#include <string>

#include "generator/popup_script.h"
#include "generator/popup_settings.h"
#include "platform/form.h"
#include "platform/form_design.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"

namespace {

using brisklet::platform::ControlDesign;
using brisklet::platform::FormDesign;
using brisklet::platform::Kind;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

FormDesign boxesDesign() {
  FormDesign design{.name = "Boxes", .caption = "Boxes", .clientWidth = 7455, .clientHeight = 2400};
  design.controls = {
      {.name = "txtHTML",
       .kind = Kind::TextBox,
       .rect = {120, 120, 7215, 1575},
       .font = {"Arial", 9.75},
       .multiLine = true},
      {.name = "txtLaunchcode",
       .kind = Kind::TextBox,
       .rect = {120, 1800, 5655, 375},
       .font = {"MS Sans Serif", 9.75}},
  };
  return design;
}

struct Window {
  Window() : form(factory.CreateForm(boxesDesign())) {
    form->Show();
    QWidget* shown = static_cast<brisklet::platform::qt::QtForm&>(*form).window();
    multi = shown->findChild<QWidget*>(QStringLiteral("txtHTML"));
    line = shown->findChild<QWidget*>(QStringLiteral("txtLaunchcode"));
    bareMulti = new QPlainTextEdit(shown);
    bareMulti->setGeometry(multi->geometry());
    bareMulti->setFont(multi->font());
    bareMulti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bareMulti->show();
    bareLine = new QLineEdit(shown);
    bareLine->setGeometry(line->geometry());
    bareLine->setFont(line->font());
    bareLine->show();
    QApplication::processEvents();
  }

  brisklet::platform::qt::QtFormFactory factory;
  std::unique_ptr<brisklet::platform::Form> form;
  QWidget* multi = nullptr;
  QWidget* line = nullptr;
  QPlainTextEdit* bareMulti = nullptr;
  QLineEdit* bareLine = nullptr;
};

Window& window() {
  static Window* w = new Window;  // lives as long as the process, as the real windows do
  return *w;
}

std::string script(const char* functionName) {
  brisklet::generator::PopupSettings settings;
  settings.FunctionName = functionName;
  settings.WindowName = "tovaWindow";
  settings.PopupUrl = "http://";
  settings.WidthText = "300";
  settings.HeightText = "400";
  settings.TopText = "100";
  settings.LeftText = "100";
  return brisklet::generator::BuildPopupScript(settings, "no");
}

std::string launchCode(const char* functionName) {
  return std::string("<a href=\"javascript:") + functionName +
         "('http://','tovaWindow','300','400','','front');\">Click Here</a>";
}

std::string megabyte(char first, bool words) {
  std::string text(1, first);
  while (text.size() < kMegabyte) text += words ? "lorem ipsum " : "0123456789";
  return text;
}

enum class Box { Multi, Line };
enum class Upto { Write, Shown };

brisklet::platform::TextBox& box(Box which) {
  return window().form->textBox(which == Box::Multi ? "txtHTML" : "txtLaunchcode");
}

// Alternates between two texts a and b; Upto::Write pauses the clock for the event loop.
void writeBox(benchmark::State& state, Box which, Upto upto, const std::string& a,
              const std::string& b) {
  brisklet::platform::TextBox& target = box(which);
  bool first = true;
  for (auto _ : state) {
    target.setText(first ? a : b);
    if (upto == Upto::Write) state.PauseTiming();
    QApplication::processEvents();
    if (upto == Upto::Write) state.ResumeTiming();
    first = !first;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * a.size()));
}

void writeBare(benchmark::State& state, Box which, const std::string& a, const std::string& b) {
  const QString qa =
      QString::fromStdString(a).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QString qb =
      QString::fromStdString(b).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  bool first = true;
  for (auto _ : state) {
    if (which == Box::Multi) {
      window().bareMulti->setPlainText(first ? qa : qb);
    } else {
      window().bareLine->setText(first ? qa : qb);
    }
    QApplication::processEvents();
    first = !first;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * a.size()));
}

void BM_ScriptWrite(benchmark::State& s) {
  writeBox(s, Box::Multi, Upto::Write, script("tovaPopup"), script("tovbPopup"));
}
void BM_ScriptShown(benchmark::State& s) {
  writeBox(s, Box::Multi, Upto::Shown, script("tovaPopup"), script("tovbPopup"));
}
void BM_ScriptBareEditor(benchmark::State& s) {
  writeBare(s, Box::Multi, script("tovaPopup"), script("tovbPopup"));
}
void BM_LaunchCodeWrite(benchmark::State& s) {
  writeBox(s, Box::Line, Upto::Write, launchCode("tovaPopup"), launchCode("tovbPopup"));
}
void BM_LaunchCodeShown(benchmark::State& s) {
  writeBox(s, Box::Line, Upto::Shown, launchCode("tovaPopup"), launchCode("tovbPopup"));
}
void BM_LaunchCodeBareLineEdit(benchmark::State& s) {
  writeBare(s, Box::Line, launchCode("tovaPopup"), launchCode("tovbPopup"));
}

// A megabyte and back to the short text, each shown: what a paste of a huge text and its undoing
// cost. state.range(0): 1 for words, 0 for digits.
void megabyteAndBack(benchmark::State& state, Box which) {
  const std::string huge = megabyte('a', state.range(0) == 1);
  brisklet::platform::TextBox& target = box(which);
  for (auto _ : state) {
    target.setText(huge);
    QApplication::processEvents();
    target.setText("short");
    QApplication::processEvents();
  }
}
void BM_MegabyteMultiLine(benchmark::State& s) { megabyteAndBack(s, Box::Multi); }
void BM_MegabyteLine(benchmark::State& s) { megabyteAndBack(s, Box::Line); }

// The line box shows only the start of a megabyte until the user acts on it: the End key that
// then puts the whole text in, beside a bare QLineEdit without a length limit showing it.
void BM_MegabyteLineKeyed(benchmark::State& state) {
  const std::string huge = megabyte('a', state.range(0) == 1);
  brisklet::platform::TextBox& target = box(Box::Line);
  for (auto _ : state) {
    state.PauseTiming();
    target.setText(huge);
    QApplication::processEvents();
    state.ResumeTiming();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(window().line, &end);
    QApplication::processEvents();
    state.PauseTiming();
    target.setText("short");
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
void BM_MegabyteBareUnlimitedLineEdit(benchmark::State& state) {
  const QString huge = QString::fromStdString(megabyte('a', state.range(0) == 1));
  QLineEdit& bare = *window().bareLine;
  const int usualLimit = bare.maxLength();
  bare.setMaxLength(std::numeric_limits<int>::max());
  for (auto _ : state) {
    bare.setText(huge);
    QApplication::processEvents();
    state.PauseTiming();
    bare.setText(QStringLiteral("short"));
    QApplication::processEvents();
    state.ResumeTiming();
  }
  bare.setMaxLength(usualLimit);
}

// A fixed count: the untimed turn of the event loop of a write-only sample would otherwise make
// the library run it for minutes to fill its minimum time.
void repeated(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(9)->ReportAggregatesOnly(true);
}
void huge(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ScriptWrite)->Apply(repeated);
BENCHMARK(BM_ScriptShown)->Apply(repeated);
BENCHMARK(BM_ScriptBareEditor)->Apply(repeated);
BENCHMARK(BM_LaunchCodeWrite)->Apply(repeated);
BENCHMARK(BM_LaunchCodeShown)->Apply(repeated);
BENCHMARK(BM_LaunchCodeBareLineEdit)->Apply(repeated);
BENCHMARK(BM_MegabyteLine)->Arg(1)->Arg(0)->Apply(huge);
BENCHMARK(BM_MegabyteLineKeyed)->Arg(1)->Arg(0)->Apply(huge);
BENCHMARK(BM_MegabyteBareUnlimitedLineEdit)->Arg(1)->Arg(0)->Apply(huge);
BENCHMARK(BM_MegabyteMultiLine)->Arg(1)->Arg(0)->Apply(huge);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  window();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
