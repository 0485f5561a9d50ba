/*
 * Runs a WebKitGTK browser by sending it HTTP commands with JSON bodies and waiting for each
 * answer. start() brings up a display, a session bus and the WebDriver server in that order, since
 * the server's environment names the first two, then opens one session whose id becomes part of
 * base_. After that the page methods go through use(), which selects the window, and command(),
 * which sends the request and leaves the reason for a failed one in failure_. Console messages and
 * errors take another path: a script inside the page queues them, and takeEvents() fetches them
 * with evaluate(). network_ exists only from start() until stop(), so no command may be sent
 * outside that span.
 */
#include "engine/browsers/webkit_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpServer>
#include <algorithm>
#include <cmath>

#include "engine/browsers/event_wait.h"

namespace brisklet::engine {

namespace {

// Bounds each wait of start() separately (the display number, the bus address, the server
// listening, the new session), so a slow start can take longer than this in total.
constexpr int kStartMs = 20000;
const char kMiniBrowser[] = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Keeps the page's console messages and uncaught errors in a queue the driver empties; runs
// before the recorders, so their console.info is the one it keeps.
const char kEventQueue[] = R"JS((function () {
  var queue = [];
  Object.defineProperty(window, '__briskletEvents', {value: queue});
  var join = Array.prototype.join;
  var push = Array.prototype.push;
  var keep = function (level) {
    var original = console[level];
    console[level] = function () {
      push.call(queue, ['console', join.call(arguments, ' ')]);
      return original.apply(console, arguments);
    };
  };
  keep('info');
  keep('log');
  window.addEventListener('error', function (event) {
    push.call(queue, ['error', event.message + ' (line ' + event.lineno + ')']);
  });
})();
)JS";

