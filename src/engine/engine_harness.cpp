#include "engine/engine_harness.h"

#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <functional>
#include <list>

#include "engine/page_recorders.h"
#include "engine/page_server.h"
#include "engine/script_click_driver.h"

namespace brisklet::engine {

namespace {

const QString kLaunchPath = QStringLiteral("/launch.html");
const QString kLeavePath = QStringLiteral("/left.html");
constexpr int kQueryTimeoutMs = 5000;
constexpr int kReactionWaitMs = 3000;
constexpr int kTickRetryMs = 500;

// A page's answer that every task queued before it has run: two timer turns in the harness's own
// script world, so a page's setTimeout(0), and one it sets from there, has run (and reported its
// errors) first. The answer comes as a console message under kTickMarker, after the messages of
// those tasks.
const QString kTickMarker = QStringLiteral("\u0001brisklet-tick ");
QString tickScript(long token) {
  return QStringLiteral(
             "setTimeout(function(){setTimeout(function(){"
             "console.debug('\u0001brisklet-tick %1');},0);},0);")
      .arg(token);
}

std::string utf8(const QString& text) { return text.toStdString(); }

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// A JavaScript string literal holding `text`.
QString jsString(const QString& text) {
  const QString array =
      QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
  return array.mid(1, array.size() - 2);
}

// `text` quoted, for a report line.
std::string quoted(const QString& text) { return utf8(jsString(text)); }

// Runs the event loop until `done` or `timeoutMs`; true when done. It sleeps until the next event;
// a heartbeat timer wakes it for the checks that go by the clock.
bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  QTimer heartbeat;
  heartbeat.start(5);
  while (!done()) {
    if (clock.elapsed() >= timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// about:blank, also as the engine gives an address it filtered out (about:blank#blocked).
bool isBlank(const QUrl& url) {
  return url.isEmpty() ||
         (url.scheme() == QLatin1String("about") && url.path() == QLatin1String("blank"));
}

bool isLocal(const QUrl& url) {
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
      scheme == QLatin1String("ws") || scheme == QLatin1String("wss") ||
      scheme == QLatin1String("ftp")) {
    return url.host() == QLatin1String("127.0.0.1");
  }
  // about:, data:, blob:, javascript: and the engine's own schemes never leave the machine;
  // file: is refused below as well, so a run reads no file.
  return scheme != QLatin1String("file");
}

WindowKind kindOf(QWebEngineNewWindowRequest::DestinationType type) {
  switch (type) {
    case QWebEngineNewWindowRequest::InNewWindow:
      return WindowKind::Window;
    case QWebEngineNewWindowRequest::InNewTab:
      return WindowKind::Tab;
    case QWebEngineNewWindowRequest::InNewBackgroundTab:
      return WindowKind::BackgroundTab;
    case QWebEngineNewWindowRequest::InNewDialog:
      break;
  }
  return WindowKind::Popup;
}

// Refuses and records every request that would leave the machine.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
 public:
  explicit LocalOnly(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (isLocal(info.requestUrl())) return;
    info.block(true);
    if (refused != nullptr)
      refused->push_back(utf8(info.requestUrl().toString(QUrl::FullyEncoded)));
  }
  std::vector<std::string>* refused = nullptr;
};

// A page that hands its console messages and main-frame navigations to the run.
class RecordingPage : public QWebEnginePage {
 public:
  explicit RecordingPage(QWebEngineProfile* profile) : QWebEnginePage(profile) {
    // window.print() asks the embedder to print; nothing is printed.
    QObject::connect(this, &QWebEnginePage::printRequested, this,
                     [this] { dialog("print (nothing printed)"); });
  }

  std::function<void(JavaScriptConsoleMessageLevel, const QString&, int)> onConsole;
  std::function<void(const QUrl&)> onNavigation;
  std::function<void(const std::string&)> onDialog;

  // What the run knows of the page's own work: `activity` counts what the page did (a console
  // message, a navigation, a load); the page is quiet once the tick asked after its latest
  // activity has come back (see kTickMarker). A page with script off runs nothing of its own.
  // A tick asked in a document that is then replaced (by what a javascript: address gave, which
  // the page announces with nothing of its own) never comes back: one unanswered for
  // kTickRetryMs is asked again.
  long activity = 0;
  long quietThrough = -1;
  bool ticking = false;
  QElapsedTimer tickAsked;   // since the latest tick was asked
  QElapsedTimer unanswered;  // since the first tick for this activity was asked
  bool scripted = true;

