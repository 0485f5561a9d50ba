// The program's own site: the news pane and the browser window get its pages from the program,
// and no request for the site's host leaves the machine. The engine is given a recording proxy
// for the whole run: every request that would go out reaches it (and no name is looked up
// while a proxy is set), so what it sees is exactly what left.
#include "platform/qt/browser/site_pages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkProxy>
#include <QPalette>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <string>

#include "generator/builtin_texts.h"
#include "platform/form.h"
#include "platform/form_design.h"
#include "platform/qt/browser/browser_window.h"
#include "platform/qt/browser/qt_web_browser_pane.h"
#include "platform/qt/forms/qt_form_factory.h"

namespace brisklet::platform::qt {
namespace {

const std::string kSite(generator::kSiteAddress);

// The scheme must be known to the engine before the QApplication is made, as main() does it.
const bool kSiteServed = [] {
  ServeSitePagesAt(kSite);
  return true;
}();

// An HTTP proxy that notes the first line of each request (for https, "CONNECT host:443 ...")
// and refuses it.
class RecordingProxy {
 public:
  RecordingProxy() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          if (!socket->canReadLine()) return;
          requests_.append(QString::fromLatin1(socket->readLine().trimmed()));
          socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }

  quint16 port() const { return server_.serverPort(); }
  QString requests() const { return requests_.join(QStringLiteral("; ")); }
  bool sawHost(const QString& host) const { return requests().contains(host); }

 private:
  QTcpServer server_;
  QStringList requests_;
};

// Runs the event loop until the page has finished loading; false after the time limit.
bool loaded(QWebEnginePage* page) {
  QEventLoop loop;
  bool finished = false;
  QObject::connect(page, &QWebEnginePage::loadFinished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  return finished;
}

QString evaluated(QWebEnginePage* page, const QString& script) {
  QEventLoop loop;
  QString result;
  page->runJavaScript(script, [&](const QVariant& value) {
    result = value.toString();
    loop.quit();
  });
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();
  return result;
}

class SitePagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(kSiteServed);
    proxy_ = new RecordingProxy;
    ASSERT_NE(proxy_->port(), 0);
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy_->port()));
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  }

  static void TearDownTestSuite() {
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    delete proxy_;
    proxy_ = nullptr;
  }

  void TearDown() override {
    EXPECT_FALSE(proxy_->sawHost(QUrl(QString::fromStdString(kSite)).host()))
        << "requests that left: " << proxy_->requests().toStdString();
  }

  static QWebEnginePage* openInBrowserWindow(BrowserWindow& window, const std::string& address) {
    window.navigate(QUrl(QString::fromStdString(address)));
    return window.view()->page();
  }

  static RecordingProxy* proxy_;
};

RecordingProxy* SitePagesTest::proxy_ = nullptr;

struct SitePage {
  std::string path;  // after the site address
  const char* title;
  const char* text;  // a piece of the page's text
};

TEST_F(SitePagesTest, BrowserWindowShowsEachPageFromTheProgram) {
  const SitePage pages[] = {
      {"", "brisklet: the code that opens a popup window", "Working with it, in six steps"},
      {"/", "brisklet: the code that opens a popup window", "What locks after Generate"},
      {"/scripts.htm", "brisklet: launch forms and closers", "On unload"},
      {"/popup_news.htm", "brisklet 9.8.7: what is new", "brisklet 9.8.7"},
  };
  for (const SitePage& page : pages) {
    SCOPED_TRACE(page.path);
    BrowserWindow window;
    QWebEnginePage* web = openInBrowserWindow(window, kSite + page.path);
    ASSERT_TRUE(loaded(web));
    EXPECT_EQ(web->title().toStdString(), page.title);
    EXPECT_EQ(web->url().scheme().toStdString(), "brisklet");
    EXPECT_TRUE(evaluated(web, QStringLiteral("document.body.innerText"))
                    .contains(QLatin1String(page.text)));
  }
}

TEST_F(SitePagesTest, FrontPageShowsItsScreenshot) {
  BrowserWindow window;
  QWebEnginePage* web = openInBrowserWindow(window, kSite);
  ASSERT_TRUE(loaded(web));
  // A picture that loaded has its natural width; a missing one has none.
  const QString width = evaluated(
      web, QStringLiteral("(() => { const i = document.querySelector('img'); "
                          "return i.complete ? String(i.naturalWidth) : 'loading'; })()"));
  EXPECT_GT(width.toInt(), 100) << width.toStdString();
}

