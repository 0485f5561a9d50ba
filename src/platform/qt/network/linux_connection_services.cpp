/*
 * Carries out connection-state, HTTP and dial-up calls with NetworkManager over D-Bus, the
 * kernel's route table and QNetworkAccessManager. A session handle from InternetOpen must exist
 * before InternetOpenUrl can send a request through it, and closing the session drops the request
 * handles made from it. Dialling and autodialling pick a profile, start it, poll until it is up
 * and keep the active connection's path for the matching hang-up. Outcomes are left in lastError_
 * for GetLastError, and a time budget, when set, shortens the waits for requests, activations and
 * the bus.
 */
#include "platform/qt/network/linux_connection_services.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>

#include "platform/qt/base/window_handles.h"
#include "platform/qt/network/bus_answers.h"
#include "platform/qt/network/connection_messages.h"

namespace brisklet::platform::qt {
namespace {

// InternetOpen accepts this type, and request() then treats it like the plain preconfigured one:
// the proxy comes from the environment.
constexpr std::uint32_t kInternetOpenTypePreconfigNoAutoproxy = 4;
// As a headersLength this takes the whole header string; it is what -1 becomes as an unsigned
// 32-bit number.
constexpr std::uint32_t kAllHeaders = 0xFFFFFFFF;
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// Modem-like connection types; Ethernet and Wi-Fi count as LAN, other kinds as neither.
bool isModemType(const QString& type) {
  // PPPoE counts here even when it runs over a wired link, so no single type sets both the modem
  // and the LAN flag.
  return type == QLatin1String("gsm") || type == QLatin1String("cdma") ||
         type == QLatin1String("pppoe");
}

bool isLanType(const QString& type) {
  return type == QLatin1String("802-3-ethernet") || type == QLatin1String("802-11-wireless");
}

// Unset and blank variables both come back empty, so callers need only isEmpty() to tell that
// nothing is configured.
QString environment(const char* name) { return qEnvironmentVariable(name).trimmed(); }

// The lower-case name wins; the upper-case one is read only when the first is unset or blank.
QString firstSet(const char* name, const char* upperName) {
  const QString value = environment(name);
  return value.isEmpty() ? environment(upperName) : value;
}

// The scheme's own variable goes before the catch-all. With only ALL_PROXY=p:3128 set, both http
// and https get p:3128; adding https_proxy=q:8080 changes https alone.
QString proxyVariable(const QString& scheme) {
  const QString specific = scheme == QLatin1String("https") ? firstSet("https_proxy", "HTTPS_PROXY")
                                                            : firstSet("http_proxy", "HTTP_PROXY");
  return specific.isEmpty() ? firstSet("all_proxy", "ALL_PROXY") : specific;
}

// The desktop's proxy settings as command-line and desktop programs on Linux share them: the
// environment. Read directly so that no automatic proxy discovery goes out on the network.
bool systemProxyConfigured() {
  return !proxyVariable(QStringLiteral("http")).isEmpty() ||
         !proxyVariable(QStringLiteral("https")).isEmpty();
}

bool bypassesProxy(const QString& host) {
  // QHostAddress only parses numeric addresses, so a host name gives a null address here and no
  // name lookup takes place.
  if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback()) {
    return true;
  }
  const QString noProxy = firstSet("no_proxy", "NO_PROXY");
  for (QString entry : noProxy.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    entry = entry.trimmed();
    if (entry == QLatin1String("*")) {
      return true;
    }
    if (entry.startsWith(QLatin1Char('.'))) {
      entry.remove(0, 1);
    }
    if (host.compare(entry, Qt::CaseInsensitive) == 0 ||
        host.endsWith(QLatin1Char('.') + entry, Qt::CaseInsensitive)) {
      return true;
    }
  }
  return false;
}

QNetworkProxy proxyAt(const QString& address) {
  const QUrl url = QUrl::fromUserInput(
      address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address);
  if (!url.isValid() || url.host().isEmpty()) {
    return QNetworkProxy(QNetworkProxy::NoProxy);
  }
  return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), static_cast<quint16>(url.port(8080)),
                       url.userName(), url.password());
}