  void touched() {
    ++activity;
    ticking = false;
  }

  bool quiet() {
    if (!scripted || quietThrough == activity) return true;
    if (!ticking) unanswered.start();
    if (!ticking || tickAsked.elapsed() >= kTickRetryMs) {
      ticking = true;
      tickAsked.start();
      runJavaScript(tickScript(activity), QWebEngineScript::ApplicationWorld);
    }
    return false;
  }

  // Still in a script of its own: nothing came from the page, not even a tick asked again, for
  // a while since its latest activity.
  bool stillRunning() { return !quiet() && unanswered.elapsed() >= 2 * kTickRetryMs; }

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int lineNumber, const QString&) override {
    if (message.startsWith(kTickMarker)) {
      // An answer to an older tick says nothing of what came after it.
      if (message.mid(kTickMarker.size()).toLong() == activity) {
        quietThrough = activity;
        ticking = false;
      }
      return;
    }
    if (onConsole) onConsole(level, message, lineNumber);
  }
  // A page's dialog is answered at once, as a user who clicks OK: the engine's own would wait
  // for a click that never comes, and the run with it.
  void javaScriptAlert(const QUrl&, const QString& message) override {
    dialog("alert " + quoted(message));
  }
  bool javaScriptConfirm(const QUrl&, const QString& message) override {
    dialog("confirm " + quoted(message) + " answered OK");
    return true;
  }
  bool javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue,
                        QString* result) override {
    dialog("prompt " + quoted(message) + " answered " + quoted(defaultValue));
    *result = defaultValue;
    return true;
  }
  void dialog(const std::string& text) {
    if (onDialog) onDialog(text);
  }
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (isMainFrame && onNavigation) onNavigation(url);
    return isLocal(url);
  }
};

std::string errorText(const QString& message, int line) {
  return utf8(message) + " (line " + std::to_string(line) + ")";
}

// What the link or the button form clicks: the request's selector, or the form's own.
QString launchSelector(const LaunchRequest& request, const char* formSelector) {
  return request.LaunchSelector.empty() ? QString::fromLatin1(formSelector)
                                        : qtext(request.LaunchSelector);
}

QString defaultTemplate(generator::LaunchMode mode) {
  const bool bodyForm =
      mode == generator::LaunchMode::OnLoad || mode == generator::LaunchMode::OnUnload;
  return QStringLiteral("<html><head><title>launch</title>{script}</head>") +
         (bodyForm ? QStringLiteral("{snippet}") : QStringLiteral("<body>{snippet}")) +
         QStringLiteral("</body></html>");
}

}  // namespace

std::string_view WindowKindName(WindowKind kind) {
  switch (kind) {
    case WindowKind::Popup:
      return "popup";
    case WindowKind::Window:
      return "window";
    case WindowKind::Tab:
      return "tab";
    case WindowKind::BackgroundTab:
      return "background tab";
  }
  return "popup";
}

bool LaunchReport::Blocked() const { return !OpenCalls.empty() && Windows.empty(); }

class EngineHarness::Impl {
 public:
  explicit Impl(InputDriver* driver) : driver_(driver != nullptr ? driver : &scriptDriver_) {
    profile_ = new QWebEngineProfile(&owner_);  // no storage name: off the record
    interceptor_ = new LocalOnly(&owner_);
    profile_->setUrlRequestInterceptor(interceptor_);
    QWebEngineSettings* settings = profile_->settings();
    // A browser's popup blocker: script opens a window only in answer to a user gesture.
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A popup sent to an address that does not answer gets no page of the engine's own that says
    // so: none of the generated code runs in it, and making and drawing it cost tens of
    // milliseconds a run. The failed load is still reported (the popup's address, its load).
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  }

