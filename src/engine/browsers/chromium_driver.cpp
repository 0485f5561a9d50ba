/*
 * Drives a headless Chromium by exchanging NUL-ended JSON messages over two pipes. Commands go out
 * through send, which files a reply handler under the message's id; call builds on it and runs the
 * event loop until that handler has fired. Incoming bytes reach readPipe through a socket
 * notifier, are cut into messages and go to dispatch, which fires the waiting handler or updates
 * targets_ and events_. Because call runs the event loop, targets_ can change during it, so no
 * iterator into it may be used afterwards. Pages can be opened only once start has succeeded.
 */
#include "engine/browsers/chromium_driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <QUrl>
#include <cerrno>

#include "engine/browsers/event_wait.h"

namespace brisklet::engine {

namespace {

constexpr int kStartMs = 20000;
// Limits one command's wait for its reply, and also openPage's wait for a new page to be attached.
constexpr int kCallMs = 10000;
// Counted from the reply to Page.navigate, so one navigate can take up to 10 s for the reply and
// 10 s more for the load.
constexpr int kLoadMs = 10000;
// "message (line N)" from a Runtime.exceptionThrown: the exception's first line, as the engine
// words it ("Uncaught ReferenceError: x is not defined").
std::string exceptionText(const nlohmann::json& details) {
  std::string message = details.value("text", std::string("Uncaught"));
  const auto exception = details.find("exception");
  if (exception != details.end() && exception->contains("description")) {
    std::string description = (*exception)["description"].get<std::string>();
    // Without a newline, find returns npos and substr keeps the whole description.
    description = description.substr(0, description.find('\n'));
    message += " " + description;
  }
  return message + " (line " + std::to_string(details.value("lineNumber", 0) + 1) + ")";
}

// Strings go in bare, other plain values as JSON, and objects, which arrive without a value, by
// their description: console.log("a", 1, {}) gives "a 1 Object".
std::string consoleText(const nlohmann::json& args) {
  std::string text;
  for (const auto& arg : args) {
    if (!text.empty()) text += " ";
    if (arg.contains("value") && arg["value"].is_string())
      text += arg["value"].get<std::string>();
    else if (arg.contains("value"))
      text += arg["value"].dump();
    else
      text += arg.value("description", std::string());
  }
  return text;
}

}  // namespace

ChromiumDriver::ChromiumDriver(std::string screens, int pageLeft, int pageTop)
    : screens_(std::move(screens)), pageLeft_(pageLeft), pageTop_(pageTop) {}

ChromiumDriver::~ChromiumDriver() { stop(); }

bool ChromiumDriver::start() {
  const QString program = BrowserProcess::find(QStringLiteral("chromium"));
  if (program.isEmpty()) {
    failure_ = "chromium: not installed (no chromium on PATH)";
    return false;
  }
  int in[2], out[2];
  // O_CLOEXEC keeps these descriptors out of other programs this process starts. The copies that
  // dup2 makes for the browser at 3 and 4 do not carry the flag, so they survive its exec.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
    failure_ = "chromium: would not start (no pipe)";
    return false;
  }
  QStringList arguments{
      QStringLiteral("--headless"), QStringLiteral("--remote-debugging-pipe"),
      QStringLiteral("--user-data-dir=") + process_.profile(), QStringLiteral("--no-first-run"),
      QStringLiteral("--no-default-browser-check"),
      QStringLiteral("--disable-background-networking"),
      QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
      QStringLiteral("--disable-default-apps"), QStringLiteral("--disable-extensions"),
      QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
      QStringLiteral("--mute-audio"), QStringLiteral("--password-store=basic"),
      // Nothing but 127.0.0.1 is reached, whatever a page asks for.
      QStringLiteral("--proxy-server=http://127.0.0.1:9"),
      QStringLiteral("--screen-info=") + QString::fromStdString(screens_),
      QStringLiteral("about:blank")};
  // Flags of the caller's own, as Qt WebEngine takes QTWEBENGINE_CHROMIUM_FLAGS: each word one
  // argument, no shell. The program itself never switches the browser's sandbox off; as root,
  // Chromium starts only when these do (scripts/env.sh, for root only).
  arguments.append(
      qEnvironmentVariable("BRISKLET_CHROMIUM_FLAGS").split(QLatin1Char(' '), Qt::SkipEmptyParts));
  // Chromium's own temporary folders (org.chromium.Chromium.*) go into the profile, which is
  // removed with it: the browser is ended at once and never removes them itself.
  const bool started = process_.start(program, arguments, {{in[0], 3}, {out[1], 4}},
                                      {QStringLiteral("TMPDIR=") + process_.profile()});
  ::close(in[0]);
  ::close(out[1]);
  // Stored before the result is checked, so that stop closes them after a failed launch too. The
  // child's ends are already closed here: with out[1] still open in this process, readPipe would
  // never see the end of the stream when the browser goes.
  toBrowser_ = in[1];
  fromBrowser_ = out[0];
  if (!started) {
    failure_ = "chromium: would not start";
    return false;
  }
  // Must exist before the first call, since replies are read only when it fires.
  notifier_ = std::make_unique<QSocketNotifier>(fromBrowser_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { readPipe(); });
  // A started process proves little; this first answer shows that the browser works and reads its
  // pipe.
  const Json product = call("Browser.getVersion");
  if (product.is_null()) {
    failure_ = ::geteuid() == 0 ? "chromium: would not start as root with its sandbox on "
                                  "(see BRISKLET_CHROMIUM_FLAGS in scripts/env.sh)"
                                : "chromium: would not start (no answer on its DevTools pipe)";
    return false;
  }
  std::string name = product.value("product", std::string());
  const std::size_t slash = name.find('/');
  // Keeps what follows the slash: "Product/1.2" becomes "Chromium 1.2".
  version_ = "Chromium " + (slash == std::string::npos ? name : name.substr(slash + 1));
  // Every page, the ones scripts open included, is attached before it runs anything.
  return !call("Target.setAutoAttach",
               {{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}})
              .is_null();
}