TEST_F(SitePagesTest, NewsPaneShowsTheNewsPage) {
  FormDesign design{.name = "News", .caption = "News", .clientWidth = 7455, .clientHeight = 1455};
  design.controls = {{"WebBrowser1", Kind::WebBrowser, "", {0, 0, 7455, 1455}}};
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(design);
  form->Show();
  WebBrowserPane& pane = form->webBrowser("WebBrowser1");
  pane.Navigate(kSite + "/popup_news.htm");
  // The pane brings its web view up once the window has been painted.
  auto& qtPane = static_cast<QtWebBrowserPane&>(pane);
  ASSERT_TRUE(QTest::qWaitFor([&] { return qtPane.view() != nullptr; }, 10000));
  auto* view = qobject_cast<QWebEngineView*>(qtPane.view());
  ASSERT_NE(view, nullptr);
  QWebEnginePage* web = view->page();
  ASSERT_TRUE(loaded(web));
  EXPECT_EQ(web->title().toStdString(), "brisklet 9.8.7: what is new");
}

// The colour a page's element has, as the engine computed it.
std::string computed(QWebEnginePage* page, const char* selector, const char* property) {
  return evaluated(page, QStringLiteral("getComputedStyle(document.querySelector('%1')).%2")
                             .arg(QLatin1String(selector), QLatin1String(property)))
      .toStdString();
}

QPalette darkPalette() {
  QPalette dark = QGuiApplication::palette();
  dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x24));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  return dark;
}

TEST_F(SitePagesTest, PagesTakeTheColoursOfTheDesktopPalette) {
  const QPalette before = QGuiApplication::palette();
  QGuiApplication::setPalette(darkPalette());
  BrowserWindow window;
  QWebEnginePage* web = openInBrowserWindow(window, kSite + "/scripts.htm");
  const bool done = loaded(web);
  const std::string background = computed(web, "body", "backgroundColor");
  const std::string text = computed(web, "body", "color");
  const std::string link = computed(web, "nav a", "color");
  QGuiApplication::setPalette(before);
  ASSERT_TRUE(done);
  EXPECT_EQ(background, "rgb(32, 34, 36)");
  EXPECT_EQ(text, "rgb(238, 238, 236)");
  EXPECT_EQ(link, "rgb(138, 180, 248)");
}

TEST_F(SitePagesTest, PageInViewFollowsAChangeOfThePalette) {
  const QPalette before = QGuiApplication::palette();
  BrowserWindow window;
  QWebEnginePage* web = openInBrowserWindow(window, kSite);
  window.show();
  ASSERT_TRUE(loaded(web));
  const std::string light = computed(web, "body", "backgroundColor");
  QGuiApplication::setPalette(darkPalette());
  const bool reloaded = loaded(web);
  const std::string dark = computed(web, "body", "backgroundColor");
  QGuiApplication::setPalette(before);
  ASSERT_TRUE(reloaded) << "the page loads again";
  EXPECT_EQ(dark, "rgb(32, 34, 36)");
  EXPECT_NE(light, dark);
}

TEST_F(SitePagesTest, OtherPathsOfTheSiteAreNotFoundWithoutLeaving) {
  BrowserWindow window;
  QWebEnginePage* web = openInBrowserWindow(window, kSite + "/no-such-page.htm");
  loaded(web);
  EXPECT_TRUE(evaluated(web, QStringLiteral("document.body.innerText"))
                  .contains(QLatin1String("ERR_FILE_NOT_FOUND")));
}

// The proxy is in the engine's way: an address of any other host does reach it, which is
// also what keeps the demonstration window working for the user's own addresses.
TEST_F(SitePagesTest, OtherHostsStillGoToTheNetwork) {
  BrowserWindow window;
  QWebEnginePage* web = openInBrowserWindow(window, "https://elsewhere.example/page.htm");
  loaded(web);
  EXPECT_TRUE(proxy_->sawHost(QStringLiteral("elsewhere.example:443")))
      << proxy_->requests().toStdString();
}

}  // namespace
}  // namespace brisklet::platform::qt