  ~Impl() { profile_->setUrlRequestInterceptor(nullptr); }

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(server_.port()) + "/"; }

  LaunchReport run(const LaunchRequest& request);

 private:
  struct Popup {
    RecordingPage* page = nullptr;
    bool loading = true;
    bool clickPending = false;  // PopupClickSelector waits for a served page to load
    bool clicking = false;      // the click is on its way
  };

  QUrl url(const QString& path) const { return QUrl(qtext(baseUrl()) + path.mid(1)); }
  QVariant evaluate(QWebEnginePage& page, const QString& code, quint32 world);
  std::string pageHtml(const LaunchRequest& request) const;
  void adopt(QWebEngineNewWindowRequest& windowRequest, const LaunchRequest& request);
  bool clickFirst(QWebEnginePage& page, const QString& selector);
  void dropPages(RecordingPage* launchPage);
  void measurePopups(LaunchReport& report);
  void touch() {
    lastActivity_.restart();
    ++activity_;
  }
  // Something happened in `page`: the run waits for the page to be quiet again.
  void touch(RecordingPage& page) {
    page.touched();
    touch();
  }
  bool settled(const LaunchRequest& request);
  bool clickTimes(QWebEnginePage& page, const QString& selector, const LaunchRequest& request,
                  const std::function<int()>& remaining);

  QObject owner_;
  ScriptClickDriver scriptDriver_;
  InputDriver* driver_;
  QWebEngineProfile* profile_ = nullptr;
  LocalOnly* interceptor_ = nullptr;
  PageServer server_;

  // State of the run in progress.
  LaunchReport* report_ = nullptr;
  RecordingPage* launchPage_ = nullptr;
  std::list<Popup> popups_;
  QElapsedTimer lastActivity_;
  long activity_ = 0;                   // counts touch(): anything the pages did
  std::size_t newWindowsAnswered_ = 0;  // window.open calls that answered a window new to the page
};

namespace {

// Shared, since an answer may come after the wait for it has given up.
using Answer = std::shared_ptr<std::optional<QVariant>>;

Answer ask(QWebEnginePage& page, const QString& code, quint32 world) {
  auto answer = std::make_shared<std::optional<QVariant>>();
  page.runJavaScript(code, world, [answer](const QVariant& value) { *answer = value; });
  return answer;
}

}  // namespace

QVariant EngineHarness::Impl::evaluate(QWebEnginePage& page, const QString& code, quint32 world) {
  const Answer answer = ask(page, code, world);
  spinUntil([&] { return answer->has_value(); }, kQueryTimeoutMs);
  return answer->value_or(QVariant());
}

std::string EngineHarness::Impl::pageHtml(const LaunchRequest& request) const {
  QString page =
      request.PageTemplate.empty() ? defaultTemplate(request.Mode) : qtext(request.PageTemplate);
  // One pass each, so a snippet that itself holds "{script}" is not expanded.
  const qsizetype scriptAt = page.indexOf(QStringLiteral("{script}"));
  if (scriptAt >= 0) page.replace(scriptAt, 8, QStringLiteral("\u0002"));
  const qsizetype snippetAt = page.indexOf(QStringLiteral("{snippet}"));
  if (snippetAt >= 0) page.replace(snippetAt, 9, QStringLiteral("\u0003"));
  std::string html = utf8(page);
  const auto put = [&html](char mark, const std::string& text) {
    const std::size_t at = html.find(mark);
    if (at != std::string::npos) html.replace(at, 1, text);
  };
  put('\x02', request.ScriptBlock);
  put('\x03', request.LaunchSnippet);
  return html;
}

bool EngineHarness::Impl::clickFirst(QWebEnginePage& page, const QString& selector) {
  const QVariant centre =
      evaluate(page,
               QStringLiteral("(function(){var e=document.querySelector(%1);if(!e)return null;"
                              "e.scrollIntoView({block:'center'});var r=e.getBoundingClientRect();"
                              "return [r.left+r.width/2,r.top+r.height/2];})()")
                   .arg(jsString(selector)),
               QWebEngineScript::ApplicationWorld);
  const QVariantList at = centre.toList();
  if (at.size() != 2) return false;
  const long before = activity_;
  driver_->click(page, Point{at[0].toDouble(), at[1].toDouble()}, utf8(selector));
  // A loaded machine can take a while to deliver the click; the quiet time of SettleMs counts
  // from the page's first reaction to it, not from the click.
  spinUntil([&] { return activity_ != before; }, kReactionWaitMs);
  return true;
}