// Returns without waiting for an answer. An empty session addresses the browser as a whole, any
// other one the page attached under it.
int ChromiumDriver::send(const std::string& method, Json params, const std::string& session,
                         Reply reply) {
  const int id = ++nextId_;
  Json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (!session.empty()) message["sessionId"] = session;
  if (reply) waiting_[id] = std::move(reply);
  std::string text = message.dump();
  // The NUL can only be the end mark, because dump escapes control characters inside strings.
  text.push_back('\0');
  std::size_t written = 0;
  // A pipe may take just part of a long message, so the rest is written in further rounds.
  while (toBrowser_ >= 0 && written < text.size()) {
    const ssize_t n = ::write(toBrowser_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  return id;
}

// Makes a blocking call out of send. Other messages are dispatched during the wait, so events_ and
// targets_ may differ on return.
nlohmann::json ChromiumDriver::call(const std::string& method, Json params,
                                    const std::string& session) {
  bool answered = false;
  Json answer;
  send(method, std::move(params), session, [&](const Json& message) {
    answered = true;
    answer = message;
  });
  // Watching the process as well ends the wait early when the browser dies, instead of using up
  // the whole limit.
  if (!WaitFor([&] { return answered || !process_.running(); }, kCallMs)) {
    failure_ = "chromium: no answer to " + method;
    return nullptr;
  }
  if (!answered) {
    failure_ = "chromium: the browser ended";
    return nullptr;
  }
  if (answer.contains("error")) {
    failure_ = "chromium: " + method + ": " + answer["error"].value("message", std::string());
    return nullptr;
  }
  // A reply without a result becomes an empty object, so a null from call means failure and
  // nothing else.
  return answer.value("result", Json::object());
}

// Reads once per activation, so it does not block; the notifier fires again while bytes are left.
void ChromiumDriver::readPipe() {
  char chunk[65536];
  const ssize_t n = ::read(fromBrowser_, chunk, sizeof chunk);
  if (n <= 0) {
    // At the end of the stream the descriptor stays readable, and an enabled notifier would fire
    // without pause. An interrupted read is simply tried again at the next activation.
    if (n == 0 || errno != EINTR) notifier_->setEnabled(false);
    return;
  }
  buffer_.append(chunk, static_cast<std::size_t>(n));
  std::size_t end;
  // Reads do not follow message borders: one chunk may hold several messages and the start of
  // another. That start stays in buffer_ until its NUL arrives.
  while ((end = buffer_.find('\0')) != std::string::npos) {
    const Json message =
        Json::parse(buffer_.begin(), buffer_.begin() + static_cast<long>(end), nullptr, false);
    buffer_.erase(0, end + 1);
    if (!message.is_discarded()) dispatch(message);
  }
}

// Events name a session while targets_ is keyed by target id, hence the search. A session that
// belongs to no known page gives an empty string.
std::string ChromiumDriver::targetOf(const std::string& session) const {
  for (const auto& [id, target] : targets_) {
    if (target.Session == session) return id;
  }
  return {};
}

// Usually runs inside the wait of some call, so it answers the browser with send and never with
// call, which would nest another wait in this one.
void ChromiumDriver::dispatch(const Json& message) {
  if (message.contains("id")) {
    const auto waiting = waiting_.find(message["id"].get<int>());
    if (waiting == waiting_.end()) return;
    // Taken out of the map before it runs, so the handler may send commands of its own that change
    // waiting_.
    const Reply reply = std::move(waiting->second);
    waiting_.erase(waiting);
    reply(message);
    return;
  }
  const std::string method = message.value("method", std::string());
  const Json& params = message.contains("params") ? message["params"] : Json::object();
  const std::string session = message.value("sessionId", std::string());
  if (method == "Target.attachedToTarget") {
    const Json& info = params["targetInfo"];
    // The new page's session is in the parameters; the message's own sessionId names the session
    // that reported the attachment.
    const std::string attached = params.value("sessionId", std::string());
    if (info.value("type", std::string()) == "page") {
      // The entry may already exist, empty, because openPage looks the id up while it waits.
      Target& target = targets_[info["targetId"].get<std::string>()];
      target.Session = attached;
      if (info.contains("openerId")) target.Opener = info["openerId"].get<std::string>();
      // Before the page runs: its requests are vetted, its errors and loads reported.
      send("Fetch.enable", {{"patterns", Json::array({{{"urlPattern", "*"}}})}}, attached);
      send("Page.enable", Json::object(), attached);
      send("Runtime.enable", Json::object(), attached);
    }
    // Outside the page test on purpose: auto-attach holds other kinds of target at their start
    // too, and they would stay held without this.
    send("Runtime.runIfWaitingForDebugger", Json::object(), attached);
  } else if (method == "Target.detachedFromTarget") {
    targets_.erase(params.value("targetId", std::string()));
  } else if (method == "Page.loadEventFired") {
    const auto target = targets_.find(targetOf(session));
    // Counted rather than flagged, so navigate can tell a new load from earlier ones.
    if (target != targets_.end()) ++target->second.Loads;
  } else if (method == "Runtime.consoleAPICalled") {
    events_.push_back(
        {BrowserEvent::Kind::Console, targetOf(session), consoleText(params["args"])});
  } else if (method == "Runtime.exceptionThrown") {
    events_.push_back(
        {BrowserEvent::Kind::Error, targetOf(session), exceptionText(params["exceptionDetails"])});
  } else if (method == "Fetch.requestPaused") {
    // The browser holds the request until it is answered. Each branch below therefore sends one
    // answer: continue, fulfil or fail.
    const std::string url = params["request"].value("url", std::string());
    const std::string request = params.value("requestId", std::string());
    if (IsServedAddress(url, served_)) {
      send("Fetch.continueRequest", {{"requestId", request}}, session);
    } else if (params.value("resourceType", std::string()) == "Document") {
      // A page of its own in place of the address: the window keeps a document that its script
      // can be asked about, as the address itself would give it, and nothing leaves the machine.
      events_.push_back({BrowserEvent::Kind::Refused, targetOf(session), url});
      send("Fetch.fulfillRequest",
           {{"requestId", request},
            {"responseCode", 200},
            {"responseHeaders", Json::array({{{"name", "Content-Type"}, {"value", "text/html"}}})},
            {"body", QByteArray(kStandInPage).toBase64().toStdString()}},
           session);
    } else {
      events_.push_back({BrowserEvent::Kind::Refused, targetOf(session), url});
      send("Fetch.failRequest", {{"requestId", request}, {"errorReason", "BlockedByClient"}},
           session);
    }
  }
}

std::string ChromiumDriver::openPage(const std::string& url, const std::string& preload) {
  // Opened blank so that the preload script can be registered before the document of url exists.
  const Json created = call("Target.createTarget", {{"url", "about:blank"}});
  if (created.is_null()) return {};
  const std::string id = created["targetId"].get<std::string>();
  // The reply to createTarget and the attachment event are separate messages; the page can be
  // addressed only once the event has filled in its session.
  if (!WaitFor([&] { return !targets_[id].Session.empty(); }, kCallMs)) {
    failure_ = "chromium: could not attach to a new page";
    return {};
  }
  const std::string session = targets_[id].Session;
  if (pageLeft_ >= 0 && pageTop_ >= 0) {
    const Json window = call("Browser.getWindowForTarget", {{"targetId", id}});
    if (window.is_null() ||
        call("Browser.setWindowBounds", {{"windowId", window.value("windowId", 0)},
                                         {"bounds", {{"left", pageLeft_}, {"top", pageTop_}}}})
            .is_null())
      return {};
  }
  // Applies to documents created from now on, which is why navigate comes after it.
  call("Page.addScriptToEvaluateOnNewDocument", {{"source", preload}}, session);
  if (!navigate(id, url)) return {};
  return id;
}

bool ChromiumDriver::navigate(const std::string& page, const std::string& url) {
  const auto target = targets_.find(page);
  if (target == targets_.end()) return false;
  // Read before the command goes out, since the load event may be dispatched while its reply is
  // awaited. With 2 loads so far, the wait below ends at 3.
  const int loads = target->second.Loads;
  if (call("Page.navigate", {{"url", url}}, target->second.Session).is_null()) return false;
  if (!WaitFor(
          [&] {
            // Looked up afresh each time: the page may close during the wait, which would leave
            // the earlier iterator dangling.
            const auto now = targets_.find(page);
            return now == targets_.end() || now->second.Loads > loads;
          },
          kLoadMs)) {
    failure_ = "chromium: timed out loading " + url;
    return false;
  }
  // The wait also ends when the page has gone, and that is no success.
  return targets_.count(page) > 0;
}

// Null stands for an unknown page, a failed call and a thrown exception, but also for an
// expression that yields null or undefined; callers cannot tell these apart.
nlohmann::json ChromiumDriver::evaluate(const std::string& page, const std::string& expression) {
  const auto target = targets_.find(page);
  if (target == targets_.end() || target->second.Session.empty()) return nullptr;
  const Json result =
      call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}},
           target->second.Session);
  if (result.is_null() || result.contains("exceptionDetails")) return nullptr;
  return result["result"].value("value", Json());
}

