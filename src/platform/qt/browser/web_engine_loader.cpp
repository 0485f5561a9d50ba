/*
 * Chooses the web engine on the first request and answers later requests from the same static
 * record. An engine linked into the program wins over a library, and a library named by path wins
 * over the installed one. Loading goes from the file to its entry function to the engine that
 * function returns; a step that fails leaves a sentence for the user in place of an engine. The
 * engine is started just before it is first handed out, so the site address has to be recorded
 * earlier.
 */
#include "platform/qt/browser/web_engine_loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/browser/engine_drawing.h"
#include "platform/qt/browser/web_engine.h"

#ifndef BRISKLET_WEB_ENGINE_FILE
#error "the build names the engine library's file (BRISKLET_WEB_ENGINE_FILE)"
#endif
#ifndef BRISKLET_WEB_ENGINE_DIR
#error "the build names the engine library's folder from the program's (BRISKLET_WEB_ENGINE_DIR)"
#endif

namespace brisklet::platform::qt {
namespace {

// tried stays true after a failed load, so later calls answer nullptr at once and the reason is
// not printed again.
struct EngineChoice {
  WebEngine* linked = nullptr;
  std::optional<QString> library;  // a library chosen in place of the installed one
  bool tried = false;
  bool started = false;
  WebEngine* engine = nullptr;
  QString problem;
  std::string siteAddress;
};

EngineChoice& choice() {
  static EngineChoice made;
  return made;
}

// Every engine library loaded, kept for the rest of the process (never destroyed, not even at
// exit, when the engine may still be running).
std::vector<QLibrary*>& loadedLibraries() {
  static auto* const loaded = new std::vector<QLibrary*>;
  return *loaded;
}

QString beside(const QString& folder) {
  return QCoreApplication::applicationDirPath() + u'/' + folder + u'/' +
         QStringLiteral(BRISKLET_WEB_ENGINE_FILE);
}

}  // namespace

QString installedWebEngineLibrary() {
  // A copy beside the program wins. Otherwise the installed path is returned even when no file is
  // there, so the message about a missing library can name it.
  const QString inBuild = beside(QStringLiteral("."));
  if (QFileInfo::exists(inBuild)) return QFileInfo(inBuild).absoluteFilePath();
  return QFileInfo(beside(QStringLiteral(BRISKLET_WEB_ENGINE_DIR))).absoluteFilePath();
}

LoadedWebEngine loadWebEngine(const QString& path) {
  const auto failed = [&path](const QString& why) {
    return LoadedWebEngine{
        nullptr,
        QCoreApplication::translate("WebEngine",
                                    "The web engine library %1 %2, so no web page can be shown. "
                                    "Reinstalling brisklet brings it back.")
            .arg(path, why)};
  };
  if (!QFileInfo::exists(path)) {
    return failed(QCoreApplication::translate("WebEngine", "is missing"));
  }
  // Never unloaded: the engine's objects and threads live until the process ends.
  auto* library = new QLibrary(path);
  // Listed before loading, so pop_back() takes off this very library when load() fails. One that
  // loads but gives no engine stays listed.
  loadedLibraries().push_back(library);
  library->setLoadHints(QLibrary::PreventUnloadHint);
  if (!library->load()) {
    QString why = QCoreApplication::translate("WebEngine", "cannot be loaded (%1)")
                      .arg(library->errorString());
    loadedLibraries().pop_back();
    delete library;
    return failed(why);
  }
  const auto entry = reinterpret_cast<WebEngineEntry>(library->resolve(kWebEngineEntry));
  if (entry == nullptr) {
    return failed(QCoreApplication::translate("WebEngine", "is not brisklet's engine (no %1)")
                      .arg(QLatin1String(kWebEngineEntry)));
  }
  WebEngine* engine = entry(kWebEngineInterface);
  if (engine == nullptr) {
    return failed(
        QCoreApplication::translate("WebEngine", "belongs to another version of brisklet"));
  }
  return LoadedWebEngine{engine, {}};
}

WebEngine* webEngine() {
  EngineChoice& chosen = choice();
  if (!chosen.tried) {
    chosen.tried = true;
    if (chosen.linked != nullptr) {
      chosen.engine = chosen.linked;
    } else {
      LoadedWebEngine loaded = loadWebEngine(chosen.library.value_or(installedWebEngineLibrary()));
      chosen.engine = loaded.engine;
      chosen.problem = std::move(loaded.problem);
      if (chosen.engine == nullptr) {
        std::fprintf(stderr, "brisklet: %s\n", chosen.problem.toLocal8Bit().constData());
      }
    }
  }
  // The flag goes up before start() runs, so a webEngine() call made from inside start() gets the
  // engine back without starting it again.
  if (chosen.engine != nullptr && !chosen.started) {
    chosen.started = true;
    chosen.engine->start(WebEngineStart{chosen.siteAddress, softwareDrawingDecidedAtStart()});
  }
  return chosen.engine;
}

QString webEngineProblem() { return choice().problem; }

bool webEngineAvailable() {
  const EngineChoice& chosen = choice();
  // Before the first attempt only the file's presence is known, so true can turn into false once
  // loading fails.
  if (chosen.tried) return chosen.engine != nullptr;
  return chosen.linked != nullptr ||
         QFileInfo::exists(chosen.library.value_or(installedWebEngineLibrary()));
}

void serveSitePagesOnceUp(const std::string& siteAddress) { choice().siteAddress = siteAddress; }

void useWebEngine(WebEngine& engine) {
  EngineChoice& chosen = choice();
  // Replacing the whole record clears tried, started and problem; only the site address is carried
  // over. The engine is kept by pointer, so it must outlive its use here.
  chosen = EngineChoice{.linked = &engine, .siteAddress = std::move(chosen.siteAddress)};
}

void useWebEngineLibrary(const QString& path) {
  EngineChoice& chosen = choice();
  chosen = EngineChoice{.library = path, .siteAddress = std::move(chosen.siteAddress)};
}

}  // namespace brisklet::platform::qt
