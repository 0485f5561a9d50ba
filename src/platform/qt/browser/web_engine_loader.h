#pragma once

#include <QString>
#include <string>

namespace brisklet::platform::qt {

class WebEngine;

// The web engine in use: the one a program linked in (useWebEngine), else the engine library
// installed with the program, loaded on the first call (the news pane asks once the window has
// been painted; the demonstration browser when it is first made). nullptr when the library
// cannot be loaded: webEngineProblem() then says why, in a sentence the user can act on, and
// the reason has been written to stderr once. The window works on without pages.
WebEngine* webEngine();
QString webEngineProblem();
// Whether webEngine() has an engine to give or a library to try, without loading it: false once
// loading failed, or when the library is missing.
bool webEngineAvailable();

// The site address the engine is to serve from the program's own pages once it is up (see
// ServeSitePagesAt in site_pages.h); before the first webEngine().
void serveSitePagesOnceUp(const std::string& siteAddress);

// For programs that link the engine (tests, benchmarks): webEngine() answers engine from now on.
void useWebEngine(WebEngine& engine);
// For tests: webEngine() loads the library at path from now on, as if it were the installed one
// (a path that does not exist stands for a missing library). Forgets an engine already chosen.
void useWebEngineLibrary(const QString& path);

// Where the engine library is looked for: beside the program in a build folder, and in the
// program's private folder once installed (../libexec/brisklet/ from the program's folder).
QString installedWebEngineLibrary();

// The result of loading one engine library.
struct LoadedWebEngine {
  WebEngine* engine = nullptr;
  QString problem;  // why engine is nullptr
};
// Loads the engine library at path, and keeps it loaded for the rest of the process.
LoadedWebEngine loadWebEngine(const QString& path);

}  // namespace brisklet::platform::qt
