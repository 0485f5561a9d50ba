/*
 * Drives a headless Firefox over WebDriver BiDi, as JSON messages on a web socket. start writes
 * the profile's settings, launches the browser, reads the socket's address from its standard
 * error, connects and opens a session; the other commands depend on that order. send files a reply
 * handler under an id, call waits for it in the event loop, and dispatch hands each incoming
 * message to its handler or turns it into an entry of events_. Pages are named by their browsing
 * context ids, and no list of them is kept: pages asks the browser each time.
 */
#include "engine/browsers/firefox_driver.h"

#include <QFile>
#include <QUrl>
#include <QWebSocket>
#include <cmath>

#include "engine/browsers/event_wait.h"

namespace brisklet::engine {

namespace {

// Applies twice in start, to the wait for the address and to the wait for the socket, so the two
// together can take 60 s.
constexpr int kStartMs = 30000;

// The profile's own settings: the popup blocker on (the remote agent turns it off), nothing
// fetched from outside (a proxy that does not answer, for anything the interception misses),
// no first-run pages.
constexpr char kUserPrefs[] = R"(user_pref("dom.disable_open_during_load", true);
user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", 9);
user_pref("network.proxy.ssl", "127.0.0.1");
user_pref("network.proxy.ssl_port", 9);
user_pref("network.proxy.no_proxies_on", "127.0.0.1");
user_pref("network.proxy.allow_hijacking_localhost", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
user_pref("browser.tabs.warnOnClose", false);
)";

// A BiDi remote value as plain JSON (arrays, numbers, strings, booleans, null).
nlohmann::json plain(const nlohmann::json& remote) {
  // Works through arrays recursively; objects, undefined and other types become null. An array of
  // the number 1 and an undefined gives [1,null].
  const std::string type = remote.value("type", std::string());
  if (type == "array") {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : remote["value"]) list.push_back(plain(item));
    return list;
  }
  // BiDi sends NaN, the infinities and negative zero as strings under type "number"; those fall
  // through to null.
  if (type == "number" && remote["value"].is_number()) return remote["value"];
  if (type == "string" || type == "boolean") return remote["value"];
  return nullptr;
}

}  // namespace

FirefoxDriver::FirefoxDriver(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

FirefoxDriver::~FirefoxDriver() { stop(); }

bool FirefoxDriver::start() {
  // The ESR build is preferred when both are on PATH.
  QString program = BrowserProcess::find(QStringLiteral("firefox-esr"));
  if (program.isEmpty()) program = BrowserProcess::find(QStringLiteral("firefox"));
  if (program.isEmpty()) {
    failure_ = "firefox: not installed (no firefox-esr or firefox on PATH)";
    return false;
  }
  // Firefox reads user.js as it starts, so the file has to be complete before the launch.
  QFile prefs(process_.profile() + QStringLiteral("/user.js"));
  if (!prefs.open(QIODevice::WriteOnly) || prefs.write(kUserPrefs) < 0) {
    failure_ = "firefox: would not start (its profile could not be written)";
    return false;
  }
  // Flushes the settings to disk; left open, they could still sit in the buffer when the browser
  // reads the file.
  prefs.close();
  // Set before the launch so that no output is missed. Text comes in arbitrary pieces, so it is
  // collected and searched as a whole.
  process_.onStandardError([this](const QByteArray& text) {
    errorText_ += text.toStdString();
    const std::size_t at = errorText_.find("WebDriver BiDi listening on ");
    // The first address found is kept; later output cannot replace it.
    if (!address_.empty() || at == std::string::npos) return;
    const std::size_t end = errorText_.find('\n', at);
    // Without the line's end the piece may stop in the middle of the port number, so the address
    // is taken only once the newline is there.
    if (end == std::string::npos) return;
    const std::size_t from = at + std::string("WebDriver BiDi listening on ").size();
    address_ = errorText_.substr(from, end - from);
  });
  // Port 0 lets the system pick a free port, which is why the address has to be read from the
  // browser's output.
  const QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--no-remote"),
                              QStringLiteral("--profile"),
                              process_.profile(),
                              QStringLiteral("--remote-debugging-port=0"),
                              QStringLiteral("about:blank")};
  const QStringList environment{
      QStringLiteral("MOZ_HEADLESS_WIDTH=") + QString::number(screenWidth_),
      QStringLiteral("MOZ_HEADLESS_HEIGHT=") + QString::number(screenHeight_),
      QStringLiteral("MOZ_CRASHREPORTER_DISABLE=1")};
  if (!process_.start(program, arguments, {}, environment)) {
    failure_ = "firefox: would not start";
    return false;
  }
  // The wait also ends when the browser exits, so the address is tested once more to tell that
  // from success.
  if (!WaitFor([this] { return !address_.empty() || !process_.running(); }, kStartMs) ||
      address_.empty()) {
    failure_ = "firefox: would not start (no WebDriver BiDi address)";
    return false;
  }
  socket_ = std::make_unique<QWebSocket>();
  bool open = false;
  QObject::connect(socket_.get(), &QWebSocket::connected, socket_.get(), [&open] { open = true; });
  QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, socket_.get(),
                   [this](const QString& text) {
                     const Json message = Json::parse(text.toStdString(), nullptr, false);
                     if (!message.is_discarded()) dispatch(message);
                   });
  // "/session" is the path for a BiDi connection that has no session yet; session.new below
  // creates it.
  socket_->open(QUrl(QString::fromStdString(address_ + "/session")));
  if (!WaitFor([&] { return open; }, kStartMs)) {
    failure_ = "firefox: would not start (its WebDriver BiDi socket did not open)";
    return false;
  }
  // Prompts such as alert are accepted by the browser itself; left open, one would block the
  // page's script.
  const Json session = call(
      "session.new", {{"capabilities",
                       {{"alwaysMatch", {{"unhandledPromptBehavior", {{"default", "accept"}}}}}}}});
  if (session.is_null()) return false;
  const Json capabilities = session.value("capabilities", Json::object());
  version_ = "Firefox " + capabilities.value("browserVersion", std::string());
  // Subscribing makes the browser report requests, and the intercept below makes it hold them. In
  // the opposite order a request could be held with no event to tell dispatch that it needs an
  // answer.
  if (call("session.subscribe", {{"events", {"log.entryAdded", "network.beforeRequestSent"}}})
          .is_null())
    return false;
  return !call("network.addIntercept", {{"phases", {"beforeRequestSent"}}}).is_null();
}