// A free port of 127.0.0.1 for the driver to listen on.
quint16 freePort() {
  // The probe closes its socket when it goes out of scope, which leaves the port for
  // WebKitWebDriver to bind. 0 means that no port was to be had.
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

// The first line a helper writes on `fd` (Xvfb's display number on -displayfd, dbus-daemon's
// address on --print-address), or empty.
std::string readLine(int fd, int ms) {
  std::string text;
  // `ms` limits each wait for more bytes, not the whole line.
  pollfd wait{fd, POLLIN, 0};
  while (text.find('\n') == std::string::npos && ::poll(&wait, 1, ms) > 0) {
    char chunk[32];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // End of file comes here when the helper exits. Text without a newline counts as no answer, so
    // a cut-off number or address is never used.
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  const std::size_t end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(0, end);
}

}  // namespace

WebKitDriver::WebKitDriver(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

WebKitDriver::~WebKitDriver() { stop(); }

// Each step returns false with failure_ set when its helper is missing or silent. What was started
// before it keeps running until stop() or the destructor ends it.
bool WebKitDriver::start() {
  const QString webDriver = BrowserProcess::find(QStringLiteral("WebKitWebDriver"));
  if (webDriver.isEmpty() || !QFileInfo(QString::fromLatin1(kMiniBrowser)).isExecutable()) {
    failure_ = "webkit: not installed (no WebKitWebDriver on PATH, or no MiniBrowser)";
    return false;
  }
  const QString xvfb = BrowserProcess::find(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) {
    failure_ = "webkit: no display (WebKitGTK needs one, and Xvfb is not installed)";
    return false;
  }
  // O_CLOEXEC keeps both ends out of other child processes; Xvfb gets the write end as its
  // descriptor 3, the number given to -displayfd.
  int displayPipe[2];
  if (::pipe2(displayPipe, O_CLOEXEC) != 0) {
    failure_ = "webkit: no display (no pipe to Xvfb)";
    return false;
  }
  const bool xStarted = display_.start(xvfb,
                                       {QStringLiteral("-displayfd"), QStringLiteral("3"),
                                        QStringLiteral("-screen"), QStringLiteral("0"),
                                        QString::number(screenWidth_) + QLatin1Char('x') +
                                            QString::number(screenHeight_) + QStringLiteral("x24"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                                       {{displayPipe[1], 3}});
  ::close(displayPipe[1]);
  // Our copy of the write end is closed by now, so an Xvfb that dies gives end of file at once
  // instead of using up the whole wait. A line "99" becomes DISPLAY=:99 below.
  const std::string display = xStarted ? readLine(displayPipe[0], kStartMs) : std::string();
  ::close(displayPipe[0]);
  if (display.empty()) {
    failure_ = "webkit: no display (Xvfb would not start)";
    return false;
  }
  // A session bus of its own: left to itself, GTK has one launched (and an accessibility bus)
  // that leave the process group and outlive the browser.
  const QString busDaemon = BrowserProcess::find(QStringLiteral("dbus-daemon"));
  int busPipe[2];
  if (busDaemon.isEmpty() || ::pipe2(busPipe, O_CLOEXEC) != 0) {
    failure_ = "webkit: would not start (no dbus-daemon for its session bus)";
    return false;
  }
  const bool busStarted =
      bus_.start(busDaemon,
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--nopidfile"), QStringLiteral("--print-address=3")},
                 {{busPipe[1], 3}});
  ::close(busPipe[1]);
  const std::string bus = busStarted ? readLine(busPipe[0], kStartMs) : std::string();
  ::close(busPipe[0]);
  if (bus.empty()) {
    failure_ = "webkit: would not start (its session bus did not start)";
    return false;
  }
  const quint16 port = freePort();
  if (port == 0 ||
      !driver_.start(webDriver, {QStringLiteral("--port=") + QString::number(port)}, {},
                     {QStringLiteral("DISPLAY=:") + QString::fromStdString(display),
                      QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + QString::fromStdString(bus),
                      QStringLiteral("NO_AT_BRIDGE=1"), QStringLiteral("GTK_A11Y=none")})) {
    failure_ = "webkit: would not start (WebKitWebDriver)";
    return false;
  }
  network_ = std::make_unique<QNetworkAccessManager>();
  network_->setProxy(QNetworkProxy::NoProxy);
  base_ = "http://127.0.0.1:" + std::to_string(port);
  // In these initializer lists a lone string in braces becomes an array of one, as "args" and
  // "noProxy" need. Prompts are accepted automatically, so an open alert does not block the
  // commands that follow.
  const Json capabilities = {
      {"capabilities",
       {{"alwaysMatch",
         {{"webkitgtk:browserOptions", {{"binary", kMiniBrowser}, {"args", {"--automation"}}}},
          {"proxy",
           {{"proxyType", "manual"},
            {"httpProxy", "127.0.0.1:9"},
            {"sslProxy", "127.0.0.1:9"},
            {"noProxy", {"127.0.0.1"}}}},
          {"timeouts", {{"pageLoad", 10000}, {"script", 10000}}},
          {"unhandledPromptBehavior", "accept"}}}}}};
  // The driver takes a moment to listen: its status is asked for until it answers. The session
  // is then asked for once: a new session is no request to repeat, since a driver still busy
  // making the first (MiniBrowser starting on a loaded machine) refuses a second one with
  // "Maximum number of active sessions".
  WaitFor([&] { return listening(base_) || !driver_.running(); }, kStartMs);
  // The wait above also ends when the driver dies, in which case there is nothing to ask.
  const Json session = driver_.running()
                           ? command("POST", "/session", capabilities, kStartMs).value_or(Json())
                           : Json();
  if (!session.is_object() || !session.contains("sessionId")) {
    failure_ = "webkit: would not start (" + failure_ + ")";
    return false;
  }
  base_ += "/session/" + session["sessionId"].get<std::string>();
  version_ = "WebKitGTK " +
             session.value("capabilities", Json::object()).value("browserVersion", std::string()) +
             " (MiniBrowser)";
  const Json handle = command("GET", "/window").value_or(Json());
  if (!handle.is_string()) return false;
  first_ = current_ = handle.get<std::string>();
  return true;
}

bool WebKitDriver::listening(const std::string& base) {
  QNetworkRequest request(QUrl(QString::fromStdString(base + "/status")));
  request.setTransferTimeout(2000);
  QNetworkReply* reply = network_->get(request);
  WaitFor([reply] { return reply->isFinished(); }, 3000);
  // Any answer, even an error of HTTP, comes from a server that listens.
  const bool answered =
      reply->isFinished() && reply->error() != QNetworkReply::ConnectionRefusedError &&
      reply->error() != QNetworkReply::RemoteHostClosedError &&
      reply->error() != QNetworkReply::TimeoutError &&
      reply->error() != QNetworkReply::OperationCanceledError && !reply->readAll().isEmpty();
  reply->abort();
  reply->deleteLater();
  return answered;
}

std::optional<nlohmann::json> WebKitDriver::command(const char* verb, const std::string& path,
                                                    const Json& body, int ms) {
  // Creating a session is the one command outside a session, so any session part is cut from
  // base_. Before the first session find() gives npos and substr() keeps the whole address.
  const bool session = path == "/session";
  QNetworkRequest request(QUrl(
      QString::fromStdString((session ? base_.substr(0, base_.find("/session")) : base_) + path)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setTransferTimeout(ms);
  QNetworkReply* reply = network_->sendCustomRequest(
      request, verb, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
  // The extra second lets the request's own timeout finish the reply first.
  WaitFor([reply] { return reply->isFinished(); }, ms + 1000);
  // The body is read before abort() closes the reply. The HTTP status is not looked at, since
  // WebDriver sends its errors as JSON too.
  const QByteArray text = reply->isFinished() ? reply->readAll() : QByteArray();
  const bool finished = reply->isFinished();
  reply->abort();
  reply->deleteLater();
  if (!finished || text.isEmpty()) {
    failure_ = std::string("webkit: no answer to ") + verb + " " + path;
    return std::nullopt;
  }
  // Parsing without exceptions gives a discarded value for text that is not JSON, handled like an
  // answer without "value".
  const Json answer = Json::parse(text.toStdString(), nullptr, false);
  if (answer.is_discarded() || !answer.contains("value")) {
    failure_ = std::string("webkit: no answer to ") + verb + " " + path;
    return std::nullopt;
  }
  const Json& value = answer["value"];
  if (value.is_object() && value.contains("error")) {
    failure_ = "webkit: " + path + ": " + value["error"].get<std::string>() + " " +
               value.value("message", std::string());
    return std::nullopt;
  }
  // A JSON null is still a value here, so callers can tell a command that succeeded with nothing
  // to say from one that failed.
  return value;
}

// WebDriver commands act on the session's selected window. current_ mirrors that selection to save
// a request, and changes only once the switch has succeeded.
bool WebKitDriver::use(const std::string& page) {
  if (page == current_) return true;
  if (!command("POST", "/window", {{"handle", page}})) return false;
  current_ = page;
  return true;
}

std::string WebKitDriver::inPageScript(const std::string& preload) const {
  return std::string(kEventQueue) + preload;
}

// The preload argument is unused, since the page must load inPageScript() itself. The page joins
// launchPages_ only after its navigation succeeded, and only pages listed there are asked for
// events.
std::string WebKitDriver::openPage(const std::string& url, const std::string&) {
  const Json created = command("POST", "/window/new", {{"type", "window"}}).value_or(Json());
  if (!created.is_object() || !created.contains("handle")) return {};
  const std::string page = created["handle"].get<std::string>();
  if (!navigate(page, url)) return {};
  launchPages_.push_back(page);
  return page;
}

bool WebKitDriver::navigate(const std::string& page, const std::string& url) {
  return use(page) && command("POST", "/url", {{"url", url}}).has_value();
}

// The text is placed after "return", so it must be an expression, not statements. Null stands for
// a failed command as well as for a script result of null.
nlohmann::json WebKitDriver::evaluate(const std::string& page, const std::string& expression) {
  if (!use(page)) return nullptr;
  return command("POST", "/execute/sync",
                 {{"script", "return (" + expression + ");"}, {"args", Json::array()}})
      .value_or(Json());
}

// Coordinates count from the viewport's corner and are rounded to whole pixels, so 10.5 becomes
// 11. Move, press and release travel in one command.
bool WebKitDriver::click(const std::string& page, double x, double y) {
  if (!use(page)) return false;
  const Json pointer = {{"type", "pointer"},
                        {"id", "mouse"},
                        {"parameters", {{"pointerType", "mouse"}}},
                        {"actions", Json::array({{{"type", "pointerMove"},
                                                  {"x", static_cast<int>(std::lround(x))},
                                                  {"y", static_cast<int>(std::lround(y))},
                                                  {"origin", "viewport"}},
                                                 {{"type", "pointerDown"}, {"button", 0}},
                                                 {{"type", "pointerUp"}, {"button", 0}}})}};
  return command("POST", "/actions", {{"actions", Json::array({pointer})}}).has_value();
}

std::vector<BrowserPage> WebKitDriver::pages() {
  std::vector<BrowserPage> all;
  const Json handles = command("GET", "/window/handles").value_or(Json());
  if (!handles.is_array()) return all;
  for (const Json& handle : handles) {
    const std::string id = handle.get<std::string>();
    // The handle serves as both page and window id, since each page has a window of its own. The
    // session's first window is listed too.
    all.push_back({id, {}, id});
  }
  return all;
}

std::vector<BrowserEvent> WebKitDriver::takeEvents() {
  for (const std::string& page : launchPages_) {
    // splice(0) empties the queue while returning it, so no event is reported twice. A document
    // that did not load the queue script gives an empty array.
    const Json queued = evaluate(page, "(window.__briskletEvents || []).splice(0)");
    if (!queued.is_array()) continue;
    for (const Json& event : queued) {
      if (!event.is_array() || event.size() != 2) continue;
      events_.push_back(
          {event[0] == "error" ? BrowserEvent::Kind::Error : BrowserEvent::Kind::Console, page,
           event[1].get<std::string>()});
    }
  }
  // Swapping hands over the events and leaves events_ empty for the next call.
  std::vector<BrowserEvent> taken;
  taken.swap(events_);
  return taken;
}

void WebKitDriver::closePage(const std::string& page) {
  // Closing the last window would end the session, so the first one is kept. The page must be
  // selected before the DELETE, which closes whichever window is current.
  if (page == first_ || !use(page)) return;
  command("DELETE", "/window");
  // Messages still queued in the page are gone with it; takeEvents() has to run before this to get
  // them.
  std::erase(launchPages_, page);
  // The selected window no longer exists. Clearing the name first means that, even if the switch
  // back fails, no later use() takes the closed window for the current one.
  current_.clear();
  use(first_);
}

void WebKitDriver::stop() {
  // The profile goes with the browser, so nothing is lost in ending it at once.
  network_.reset();
  // The browser's side ends before the bus and the display it depends on, the reverse of start().
  driver_.stop(0);
  bus_.stop(0);
  display_.stop(0);
}

}  // namespace brisklet::engine