// Looks for a route that is up and covers every address. An unreadable table counts as no route,
// so the machine is then reported as not connected.
bool defaultRouteIn(const std::string& routeTable) {
  QFile file(QString::fromStdString(routeTable));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return false;
  }
  file.readLine();  // column titles
  while (!file.atEnd()) {
    const QStringList fields =
        QString::fromLatin1(file.readLine()).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    constexpr int kDestination = 1, kFlags = 3, kMask = 7;
    constexpr uint kRouteUp = 1;
    if (fields.size() > kMask && fields[kDestination] == QLatin1String("00000000") &&
        fields[kMask].trimmed() == QLatin1String("00000000") &&
        (fields[kFlags].toUInt(nullptr, 16) & kRouteUp) != 0) {
      return true;
    }
  }
  return false;
}

// Used only for requests that ended without an HTTP status and before the deadline. Errors without
// a case of their own, such as a refused connection, are reported as being unable to connect.
std::uint32_t codeFor(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
      return kErrorInternetNameNotResolved;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::OperationCanceledError:
      return kErrorInternetTimeout;
    case QNetworkReply::RemoteHostClosedError:
      return kErrorInternetConnectionAborted;
    case QNetworkReply::SslHandshakeFailedError:
      return kErrorInternetSecurityChannelError;
    case QNetworkReply::ProtocolUnknownError:
      return kErrorInternetUnrecognizedScheme;
    default:
      return kErrorInternetCannotConnect;
  }
}

