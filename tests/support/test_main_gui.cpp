#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <gmock/gmock.h>

#include <QApplication>

#include "platform/qt/browser/linked_web_engine.h"
#include "platform/qt/browser/web_engine_loader.h"

// Widget tests run against real Qt widgets; the build sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brisklet"));
  // The web engine is linked into the tests, not loaded as the program loads it.
  brisklet::platform::qt::useWebEngine(brisklet::platform::qt::linkedWebEngine());
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
