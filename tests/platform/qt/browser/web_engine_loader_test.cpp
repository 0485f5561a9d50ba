#include "platform/qt/browser/web_engine_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <memory>
#include <string>

#include "platform/platform_error.h"
#include "platform/qt/browser/qt_automation.h"
#include "platform/qt/browser/qt_browser_object.h"
#include "platform/qt/browser/qt_web_browser_pane.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "sample_form.h"

// The program loads the web engine from a library of its own once its window is on the screen.
// A library that is missing or broken is reported in words and the window works on without it.
// A process of its own: it chooses which engine the whole process uses.
namespace brisklet::platform::qt {
namespace {

struct BrokenLibrary {
  const char* what;
  QString path;
  const char* problem;  // in what the loader says
};

TEST(WebEngineLibrary, AMissingOrBrokenLibraryIsReportedWithItsPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString text = folder.filePath(QStringLiteral("text.so"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a library\n");
  file.close();

  // The built library cut short, as an interrupted upgrade or a full disk leaves it: the loader
  // would map its segments past the end of the file, and touching them ends the process.
  QFile built(QStringLiteral(BRISKLET_TEST_WEB_ENGINE_LIBRARY));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  const QByteArray whole = built.readAll();
  const auto cutTo = [&](qsizetype size) {
    const QString cut = folder.filePath(QStringLiteral("cut-%1.so").arg(size));
    QFile piece(cut);
    EXPECT_TRUE(piece.open(QIODevice::WriteOnly));
    piece.write(whole.left(size));
    return cut;
  };
  // A FIFO in its place: opening it for reading waits for a writer that never comes.
  const QString fifo = folder.filePath(QStringLiteral("fifo.so"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  const BrokenLibrary cases[] = {
      {"missing", folder.filePath(QStringLiteral("absent.so")), "is missing"},
      {"not a library", text, "cannot be loaded"},
      {"cut to 4 KiB", cutTo(4 * 1024), "is damaged"},
      {"cut to 64 KiB", cutTo(64 * 1024), "is damaged"},
      {"cut within its header", cutTo(40), "is damaged"},
      {"a FIFO", fifo, "is damaged"},
      {"a folder", folder.path(), "is damaged"},
      {"no entry", QStringLiteral(BRISKLET_TEST_LIBRARY_WITHOUT_ENTRY),
       "is not brisklet's engine (no brisklet_web_engine)"},
      {"another version", QStringLiteral(BRISKLET_TEST_LIBRARY_OF_ANOTHER_VERSION),
       "belongs to another version of brisklet"},
  };
  for (const BrokenLibrary& broken : cases) {
    SCOPED_TRACE(broken.what);
    const LoadedWebEngine loaded = loadWebEngine(broken.path);
    EXPECT_EQ(loaded.engine, nullptr);
    EXPECT_TRUE(loaded.problem.startsWith(QStringLiteral("The web engine library ") + broken.path +
                                          u' ' + QLatin1String(broken.problem)))
        << loaded.problem.toStdString();
    EXPECT_TRUE(loaded.problem.endsWith(
        QStringLiteral("so no web page can be shown. Reinstalling brisklet brings it back.")))
        << loaded.problem.toStdString();
  }
}

TEST(WebEngineLibrary, TheBuiltLibraryHandsOutItsEngine) {
  const LoadedWebEngine loaded = loadWebEngine(QStringLiteral(BRISKLET_TEST_WEB_ENGINE_LIBRARY));
  EXPECT_NE(loaded.engine, nullptr) << loaded.problem.toStdString();
  EXPECT_TRUE(loaded.problem.isEmpty());
  // Loading it again hands out the same engine: the library stays loaded.
  EXPECT_EQ(loadWebEngine(QStringLiteral(BRISKLET_TEST_WEB_ENGINE_LIBRARY)).engine, loaded.engine);
}

TEST(WebEngineLibrary, WithoutTheLibraryThePaneSaysSoAndTheWindowWorksOn) {
  QTemporaryDir folder;
  const QString missing = folder.filePath(QStringLiteral("brisklet-web-engine.so"));
  useWebEngineLibrary(missing);

  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(sampleFormDesign());
  auto& pane = dynamic_cast<QtWebBrowserPane&>(form->webBrowser("WebBrowser1"));
  pane.Navigate("about:blank");
  form->Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pane.problem() != nullptr; }, 10000));
  EXPECT_TRUE(pane.problem()->isVisible());
  EXPECT_EQ(pane.problem()->text(), webEngineProblem());
  EXPECT_TRUE(pane.problem()->text().contains(missing)) << pane.problem()->text().toStdString();
  EXPECT_EQ(pane.view(), nullptr);
  EXPECT_TRUE(QCoreApplication::instance()->findChildren<QWebEngineProfile*>().isEmpty());

  // The pane still answers, and the rest of the window still takes input.
  pane.Navigate("data:text/plain,later");
  EXPECT_EQ(pane.LocationURL(), "data:text/plain,later");
  TextBox& text = form->textBox("txtInFrame");
  text.setText("still typed");
  EXPECT_EQ(text.Text(), "still typed");

  // No demonstration browser can be made: the error the window reports for a missing browser.
  QtAutomation automation;
  try {
    automation.CreateObject("InternetExplorer.Application");
    ADD_FAILURE() << "a browser object was made without the engine";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.Number(), kErrCannotCreateObject);
  }
}

// The demonstration browser is made while the window loads: making it must not load the engine,
// or the window would wait for it. A library that is there but broken shows at the first use.
TEST(WebEngineLibrary, MakingTheBrowserObjectLeavesTheEngineUnloadedUntilItsFirstUse) {
  useWebEngineLibrary(QStringLiteral(BRISKLET_TEST_LIBRARY_OF_ANOTHER_VERSION));
  QtAutomation automation;
  std::shared_ptr<BrowserObject> browser = automation.CreateObject("InternetExplorer.Application");
  ASSERT_NE(browser, nullptr);
  EXPECT_FALSE(static_cast<QtBrowserObject&>(*browser).made());
  EXPECT_TRUE(webEngineProblem().isEmpty()) << "the engine library was loaded";

  const auto number = [](const auto& call) {
    try {
      call();
    } catch (const PlatformError& error) {
      return error.Number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { browser->setVisible(true); }), kErrCannotCreateObject);
  EXPECT_TRUE(webEngineProblem().contains(QLatin1String("another version")));
  EXPECT_EQ(number([&] { browser->Navigate("about:blank"); }), kErrCannotCreateObject);
  EXPECT_EQ(number([&] { browser->Application(); }), kErrCannotCreateObject);
  // Once the library has failed, no further object is made.
  EXPECT_EQ(number([&] { automation.CreateObject("InternetExplorer.Application"); }),
            kErrCannotCreateObject);
}

}  // namespace
}  // namespace brisklet::platform::qt