// Waits in an event loop rather than sleeping, so timers and other events still run while the
// caller is on the stack. User input is held back, so a click cannot start another call in the
// middle of this one.
void pause(std::chrono::milliseconds interval) {
  QEventLoop loop;
  QTimer::singleShot(interval, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool askWithMessageBox(QWidget* parent, const std::string& url) {
  return QMessageBox::question(parent, QStringLiteral("brisklet"),
                               QStringLiteral("You are working offline. Go online to reach %1?")
                                   .arg(QString::fromStdString(url))) == QMessageBox::Yes;
}

}  // namespace

// networkManager_ is built from options_, so options_ has to stay declared before it in the class;
// members are initialized in declaration order, whatever the order written here.
LinuxConnectionServices::LinuxConnectionServices(LinuxConnectionOptions options)
    : options_(std::move(options)),
      networkManager_(options_.systemBusAddress.empty()
                          ? systemBusAddress()
                          : QString::fromStdString(options_.systemBusAddress),
                      options_.systemBusConnectBy),
      network_(std::make_unique<QNetworkAccessManager>()) {
  // Filled in once here so that InternetGoOnline can call the prompt without a check; calling an
  // empty std::function throws.
  if (!options_.askGoOnline) {
    options_.askGoOnline = askWithMessageBox;
  }
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the complete type to delete it.
LinuxConnectionServices::~LinuxConnectionServices() = default;

// The clock starts now. The deadline is kept twice, in budget_ for requests and activations and in
// networkManager_ for bus calls, and both must change together. A second call replaces the first
// budget; budgets do not nest.
void LinuxConnectionServices::BeginTimeBudget(std::chrono::milliseconds budget) {
  budget_ = QDeadlineTimer(budget);
  networkManager_.setDeadline(budget_);
}

// Goes back to no budget at all, not to an earlier one. The waits' own limits still hold.
void LinuxConnectionServices::EndTimeBudget() {
  budget_ = QDeadlineTimer(QDeadlineTimer::Forever);
  networkManager_.setDeadline(budget_);
}

// A deadline of Forever reports the largest possible value, so without a budget the wait's own
// limit wins. With 2000 ms of budget left, a 5000 ms wait ends after 2000; a spent budget gives a
// deadline that has already passed.
QDeadlineTimer LinuxConnectionServices::deadlineWithin(std::chrono::milliseconds wait) const {
  const QDeadlineTimer own(wait);
  return own.deadline() < budget_.deadline() ? own : budget_;
}

// Pairs with fail(): each sets lastError_ and returns the matching result, so a bool call can end
// in one statement. Calls that return a handle or a length use them only for the error code.
bool LinuxConnectionServices::succeed() {
  lastError_ = 0;
  return true;
}

bool LinuxConnectionServices::fail(std::uint32_t code) {
  lastError_ = code;
  return false;
}

std::uint32_t LinuxConnectionServices::GetLastError() const { return lastError_; }

// Sets *connected on both paths but *name only when there is a primary connection, so callers must
// pass in an empty name. The offline_ switch adds a flag and leaves *connected alone, which
// describes the machine.
std::uint32_t LinuxConnectionServices::connectedFlags(bool* connected, QString* name) {
  std::uint32_t flags = 0;
  if (networkManager_.isPresent()) {
    flags |= kInternetRasInstalled;
    const std::uint32_t state = networkManager_.state();
    *connected = state == NetworkManagerClient::kStateConnectedSite ||
                 state == NetworkManagerClient::kStateConnectedGlobal;
    if (networkManager_.hasProfiles()) {
      flags |= kInternetConnectionConfigured;
    }
    // Without a primary connection, or with one of another kind such as a VPN, neither the LAN nor
    // the modem flag is set, though *connected may still be true.
    const QString primary = networkManager_.primaryConnection();
    if (!primary.isEmpty()) {
      const QString type = networkManager_.activeConnectionType(primary);
      flags |= isLanType(type) ? kInternetConnectionLan : 0;
      flags |= isModemType(type) ? kInternetConnectionModem : 0;
      *name = networkManager_.activeConnectionId(primary);
    }
  } else {
    *connected = defaultRouteIn(options_.routeTable);
    // The route table does not tell what kind of link it is, so a default route is reported as
    // LAN.
    flags |= *connected ? kInternetConnectionLan : 0;
  }
  flags |= systemProxyConfigured() ? kInternetConnectionProxy : 0;
  flags |= offline_ ? kInternetConnectionOffline : 0;
  return flags;
}

bool LinuxConnectionServices::InternetGetConnectedState(std::uint32_t* flags, std::uint32_t) {
  bool connected = false;
  QString name;
  const std::uint32_t found = connectedFlags(&connected, &name);
  if (flags != nullptr) {
    *flags = found;
  }
  // Not being connected is an answer, not an error: the call can return false with lastError_ at
  // 0.
  lastError_ = 0;
  return connected;
}

bool LinuxConnectionServices::InternetGetConnectedStateEx(std::uint32_t* flags,
                                                          char* connectionName,
                                                          std::uint32_t nameLength, std::uint32_t) {
  bool connected = false;
  QString name;
  const std::uint32_t found = connectedFlags(&connected, &name);
  if (flags != nullptr) {
    *flags = found;
  }
  // The length is tested before 1 is taken from it, as an unsigned 0 would wrap to a huge count.
  // Longer names are cut to leave room for the terminator: "Office" with nameLength 5 becomes
  // "Offi". Without a name the buffer gets an empty string.
  if (connectionName != nullptr && nameLength > 0) {
    const QByteArray text = name.toUtf8();
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(text.size()), nameLength - 1);
    std::memcpy(connectionName, text.constData(), n);
    connectionName[n] = '\0';
  }
  lastError_ = 0;
  return connected;
}

InternetHandle LinuxConnectionServices::InternetOpen(const std::string& agent,
                                                     std::uint32_t accessType,
                                                     const std::string& proxy, const std::string&,
                                                     std::uint32_t) {
  // A session that asks for its own proxy must name one; the other types ignore the proxy text.
  const bool known = accessType == kInternetOpenTypePreconfig ||
                     accessType == kInternetOpenTypeDirect ||
                     accessType == kInternetOpenTypePreconfigNoAutoproxy ||
                     (accessType == kInternetOpenTypeProxy && !proxy.empty());
  if (!known) {
    fail(kErrorInvalidParameter);
    return 0;
  }
  // Sessions and requests draw from this one counter, so a handle is found in at most one of the
  // two maps; InternetOpenUrl and InternetCloseHandle depend on that. It steps before use, which
  // makes the first handle 0xCC0008 and leaves 0 free to mean failure.
  nextHandle_ += 4;
  sessions_.emplace(nextHandle_, Session{accessType, QString::fromStdString(agent),
                                         QString::fromStdString(proxy)});
  succeed();
  return nextHandle_;
}

InternetHandle LinuxConnectionServices::InternetOpenUrl(InternetHandle session,
                                                        const std::string& url,
                                                        const std::string& headers,
                                                        std::uint32_t headersLength, std::uint32_t,
                                                        std::uintptr_t) {
  const auto it = sessions_.find(session);
  if (it == sessions_.end()) {
    // A request handle passed as a session is of the wrong type; a handle in neither map is
    // invalid.
    fail(requests_.contains(session) ? kErrorInternetIncorrectHandleType : kErrorInvalidHandle);
    return 0;
  }
  // substr stops at the end of the text, so a length beyond it is harmless, and a length of 0
  // sends no extra headers.
  const std::string sent =
      headersLength == kAllHeaders ? headers : headers.substr(0, headersLength);
  const std::uint32_t code =
      request(it->second, QString::fromStdString(url), QString::fromStdString(sent));
  if (code != 0) {
    fail(code);
    return 0;
  }
  nextHandle_ += 4;
  // Only the owning session is stored: the reply is already gone when request() returns, so the
  // handle gives no access to a body.
  requests_.emplace(nextHandle_, session);
  succeed();
  return nextHandle_;
}

std::uint32_t LinuxConnectionServices::request(const Session& session, const QString& url,
                                               const QString& headers) {
  const QUrl target(url, QUrl::StrictMode);
  if (!target.isValid() || target.host().isEmpty()) {
    return kErrorInternetInvalidUrl;
  }
  if (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")) {
    return kErrorInternetUnrecognizedScheme;
  }
  QNetworkRequest request(target);
  // A request tells the server no more than the library's user agent: no cookie a server set
  // before goes back, none is kept, and the desktop's language stays the user's business.
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  // Left unset, Qt would fill this header in from the system locale.
  request.setRawHeader("Accept-Language", "*");
  if (!session.agent.isEmpty()) {
    request.setHeader(QNetworkRequest::UserAgentHeader, session.agent);
  }
  // The caller's headers come last, so they replace those set above. Only the first colon splits a
  // line, and trimming removes the carriage return: "X-B: b:2\r" gives the name X-B and the value
  // "b:2". Lines without a name before a colon are skipped.
  for (const QString& line : headers.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0) {
      request.setRawHeader(line.left(colon).trimmed().toLatin1(),
                           line.mid(colon + 1).trimmed().toUtf8());
    }
  }
  // network_ is shared by all sessions and keeps its proxy, so each branch must set one before
  // get(), or a previous session's choice would carry over. A bypassed host goes direct even when
  // the session names a proxy.
  if (session.accessType == kInternetOpenTypeDirect || bypassesProxy(target.host())) {
    network_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  } else if (session.accessType == kInternetOpenTypeProxy) {
    network_->setProxy(proxyAt(session.proxy));
  } else {
    network_->setProxy(proxyAt(proxyVariable(target.scheme())));
  }

  std::unique_ptr<QNetworkReply> reply(network_->get(request));
  QEventLoop loop;
  bool answered = false;
  bool timedOut = false;
  // The library hands back the request as soon as the server has answered; the body is
  // nobody's concern here.
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    // Only an HTTP status counts as an answer; other metadata leaves the loop waiting.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
      answered = true;
      loop.quit();
    }
  });
  // Ends the wait for requests that fail without a status, which would otherwise sit until the
  // deadline.
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A transfer timeout only measures silence; the deadline covers the whole request.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  deadline.start(std::max<qint64>(deadlineWithin(options_.requestDeadline).remainingTime(), 0));
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The loop may have been ended by another signal although a status has arrived, so look once
  // more before deciding.
  answered = answered || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  // Read before abort(), which sets a cancellation error of its own that codeFor would report as a
  // timeout.
  const QNetworkReply::NetworkError error = reply->error();
  // abort() can emit finished(), so the connections to the local loop are cut first.
  reply->disconnect(&loop);
  reply->abort();
  // A status settles it whatever error() says: a 404 or 500 is still an answer from the server and
  // returns 0.
  if (answered) {
    return 0;
  }
  // The timer's flag goes first because a reply still under way has no error yet, and codeFor
  // would then report a failed connection.
  return timedOut ? kErrorInternetTimeout : codeFor(error);
}

