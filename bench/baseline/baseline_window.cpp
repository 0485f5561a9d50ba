// The least a Qt WebEngine program with brisklet's main window can do: a bare window of the
// generator window's client size with one web view, on an off-the-record profile, where the
// news pane sits, navigating to the same news address. Nothing else. bench/startup runs it
// beside the real program and watches both for their window being mapped in the same way.
#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>
#include <cmath>

namespace {

// The generator window's client area and the news pane's place, in twips.
constexpr int kClientWidth = 7425;
constexpr int kClientHeight = 8550;
constexpr QRect kNewsPane(0, 0, 7455, 1455);
constexpr const char* kNewsAddress = "https://brisklet.example/popup_news.htm";

int toPixels(int twips, qreal dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpiX = screen->logicalDotsPerInchX();
  const qreal dpiY = screen->logicalDotsPerInchY();

  QWidget window;
  window.setWindowTitle(QStringLiteral("baseline"));
  window.resize(toPixels(kClientWidth, dpiX), toPixels(kClientHeight, dpiY));

  // A profile without a storage name is off the record.
  auto* profile = new QWebEngineProfile(&application);
  auto* view = new QWebEngineView(&window);
  view->setPage(new QWebEnginePage(profile, view));
  view->setGeometry(toPixels(kNewsPane.x(), dpiX), toPixels(kNewsPane.y(), dpiY),
                    toPixels(kNewsPane.width(), dpiX), toPixels(kNewsPane.height(), dpiY));
  view->load(QUrl(QString::fromLatin1(kNewsAddress)));

  QRect placed(QPoint(0, 0), window.size());
  placed.moveCenter(screen->availableGeometry().center());
  window.move(placed.topLeft());
  window.show();
  const int result = QApplication::exec();
  // The page goes before its profile, as the engine expects.
  delete view;
  return result;
}
