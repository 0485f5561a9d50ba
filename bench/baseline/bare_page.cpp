// The least a Qt WebEngine program can do to load the page brisklet-gen --check loads: one view
// (offscreen, off the record) given the launching page's HTML from the file named on the
// command line, under the same kind of address; it ends when the page has loaded. bench/gen
// times `brisklet-gen --check` beside it.
#include <QApplication>
#include <QFile>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 2) return 64;
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 66;
  const QByteArray html = file.readAll();

  auto* profile = new QWebEngineProfile(&application);  // no storage name: off the record
  auto* view = new QWebEngineView;
  view->setPage(new QWebEnginePage(profile, view));
  view->resize(800, 600);
  QObject::connect(view, &QWebEngineView::loadFinished, &application,
                   [](bool ok) { QApplication::exit(ok ? 0 : 1); });
  view->setContent(html, QStringLiteral("text/html;charset=UTF-8"),
                   QUrl(QStringLiteral("http://127.0.0.1/launch.html")));
  view->show();
  const int result = QApplication::exec();
  delete view;  // the page goes before its profile
  return result;
}