bool LinuxConnectionServices::InternetCloseHandle(InternetHandle handle) {
  if (sessions_.erase(handle) != 0) {
    // A session takes its requests with it; their handles are invalid from here on. Closing a
    // request leaves its session open.
    std::erase_if(requests_, [handle](const auto& entry) { return entry.second == handle; });
    return succeed();
  }
  if (requests_.erase(handle) != 0) {
    return succeed();
  }
  return fail(kErrorInvalidHandle);
}

bool LinuxConnectionServices::InternetSetOption(InternetHandle handle, std::uint32_t option,
                                                const InternetConnectedInfo& value) {
  if (handle != 0) {
    return fail(kErrorInternetIncorrectHandleType);
  }
  if (option != kInternetOptionConnectedState) {
    return fail(kErrorInternetInvalidOption);
  }
  // Changes only what connectedFlags reports and whether InternetGoOnline asks; InternetOpenUrl
  // does not look at offline_.
  switch (value.dwConnectedState) {
    case kInternetStateConnected:
      offline_ = false;
      return succeed();
    case kInternetStateDisconnected:
    case kInternetStateDisconnectedByUser:
      offline_ = true;
      return succeed();
    default:
      return fail(kErrorInvalidParameter);
  }
}

bool LinuxConnectionServices::InternetGoOnline(const std::string& url, std::int32_t hwndParent,
                                               std::uint32_t) {
  // The prompt appears only while offline_ is set; otherwise the call succeeds without asking. The
  // URL is shown to the user and not opened.
  if (offline_ && !options_.askGoOnline(widgetFor(hwndParent), url)) {
    // Declining is the user's answer, not a failure to report.
    return fail(0);
  }
  offline_ = false;
  return succeed();
}