void EngineHarness::Impl::adopt(QWebEngineNewWindowRequest& windowRequest,
                                const LaunchRequest& request) {
  touch(*launchPage_);
  OpenedWindow window;
  window.Kind = kindOf(windowRequest.destination());
  window.UserInitiated = windowRequest.isUserInitiated();
  const QRect geometry = windowRequest.requestedGeometry();
  window.RequestedGeometry = {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
  window.RequestedUrl = utf8(windowRequest.requestedUrl().toString(QUrl::FullyEncoded));
  report_->Windows.push_back(window);
  const std::size_t index = report_->Windows.size() - 1;

  auto* page = new RecordingPage(profile_);
  popups_.push_back(Popup{page, true, !request.PopupClickSelector.empty()});
  Popup& popup = popups_.back();
  LaunchReport* report = report_;
  page->onConsole = [this, page, report, index](QWebEnginePage::JavaScriptConsoleMessageLevel level,
                                                const QString& message, int line) {
    touch(*page);
    if (level == QWebEnginePage::ErrorMessageLevel)
      report->Windows[index].ScriptErrors.push_back(errorText(message, line));
  };
  page->onNavigation = [this, page, report, index](const QUrl& target) {
    touch(*page);
    report->Windows[index].Navigations.push_back(utf8(target.toString(QUrl::FullyEncoded)));
  };
  page->onDialog = [this, page, report, index](const std::string& text) {
    touch(*page);
    report->Windows[index].Dialogs.push_back(text);
  };
  QObject::connect(page, &QWebEnginePage::loadStarted, page, [this, &popup, page] {
    touch(*page);
    popup.loading = true;
  });
  const QString servedPrefix = qtext(baseUrl());
  const QString selector = qtext(request.PopupClickSelector);
  QObject::connect(page, &QWebEnginePage::loadFinished, page,
                   [this, &popup, page, report, index, servedPrefix, selector](bool) {
                     touch(*page);
                     popup.loading = false;
                     if (!popup.clickPending || !page->url().toString().startsWith(servedPrefix))
                       return;
                     popup.clickPending = false;
                     popup.clicking = true;
                     // Deferred: the click runs the event loop, which must not re-enter here.
                     QTimer::singleShot(0, page, [this, &popup, page, report, index, selector] {
                       report->Windows[index].Clicked = clickFirst(*page, selector);
                       popup.clicking = false;
                       touch(*page);
                     });
                   });
  QObject::connect(page, &QWebEnginePage::windowCloseRequested, page, [this, page, report, index] {
    touch(*page);
    report->Windows[index].ClosedByScript = true;
  });
  driver_->attach(*page);
  if (window.Kind == WindowKind::Popup && !geometry.size().isEmpty())
    driver_->placeWindow(*page, window.RequestedGeometry);
  windowRequest.openIn(page);
  // about:blank opens without a load of its own, so a popup that is never sent anywhere
  // does not hold the run up.
  if (windowRequest.requestedUrl().isEmpty() ||
      windowRequest.requestedUrl() == QUrl(QStringLiteral("about:blank")))
    popup.loading = false;
}

// The run is complete when every window.open call that answered a new window has brought it,
// every popup has finished loading (or failed) and taken its click, and every page is quiet:
// what its tasks report (an error in a popup's onload, in a setTimeout(0) it set) has arrived.
// Each check asks a quiet() page that is not yet known to be quiet for a tick, so the checks
// must go on until it answers.
bool EngineHarness::Impl::settled(const LaunchRequest& request) {
  bool complete = report_->Windows.size() >= newWindowsAnswered_;
  if (!launchPage_->quiet()) complete = false;
  for (Popup& popup : popups_) {
    if (popup.loading || popup.clicking || !popup.page->quiet()) complete = false;
  }
  if (!complete) return false;
  return lastActivity_.elapsed() >= request.SettleMs;
}

// Each click after the first waits until the page has settled from the one before, as a user
// who clicks again once the popup is there.
bool EngineHarness::Impl::clickTimes(QWebEnginePage& page, const QString& selector,
                                     const LaunchRequest& request,
                                     const std::function<int()>& remaining) {
  for (int click = 0; click < std::max(1, request.Clicks); ++click) {
    if (click > 0) {
      touch(*launchPage_);
      spinUntil([&] { return settled(request); }, remaining());
    }
    if (!clickFirst(page, selector)) return false;
  }
  return true;
}

// Asks each popup's page, in the harness's own script world, what it sees of its window and
// what its body reads; a page still in a script of its own answers nothing.
void EngineHarness::Impl::measurePopups(LaunchReport& report) {
  std::vector<Answer> answers;
  std::size_t index = 0;
  for (Popup& popup : popups_) {
    OpenedWindow& window = report.Windows[index++];
    // Unshown (see InputDriver::placeWindow), such a page sees no window to measure.
    window.Blank = isBlank(QUrl(qtext(window.RequestedUrl)));
    for (const std::string& address : window.Navigations)
      window.Blank = window.Blank && isBlank(QUrl(qtext(address)));
    answers.push_back(window.StillRunning
                          ? nullptr
                          : ask(*popup.page,
                                QStringLiteral("[innerWidth, innerHeight, outerWidth, outerHeight,"
                                               " screenX, screenY,"
                                               " document.body ? document.body.innerText : '']"),
                                QWebEngineScript::ApplicationWorld));
  }
  spinUntil(
      [&] {
        for (const Answer& answer : answers)
          if (answer && !answer->has_value()) return false;
        return true;
      },
      kQueryTimeoutMs);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (!answers[i]) continue;
    const QVariantList seen = answers[i]->value_or(QVariant()).toList();
    if (seen.size() != 7) continue;
    if (!report.Windows[i].Blank) {
      report.Windows[i].Seen = WindowMetrics{seen[0].toInt(), seen[1].toInt(), seen[2].toInt(),
                                             seen[3].toInt(), seen[4].toInt(), seen[5].toInt()};
    }
    report.Windows[i].BodyText = utf8(seen[6].toString());
  }
}

