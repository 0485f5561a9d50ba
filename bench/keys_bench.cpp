// Keys in the multi-line boxes of both windows at their limits: how long a user waits for each.
//
// The generator window's code box (txtHTML) and the closers window's text area (txtHTML1), and
// beside them the address box (txtPopupURL, a single-line box) at its limit of 32767, the
// real windows with their handlers wired and every service but the widgets a recording fake,
// are given a text, the focus and the caret, and then sent keys one at a time; a key's time
// is the key and the turn of the event loop after it (the box shown again), what a user holding
// the key waits for between two. The texts: 1 MiB of "x" on one line (a long word, wrapped
// anywhere), the same pasted with Ctrl+V, 1 MiB of words of 10000 letters on one line, and 1 MiB
// of "x" with 50 pieces of 8 letters typed at places along it, or with 20 pastes of 1000 letters
// at its middle (one place grown far beyond a piece); the baseline of the same run is
// the same keys in a text of 100 characters. The time reported is the median of 20 keys in a row
// (the first, which lays out the caret's place after the text came in, beside it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "shown_windows.h"

namespace {

using namespace brisklet;

constexpr qsizetype kMebibyte = qsizetype{1} << 20;
constexpr int kKeysTimed = 20;

using Windows = bench::ShownWindows;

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

enum Text { kSmall, kLongWord, kPastedWord, kLongWords, kTypedPieces, kGrownPlace };
enum Place { kEnd, kMiddle };
enum Key { kBackspace, kTyping, kDelete, kLeft, kRight };

const char* const kTextNames[] = {"100 characters",
                                  "1 MiB of x",
                                  "1 MiB of x pasted",
                                  "1 MiB of 10000-letter words",
                                  "1 MiB of x and 50 pieces typed",
                                  "1 MiB of x and 20 pastes of 1000 letters at one place"};
const char* const kPlaceNames[] = {"end", "middle"};
const char* const kKeyNames[] = {"BackSpace", "typing", "Delete", "Left", "Right"};
// The last, a single-line box, holds at most its user limit (32767) of each text.
const char* const kBoxes[] = {"txtHTML", "txtHTML1", "txtPopupURL"};

void key(QWidget* editor, Key k) {
  switch (k) {
    case kBackspace:
      QTest::keyClick(editor, Qt::Key_Backspace);
      break;
    case kTyping:
      QTest::keyClick(editor, Qt::Key_A);
      break;
    case kDelete:
      QTest::keyClick(editor, Qt::Key_Delete);
      break;
    case kLeft:
      QTest::keyClick(editor, Qt::Key_Left);
      break;
    case kRight:
      QTest::keyClick(editor, Qt::Key_Right);
      break;
  }
  QApplication::processEvents();
}

// Puts the text into the box as a user would have it there, with the caret at the place.
void fill(platform::TextBox& box, QWidget* editor, Text text, Place place, qsizetype length) {
  box.setText("");
  QApplication::processEvents();
  editor->window()->activateWindow();
  editor->setFocus();
  switch (text) {
    case kSmall:
      box.setText(std::string(100, 'x'));
      break;
    case kLongWord:
      box.setText(std::string(length, 'x'));
      break;
    case kPastedWord:
      QGuiApplication::clipboard()->setText(QString(length, u'x'));
      QApplication::processEvents();
      QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
      QGuiApplication::clipboard()->clear();
      break;
    case kLongWords: {
      std::string words;
      while (words.size() + 10001 <= static_cast<std::size_t>(length)) {
        words += std::string(10000, 'w') + ' ';
      }
      words.resize(std::max(words.size(), static_cast<std::size_t>(length)), 'w');
      box.setText(words);
      break;
    }
    case kTypedPieces:
      box.setText(std::string(length - 400, 'x'));
      QApplication::processEvents();
      for (int piece = 0; piece < 50; ++piece) {
        box.setSelStart(static_cast<int>((piece * 7919LL * 131) % box.TextLength()));
        QApplication::processEvents();
        QTest::keyClicks(editor, QStringLiteral("abcdefgh"));
      }
      break;
    case kGrownPlace:
      box.setText(std::string(length - 20'000, 'x'));
      box.setSelStart(box.TextLength() / 2);
      QApplication::processEvents();
      QGuiApplication::clipboard()->setText(QString(1000, u'p'));
      QApplication::processEvents();
      for (int paste = 0; paste < 20; ++paste) {
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
      }
      QGuiApplication::clipboard()->clear();
      break;
  }
  QApplication::processEvents();
  box.setSelStart(place == kEnd ? box.TextLength() : box.TextLength() / 2);
  QApplication::processEvents();
}

void BM_Key(benchmark::State& state) {
  const std::string boxName = kBoxes[state.range(0)];
  const auto text = static_cast<Text>(state.range(1));
  const auto place = static_cast<Place>(state.range(2));
  const auto k = static_cast<Key>(state.range(3));
  Windows& windows = windowsOnce();
  platform::TextBox& box = windows.formOf(boxName).textBox(boxName);
  QWidget* editor = editorOf(boxName);
  const qsizetype length = boxName == "txtPopupURL" ? 32767 : kMebibyte;
  double firstMs = 0, slowestMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fill(box, editor, text, place, text == kSmall ? 100 : length);
    // The first key lays the box out for the caret's place, as the paste or write before it
    // would have; it is reported beside.
    QElapsedTimer timer;
    timer.start();
    key(editor, k);
    firstMs = timer.nsecsElapsed() / 1e6;
    state.ResumeTiming();
    std::vector<double> seconds;
    for (int i = 0; i < kKeysTimed; ++i) {
      timer.restart();
      key(editor, k);
      seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    state.SetIterationTime(seconds[seconds.size() / 2]);
    slowestMs = seconds.back() * 1e3;
  }
  state.SetLabel(boxName + ", " + kTextNames[text] + ", " + kPlaceNames[place] + ", " +
                 kKeyNames[k]);
  state.counters["first_key_ms"] = firstMs;
  state.counters["slowest_key_ms"] = slowestMs;
}

void cases(benchmark::internal::Benchmark* b) {
  for (int box = 0; box < 3; ++box) {
    for (int text = kSmall; text <= kGrownPlace; ++text) {
      for (int place = kEnd; place <= kMiddle; ++place) {
        for (int k = kBackspace; k <= kRight; ++k) {
          b->Args({box, text, place, k});
        }
      }
    }
  }
  b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
  b->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Key)->Apply(cases);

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