// Returns 0 and writes *activePath only once the connection is up; on any other outcome
// *activePath is untouched.
std::uint32_t LinuxConnectionServices::activateAndWait(const QString& profilePath,
                                                       QString* activePath) {
  // This only starts the activation and gives the path to poll; an empty path means it was
  // refused.
  const QString active = networkManager_.activate(profilePath);
  if (active.isEmpty()) {
    return kErrorFromDevice;
  }
  const QDeadlineTimer deadline = deadlineWithin(options_.activationDeadline);
  for (;;) {
    const auto state = networkManager_.activeConnectionState(active);
    if (!state || *state == NetworkManagerClient::kActiveDeactivated) {
      return kErrorFromDevice;
    }
    if (*state == NetworkManagerClient::kActiveActivated) {
      *activePath = active;
      return 0;
    }
    // Checked after the state, so a connection that came up during the last pause still counts,
    // and the state is read at least once however short the wait.
    if (deadline.hasExpired()) {
      // The caller gets no path on a timeout and so could not hang up later; the activation is
      // asked to stop here instead.
      networkManager_.deactivate(active);
      return kErrorTimeout;
    }
    pause(kPollInterval);
  }
}

// NetworkManager shows no dial dialog of its own here: the profile holds what it needs, and an
// agent of the desktop asks for any secret. So hwndParent and the dial flags change nothing.
std::uint32_t LinuxConnectionServices::InternetDial(std::int32_t, const std::string& connectoid,
                                                    std::uint32_t, std::int32_t* connection,
                                                    std::uint32_t) {
  // The dial and hang-up calls return the error code itself as well as storing it, hence the
  // assignments in the return statements.
  if (connection == nullptr) {
    return lastError_ = kErrorInvalidParameter;
  }
  if (!networkManager_.isPresent()) {
    return lastError_ = kErrorNoConnectionManager;
  }
  const auto profiles = networkManager_.profiles();
  const QString id = QString::fromStdString(connectoid);
  // The name must match exactly, including case; if several profiles share it, the first one
  // listed is used.
  const auto profile = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const auto& candidate) { return candidate.id == id; });
  if (id.isEmpty() || profile == profiles.end()) {
    return lastError_ = kErrorCannotFindPhonebookEntry;
  }
  QString active;
  if (const std::uint32_t code = activateAndWait(profile->path, &active); code != 0) {
    return lastError_ = code;
  }
  *connection = nextConnection_++;
  // InternetHangUp finds the active connection by this number. Numbers start at 1 and are handed
  // out only after a successful activation.
  dialled_.emplace(*connection, active);
  return lastError_ = 0;
}

