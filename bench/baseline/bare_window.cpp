// The floor of any Qt Widgets program: a bare window of the generator window's client size,
// centred, with no web engine and nothing in it. bench/startup runs it beside the real program
// and the web-view baseline and watches all three for their window being mapped the same way.
#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

// The generator window's client area, in twips.
constexpr int kClientWidth = 7425;
constexpr int kClientHeight = 8550;

int toPixels(int twips, qreal dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();

  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(toPixels(kClientWidth, screen->logicalDotsPerInchX()),
                toPixels(kClientHeight, screen->logicalDotsPerInchY()));
  QRect placed(QPoint(0, 0), window.size());
  placed.moveCenter(screen->availableGeometry().center());
  window.move(placed.topLeft());
  window.show();
  return QApplication::exec();
}
