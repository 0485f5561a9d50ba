#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

#include "platform/qt/browser/qt_web_browser_pane.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "sample_form.h"

// The news pane keeps the web engine down until its window has been painted: a window that
// navigates its pane while loading shows every control first. A process of its own, so that
// nothing else has brought the engine up before.
namespace brisklet::platform::qt {
namespace {

constexpr int kEngineWait = 30000;  // ms

QWebEngineView* webView(const QtWebBrowserPane& pane) {
  return qobject_cast<QWebEngineView*>(pane.view());
}

int profiles() {
  return static_cast<int>(QCoreApplication::instance()->findChildren<QWebEngineProfile*>().size());
}

// Notes what stood at the window's first paint.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, const QtWebBrowserPane& pane) : pane_(pane) {
    window->installEventFilter(this);
  }

  bool seen = false;
  bool viewThen = false;
  int profilesThen = -1;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen) {
      seen = true;
      viewThen = pane_.view() != nullptr;
      profilesThen = profiles();
    }
    return false;
  }

 private:
  const QtWebBrowserPane& pane_;
};

// Counts the paints of the pane's own widget.
class PaneWidgetPaints : public QObject {
 public:
  explicit PaneWidgetPaints(QWidget& widget) { widget.installEventFilter(this); }

  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

TEST(WebPaneStart, TheWindowPaintsBeforeTheWebEngineComesUpAndThePaneThenLoadsTheLastAddress) {
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(sampleFormDesign());
  auto& pane = dynamic_cast<QtWebBrowserPane&>(form->webBrowser("WebBrowser1"));
  QWidget* window = static_cast<QtForm&>(*form).window();

  pane.Navigate("data:text/plain,first");
  pane.Navigate("about:blank");
  // Hidden, the window is never painted: the engine stays down however long the loop runs.
  QTest::qWait(50);
  EXPECT_EQ(pane.view(), nullptr);
  EXPECT_EQ(profiles(), 0);
  EXPECT_EQ(pane.LocationURL(), "about:blank");

  FirstPaint paint(window, pane);
  form->Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pane.view() != nullptr; }, kEngineWait));
  ASSERT_NE(webView(pane), nullptr);
  ASSERT_TRUE(paint.seen);
  EXPECT_FALSE(paint.viewThen) << "the web view was there before the window was painted";
  EXPECT_EQ(paint.profilesThen, 0) << "the web engine was up before the window was painted";
  EXPECT_EQ(profiles(), 1);
  EXPECT_EQ(pane.view()->parentWidget(), &pane.widget());
  const auto shows = [&](const char* address) {
    return QTest::qWaitFor(
        [&] { return webView(pane)->url() == QUrl(QString::fromLatin1(address)); }, kEngineWait);
  };
  EXPECT_TRUE(shows("about:blank"));

  // Once the view is there, Navigate goes straight to it.
  pane.Navigate("data:text/plain,later");
  EXPECT_TRUE(shows("data:text/plain,later"));
  EXPECT_EQ(pane.LocationURL(), "data:text/plain,later");
}

TEST(WebPaneStart, APaneThatIsNeverNavigatedNeverBringsTheEngineUp) {
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(sampleFormDesign());
  auto& pane = dynamic_cast<QtWebBrowserPane&>(form->webBrowser("WebBrowser1"));
  form->Show();
  QTest::qWait(100);
  EXPECT_EQ(pane.view(), nullptr);
}

// Nothing repaints a window that is left alone once it is on the screen (a bare X server, a
// window manager that keeps its own copy): a pane navigated then must load all the same.
TEST(WebPaneStart, APaneNavigatedAfterItsWindowWasPaintedLoadsWithoutAnotherPaint) {
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(sampleFormDesign());
  auto& pane = dynamic_cast<QtWebBrowserPane&>(form->webBrowser("WebBrowser1"));
  PaneWidgetPaints paints(pane.widget());
  form->Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, kEngineWait));
  QTest::qWait(200);  // every paint the showing brings has come
  const int paintsBefore = paints.count;

  pane.Navigate("data:text/plain,after the paint");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pane.view() != nullptr; }, kEngineWait))
      << "the pane waited for another paint (" << paints.count - paintsBefore << " came)";
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return webView(pane)->url() == QUrl(QStringLiteral("data:text/plain,after the paint"));
      },
      kEngineWait));
}

}  // namespace
}  // namespace brisklet::platform::qt