// With no handler given, dispatch drops the answer. Without a socket nothing is sent, and a
// waiting call runs into its limit.
void FirefoxDriver::send(const std::string& method, Json params, Reply reply) {
  const int id = ++nextId_;
  if (reply) waiting_[id] = std::move(reply);
  const Json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (socket_) socket_->sendTextMessage(QString::fromStdString(message.dump()));
}

// Null means failure, with the reason in failure_; a success without a result gives an empty
// object. Events are dispatched during the wait, so events_ may grow.
nlohmann::json FirefoxDriver::call(const std::string& method, Json params, int ms) {
  bool answered = false;
  Json answer;
  send(method, std::move(params), [&](const Json& message) {
    answered = true;
    answer = message;
  });
  // A time limit reached and a browser that ended give the same message here.
  if (!WaitFor([&] { return answered || !process_.running(); }, ms) || !answered) {
    failure_ = "firefox: no answer to " + method;
    return nullptr;
  }
  if (answer.value("type", std::string()) == "error") {
    failure_ = "firefox: " + method + ": " + answer.value("error", std::string()) + " " +
               answer.value("message", std::string());
    return nullptr;
  }
  return answer.value("result", Json::object());
}

void FirefoxDriver::dispatch(const Json& message) {
  // An error that the browser cannot tie to a command has a null id, which get<int> would throw
  // on.
  if (message.contains("id") && message["id"].is_number()) {
    const auto waiting = waiting_.find(message["id"].get<int>());
    if (waiting == waiting_.end()) return;
    // Moved out and erased before it runs, so the handler may send further commands that change
    // waiting_.
    const Reply reply = std::move(waiting->second);
    waiting_.erase(waiting);
    reply(message);
    return;
  }
  const std::string method = message.value("method", std::string());
  const Json& params = message.contains("params") ? message["params"] : Json::object();
  if (method == "log.entryAdded") {
    const std::string context = params["source"].value("context", std::string());
    const std::string text = params.value("text", std::string());
    // Type "javascript" marks an uncaught error; other entries, such as console calls, are kept as
    // console text.
    if (params.value("type", std::string()) == "javascript") {
      int line = 0;
      const Json frames =
          params.value("stackTrace", Json::object()).value("callFrames", Json::array());
      if (!frames.empty()) line = frames[0].value("lineNumber", 0);
      events_.push_back(
          {BrowserEvent::Kind::Error, context, text + " (line " + std::to_string(line + 1) + ")"});
    } else {
      events_.push_back({BrowserEvent::Kind::Console, context, text});
    }
  } else if (method == "network.beforeRequestSent") {
    // Events also come for requests that are not held, and those take no answer. A held one stays
    // held until one of the three branches below answers it.
    if (!params.value("isBlocked", false)) return;
    const std::string request = params["request"].value("request", std::string());
    const std::string url = params["request"].value("url", std::string());
    const std::string context = params.value("context", std::string());
    if (IsServedAddress(url, served_)) {
      send("network.continueRequest", {{"request", request}});
    } else if (!params.value("navigation", Json()).is_null()) {
      events_.push_back({BrowserEvent::Kind::Refused, context, url});
      // Header values and the body are typed values in BiDi; "string" means plain text, so no
      // base64 is needed.
      send("network.provideResponse",
           {{"request", request},
            {"statusCode", 200},
            {"reasonPhrase", "OK"},
            {"headers", Json::array({{{"name", "Content-Type"},
                                      {"value", {{"type", "string"}, {"value", "text/html"}}}}})},
            {"body", {{"type", "string"}, {"value", kStandInPage}}}});
    } else {
      events_.push_back({BrowserEvent::Kind::Refused, context, url});
      send("network.failRequest", {{"request", request}});
    }
  }
}