bool ChromiumDriver::click(const std::string& page, double x, double y) {
  const auto target = targets_.find(page);
  if (target == targets_.end()) return false;
  const std::string session = target->second.Session;
  for (const char* type : {"mouseMoved", "mousePressed", "mouseReleased"}) {
    Json event = {{"type", type}, {"x", x}, {"y", y}};
    if (std::string(type) != "mouseMoved") {
      event["button"] = "left";
      // "buttons" is the set of buttons held after the event: 1, the left one, on press and 0 on
      // release.
      event["buttons"] = std::string(type) == "mousePressed" ? 1 : 0;
      event["clickCount"] = 1;
    }
    // Each event is acknowledged before the next is sent, and the first failure ends the sequence.
    if (call("Input.dispatchMouseEvent", event, session).is_null()) return false;
  }
  return true;
}

std::vector<BrowserPage> ChromiumDriver::pages() {
  // Each call runs the event loop, in which a page that closes leaves targets_: the pages are
  // taken first.
  std::vector<std::pair<std::string, std::string>> open;
  for (const auto& [id, target] : targets_) open.emplace_back(id, target.Opener);
  std::vector<BrowserPage> all;
  for (const auto& [id, opener] : open) {
    const Json window = call("Browser.getWindowForTarget", {{"targetId", id}});
    // Closed while its window was being asked for, so it is left out. A page that is still open
    // but got no answer is listed with an empty window.
    if (!targets_.count(id)) continue;
    all.push_back({id, opener,
                   window.is_null() ? std::string() : std::to_string(window.value("windowId", 0))});
  }
  return all;
}

std::vector<BrowserEvent> ChromiumDriver::takeEvents() {
  std::vector<BrowserEvent> taken;
  // Leaves events_ empty, so each event is handed out once.
  taken.swap(events_);
  return taken;
}

void ChromiumDriver::closePage(const std::string& page) {
  call("Target.closeTarget", {{"targetId", page}});
  // Done here as well, so the page is gone from pages() even if its detach event has yet to
  // arrive; erasing an absent id does nothing.
  targets_.erase(page);
}

void ChromiumDriver::stop() {
  // The profile goes with the browser, so nothing is lost in ending it at once.
  notifier_.reset();
  process_.stop(0);
  // Closed only after the notifier is gone, since it must not watch a closed descriptor. The -1
  // makes a second stop, such as the destructor's, skip them.
  for (int* fd : {&toBrowser_, &fromBrowser_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

}  // namespace brisklet::engine
