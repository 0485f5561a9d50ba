/*
 * Answers requests under the site's scheme from files built into the program. The path of a job is
 * looked up in a fixed table, the matching resource is read whole, and text files have their
 * placeholders filled with the version and the palette's present colours. The MIME type carries
 * the outcome: left empty, it makes the job fail as not found.
 */
#include "platform/qt/browser/site_scheme_handler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QWebEngineUrlRequestJob>
#include <utility>

namespace brisklet::platform::qt {
namespace {

// One row for each address served. Paths match exactly, case included, so a new file needs a row
// here besides its resource.
struct SiteFile {
  const char* path;      // as requested
  const char* resource;  // under :/brisklet/site/
  const char* mimeType;
  bool filled;  // placeholders to fill in
};

// "/" and "" are the front page.
constexpr SiteFile kFiles[] = {
    {"/", "index.htm", "text/html", true},
    {"/index.htm", "index.htm", "text/html", true},
    {"/popup_news.htm", "popup_news.htm", "text/html", true},
    {"/scripts.htm", "scripts.htm", "text/html", true},
    {"/site.css", "site.css", "text/css", true},
    {"/generator.png", "generator.png", "image/png", false},
    {"/closers.png", "closers.png", "image/png", false},
};

// name() gives the form "#rrggbb", which a stylesheet takes as it stands; any transparency is
// dropped.
QByteArray colour(QPalette::ColorGroup group, QPalette::ColorRole role) {
  return QGuiApplication::palette().color(group, role).name().toLatin1();
}

// The placeholders a page or stylesheet may hold, each written @name@.
QByteArray filledIn(QByteArray text) {
  // Scroll bars and form controls the engine draws itself follow this.
  const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
  // The closing @ is part of each name, so replacing "@window@" leaves "@window-text@" whole.
  const std::pair<const char*, QByteArray> values[] = {
      {"@version@", QCoreApplication::applicationVersion().toUtf8()},
      {"@window@", colour(QPalette::Active, QPalette::Window)},
      {"@window-text@", colour(QPalette::Active, QPalette::WindowText)},
      {"@base@", colour(QPalette::Active, QPalette::Base)},
      {"@text@", colour(QPalette::Active, QPalette::Text)},
      {"@link@", colour(QPalette::Active, QPalette::Link)},
      {"@link-visited@", colour(QPalette::Active, QPalette::LinkVisited)},
      {"@mid@", colour(QPalette::Active, QPalette::Mid)},
      {"@highlight@", colour(QPalette::Active, QPalette::Highlight)},
      {"@highlighted-text@", colour(QPalette::Active, QPalette::HighlightedText)},
      {"@placeholder@", colour(QPalette::Active, QPalette::PlaceholderText)},
      {"@color-scheme@", dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light")},
  };
  for (const auto& [name, value] : values) text.replace(name, value);
  return text;
}

}  // namespace

SiteSchemeHandler::SiteSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

QByteArray SiteSchemeHandler::Page(const QString& path, QByteArray& mimeType) {
  // Cleared first, so an unknown path and a resource that does not open both leave it empty. An
  // empty body alone is no failure.
  mimeType.clear();
  const QString wanted = path.isEmpty() ? QStringLiteral("/") : path;
  for (const SiteFile& file : kFiles) {
    if (wanted != QLatin1String(file.path)) continue;
    QFile resource(QStringLiteral(":/brisklet/site/") + QLatin1String(file.resource));
    if (!resource.open(QIODevice::ReadOnly)) return {};
    mimeType = file.mimeType;
    const QByteArray body = resource.readAll();
    // Filled in anew for each request, so a reload after a palette change gets the new colours.
    return file.filled ? filledIn(body) : body;
  }
  return {};
}

void SiteSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  if (job->requestMethod() != "GET") {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  QByteArray mimeType;
  // path() leaves out the query, so "/site.css?x=1" still finds "/site.css".
  const QByteArray body = Page(job->requestUrl().path(), mimeType);
  if (mimeType.isEmpty()) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The job owns the buffer, which must live until the engine has read it.
  auto* buffer = new QBuffer(job);
  // Before the reply, as QBuffer ignores setData once it is open.
  buffer->setData(body);
  job->reply(mimeType, buffer);
}

}  // namespace brisklet::platform::qt