std::uint32_t LinuxConnectionServices::InternetHangUp(std::int32_t connection, std::uint32_t) {
  const auto it = dialled_.find(connection);
  if (it == dialled_.end()) {
    return lastError_ = kErrorInvalidHandle;
  }
  if (!networkManager_.isPresent()) {
    return lastError_ = kErrorNoConnectionManager;
  }
  // An active connection that is already gone counts as hung up.
  if (!networkManager_.deactivate(it->second) &&
      networkManager_.activeConnectionState(it->second)) {
    return lastError_ = kErrorFromDevice;
  }
  // Removed only after success, so a failed hang-up can be tried again with the same number.
  // Afterwards the number is invalid.
  dialled_.erase(it);
  return lastError_ = 0;
}

bool LinuxConnectionServices::InternetAutodial(std::uint32_t, std::int32_t) {
  if (!networkManager_.isPresent()) {
    return fail(kErrorNoConnectionManager);
  }
  const std::uint32_t state = networkManager_.state();
  if (state == NetworkManagerClient::kStateConnectedSite ||
      state == NetworkManagerClient::kStateConnectedGlobal) {
    // Nothing was started, so autodialled_ is left as it is and InternetAutodialHangup will not
    // end a connection that was already up.
    return succeed();
  }
  // The best profile is the one NetworkManager itself would bring up first: highest
  // auto-connect priority, then the most recently used.
  std::optional<NetworkManagerClient::Profile> best;
  for (const auto& profile : networkManager_.profiles()) {
    if (!profile.autoconnect || profile.type == QLatin1String("loopback") ||
        profile.type == QLatin1String("vpn")) {
      continue;
    }
    // Pairs compare priority first and the timestamp only on a tie: (1, 100) beats (0, 900), and
    // (0, 900) beats (0, 100). The strict comparison keeps the earlier profile when both are
    // equal.
    if (!best || std::pair(profile.autoconnectPriority, profile.timestamp) >
                     std::pair(best->autoconnectPriority, best->timestamp)) {
      best = profile;
    }
  }
  if (!best) {
    return fail(kErrorCannotFindPhonebookEntry);
  }
  QString active;
  if (const std::uint32_t code = activateAndWait(best->path, &active); code != 0) {
    return fail(code);
  }
  autodialled_ = active;
  return succeed();
}

bool LinuxConnectionServices::InternetAutodialHangup(std::uint32_t) {
  // With nothing autodialled there is nothing to end, which is a success even when NetworkManager
  // is absent.
  if (autodialled_.isEmpty()) {
    return succeed();
  }
  if (!networkManager_.isPresent()) {
    return fail(kErrorNoConnectionManager);
  }
  if (!networkManager_.deactivate(autodialled_) &&
      networkManager_.activeConnectionState(autodialled_)) {
    return fail(kErrorFromDevice);
  }
  // Cleared only once the connection is down or gone; after a failure the path stays for another
  // attempt.
  autodialled_.clear();
  return succeed();
}

// One language only: languageId picks nothing.
std::uint32_t LinuxConnectionServices::FormatMessage(std::uint32_t flags, MessageSource source,
                                                     std::uint32_t messageId, std::uint32_t,
                                                     char* buffer, std::uint32_t size) {
  // The flags must name the table that source selects, or the call is refused as an invalid
  // parameter.
  const std::uint32_t required =
      source == MessageSource::System ? kFormatMessageFromSystem : kFormatMessageFromHModule;
  if ((flags & required) == 0 || buffer == nullptr) {
    fail(kErrorInvalidParameter);
    return 0;
  }
  const std::string_view text = source == MessageSource::System ? systemMessageText(messageId)
                                                                : libraryMessageText(messageId);
  // An empty text means the id is unknown. Refusing it here also keeps a return value of 0 for
  // failures alone.
  if (text.empty()) {
    fail(kErrorMessageNotFound);
    return 0;
  }
  // size counts the terminator: a text of 10 bytes needs 11 and returns 10. A buffer that is too
  // small is left unwritten, not filled with a cut text.
  if (text.size() + 1 > size) {
    fail(kErrorInsufficientBuffer);
    return 0;
  }
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  succeed();
  return static_cast<std::uint32_t>(text.size());
}

}  // namespace brisklet::platform::qt
