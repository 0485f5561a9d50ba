#include <gmock/gmock.h>

#include <QApplication>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

// Widget tests run against real Qt widgets; the build sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brisklet"));
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