std::string FirefoxDriver::openPage(const std::string& url, const std::string& preload) {
  // The script is registered for the whole session, so pages opened with the same text share one
  // registration.
  if (preload != preload_) {
    // One preload at a time: the one before would run beside it, each recorder once more.
    if (!preloadId_.empty() &&
        call("script.removePreloadScript", {{"script", preloadId_}}).is_null())
      return {};
    // Both are cleared before the new script is added: if adding fails, the next openPage does not
    // take the old text for installed.
    preloadId_.clear();
    preload_.clear();
    // Every document of every page, the popups' included; the recorders only speak in the
    // launching page's report.
    const Json added =
        call("script.addPreloadScript", {{"functionDeclaration", "() => {" + preload + "}"}});
    if (added.is_null()) return {};
    preloadId_ = added.value("script", std::string());
    // Recorded only after success, since this is what the comparison at the top relies on.
    preload_ = preload;
  }
  const Json created = call("browsingContext.create", {{"type", "tab"}});
  if (created.is_null()) return {};
  const std::string context = created.value("context", std::string());
  if (!navigate(context, url)) return {};
  return context;
}

// With "wait" set to "complete" the reply comes after the load, so the loading time counts against
// call's limit and no load events need counting.
bool FirefoxDriver::navigate(const std::string& page, const std::string& url) {
  return !call("browsingContext.navigate", {{"context", page}, {"url", url}, {"wait", "complete"}})
              .is_null();
}

// A promise is not awaited and comes out as null, like a failed call or a thrown exception.
nlohmann::json FirefoxDriver::evaluate(const std::string& page, const std::string& expression) {
  const Json result =
      call("script.evaluate",
           {{"expression", expression}, {"target", {{"context", page}}}, {"awaitPromise", false}});
  if (result.is_null() || result.value("type", std::string()) != "success") return nullptr;
  return plain(result["result"]);
}

// The whole click is one command, so the browser performs the move, press and release in order
// without further messages.
bool FirefoxDriver::click(const std::string& page, double x, double y) {
  const Json pointer = {{"type", "pointer"},
                        {"id", "mouse"},
                        {"parameters", {{"pointerType", "mouse"}}},
                        {"actions", Json::array({{{"type", "pointerMove"},
                                                  {"x", static_cast<int>(std::lround(x))},
                                                  {"y", static_cast<int>(std::lround(y))},
                                                  {"origin", "viewport"}},
                                                 {{"type", "pointerDown"}, {"button", 0}},
                                                 {{"type", "pointerUp"}, {"button", 0}}})}};
  return !call("input.performActions", {{"context", page}, {"actions", Json::array({pointer})}})
              .is_null();
}

std::vector<BrowserPage> FirefoxDriver::pages() {
  std::vector<BrowserPage> all;
  // Depth 0 lists top-level contexts only, so frames inside a page do not appear as pages.
  const Json tree = call("browsingContext.getTree", {{"maxDepth", 0}});
  if (tree.is_null()) return all;
  for (const Json& context : tree.value("contexts", Json::array())) {
    // Null for a page that no script opened, which gives an empty opener.
    const Json opener = context.value("originalOpener", Json());
    all.push_back({context.value("context", std::string()),
                   opener.is_string() ? opener.get<std::string>() : std::string(),
                   context.value("clientWindow", std::string())});
  }
  return all;
}

std::vector<BrowserEvent> FirefoxDriver::takeEvents() {
  std::vector<BrowserEvent> taken;
  // Swapping empties events_, so the next call returns only what came since.
  taken.swap(events_);
  return taken;
}

void FirefoxDriver::closePage(const std::string& page) {
  // Without the unload prompt, a page's beforeunload handler cannot hold up the closing.
  call("browsingContext.close", {{"context", page}, {"promptUnload", false}});
}

void FirefoxDriver::stop() {
  // The profile goes with the browser, so nothing is lost in ending it at once.
  socket_.reset();
  // The socket is dropped first, so no message reaches dispatch while the browser is being ended.
  process_.stop(0);
}

}  // namespace brisklet::engine