void EngineHarness::Impl::dropPages(RecordingPage* launchPage) {
  for (Popup& popup : popups_) {
    driver_->detach(*popup.page);
    delete popup.page;
  }
  popups_.clear();
  driver_->detach(*launchPage);
  delete launchPage;
}

LaunchReport EngineHarness::Impl::run(const LaunchRequest& request) {
  LaunchReport report;
  report_ = &report;
  interceptor_->refused = &report.RefusedRequests;
  QElapsedTimer runClock;
  runClock.start();
  const auto remaining = [&] {
    return std::max(0, request.TimeoutMs - static_cast<int>(runClock.elapsed()));
  };

  server_.clearPages();
  server_.setPolicy(QByteArray::fromStdString(request.ContentSecurityPolicy));
  server_.setPage(kLeavePath, "<html><body>left</body></html>");
  for (const auto& [path, html] : request.Pages)
    server_.setPage(qtext(path), QByteArray::fromStdString(html));
  server_.setPage(kLaunchPath, QByteArray::fromStdString(pageHtml(request)));

  auto* page = new RecordingPage(profile_);
  launchPage_ = page;
  newWindowsAnswered_ = 0;
  page->scripted = request.JavaScriptEnabled;
  page->scripts().insert([] {
    QWebEngineScript recorder;
    recorder.setName(QStringLiteral("brisklet-open-recorder"));
    recorder.setInjectionPoint(QWebEngineScript::DocumentCreation);
    recorder.setWorldId(QWebEngineScript::MainWorld);
    recorder.setRunsOnSubFrames(true);
    recorder.setSourceCode(kOpenRecorder);
    return recorder;
  }());
  page->scripts().insert([] {
    QWebEngineScript recorder;
    recorder.setName(QStringLiteral("brisklet-policy-recorder"));
    recorder.setInjectionPoint(QWebEngineScript::DocumentCreation);
    recorder.setWorldId(QWebEngineScript::MainWorld);
    recorder.setSourceCode(kPolicyRecorder);
    return recorder;
  }());
  page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, request.JavaScriptEnabled);
  page->onDialog = [this, page, &report](const std::string& text) {
    touch(*page);
    report.Dialogs.push_back(text);
  };
  page->onNavigation = [this, page, &report](const QUrl& target) {
    if (!report.Loaded) return;
    touch(*page);
    report.PageNavigations.push_back(utf8(target.toString(QUrl::FullyEncoded)));
  };
  page->onConsole = [this, page, &report](QWebEnginePage::JavaScriptConsoleMessageLevel level,
                                          const QString& message, int line) {
    if (message.startsWith(kOpenMarker)) {
      touch(*page);
      const QJsonArray call =
          QJsonDocument::fromJson(message.mid(kOpenMarker.size()).toUtf8()).array();
      report.OpenCalls.push_back(OpenCall{utf8(call.at(0).toString()), utf8(call.at(1).toString()),
                                          utf8(call.at(2).toString()), call.at(3).toBool()});
      if (call.at(4).toBool()) ++newWindowsAnswered_;
      return;
    }
    if (message.startsWith(kPolicyMarker)) {
      touch(*page);
      const QJsonArray violation =
          QJsonDocument::fromJson(message.mid(kPolicyMarker.size()).toUtf8()).array();
      report.PolicyViolations.push_back(utf8(violation.at(0).toString()) + " " +
                                        utf8(violation.at(1).toString()));
      return;
    }
    touch(*page);
    if (level == QWebEnginePage::ErrorMessageLevel)
      report.ScriptErrors.push_back(errorText(message, line));
  };
  QObject::connect(page, &QWebEnginePage::newWindowRequested, page,
                   [this, &request](QWebEngineNewWindowRequest& windowRequest) {
                     adopt(windowRequest, request);
                   });
  bool loadDone = false;
  bool loadOk = false;
  const QMetaObject::Connection loads =
      QObject::connect(page, &QWebEnginePage::loadFinished, page, [&](bool ok) {
        loadDone = true;
        loadOk = ok;
      });
  driver_->attach(*page);
  lastActivity_.start();
  page->load(url(kLaunchPath));
  spinUntil([&] { return loadDone; }, remaining());
  report.Loaded = loadOk;
  report.TrustedInput = driver_->isRealInput();

  if (!report.Loaded) {
    report.Failure = loadDone ? "the launching page did not load" : "timed out loading the page";
  } else {
    // Asked together, so one wait covers both answers: the page as it stands after its load.
    const Answer state =
        ask(*page,
            QStringLiteral(
                "[screen.width, screen.height, document.body ? document.body.innerText : '']"),
            QWebEngineScript::ApplicationWorld);
    const Answer defined = request.FunctionName.empty()
                               ? nullptr
                               : ask(*page,
                                     QStringLiteral("typeof window[%1] === 'function'")
                                         .arg(jsString(qtext(request.FunctionName))),
                                     QWebEngineScript::MainWorld);
    spinUntil([&] { return state->has_value() && (!defined || defined->has_value()); },
              kQueryTimeoutMs);
    const QVariantList seen = state->value_or(QVariant()).toList();
    if (seen.size() == 3) {
      report.ScreenWidth = seen[0].toInt();
      report.ScreenHeight = seen[1].toInt();
      report.BodyText = utf8(seen[2].toString());
    }
    if (defined) report.FunctionDefined = defined->value_or(QVariant()).toBool();
    switch (request.Mode) {
      case generator::LaunchMode::StandardLink:
        report.Triggered = clickTimes(*page, launchSelector(request, "a"), request, remaining);
        if (!report.Triggered) report.Failure = "the page has no link to click";
        break;
      case generator::LaunchMode::ButtonClick:
        report.Triggered = clickTimes(*page, launchSelector(request, "input"), request, remaining);
        if (!report.Triggered) report.Failure = "the page has no button to click";
        break;
      case generator::LaunchMode::OnLoad:
        report.Triggered = true;
        break;
      case generator::LaunchMode::OnUnload:
        loadDone = false;
        page->load(url(kLeavePath));
        spinUntil([&] { return loadDone; }, remaining());
        report.Triggered = loadDone;
        if (!loadDone) report.Failure = "timed out leaving the page";
        break;
    }
    touch(*launchPage_);
  }
  QObject::disconnect(loads);

  if (report.Loaded && !spinUntil([&] { return settled(request); }, remaining())) {
    // A page that stopped answering is still in a script of its own: that is what it does, and
    // the report says so. Anything else the run waited for (a page that kept busy, a load that
    // never ended) is the harness's failure.
    report.StillRunning = launchPage_->stillRunning();
    bool running = report.StillRunning;
    bool waiting = report.Windows.size() < newWindowsAnswered_;
    std::size_t index = 0;
    for (Popup& popup : popups_) {
      OpenedWindow& window = report.Windows[index++];
      window.StillRunning = popup.page->stillRunning();
      running = running || window.StillRunning;
      if (!window.StillRunning && (popup.loading || popup.clicking)) waiting = true;
    }
    if ((waiting || !running) && report.Failure.empty())
      report.Failure = "timed out waiting for the page to settle";
  }
  measurePopups(report);
  const QUrl putOn =
      url(request.Mode == generator::LaunchMode::OnUnload && report.Triggered ? kLeavePath
                                                                              : kLaunchPath);
  if (report.Loaded && page->url() != putOn)
    report.PageEndedOn = utf8(page->url().toString(QUrl::FullyEncoded));

  dropPages(page);
  launchPage_ = nullptr;
  interceptor_->refused = nullptr;
  report_ = nullptr;
  return report;
}

EngineHarness::EngineHarness(InputDriver* driver) : impl_(std::make_unique<Impl>(driver)) {}

EngineHarness::~EngineHarness() = default;

std::string EngineHarness::baseUrl() const { return impl_->baseUrl(); }

std::string EngineHarness::engineName() const {
  return std::string("Qt WebEngine ") + qWebEngineVersion() + ", Chromium " +
         qWebEngineChromiumVersion();
}

LaunchReport EngineHarness::run(const LaunchRequest& request) { return impl_->run(request); }

}  // namespace brisklet::engine
