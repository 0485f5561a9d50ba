#include "platform/qt/browser/web_engine_loader.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// An open file, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(const QString& path)
      // Not blocking: opening a FIFO for reading would wait for a writer.
      : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool readAt(int fd, void* into, std::size_t size, off_t offset) {
  return ::pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

// Whether the file at path is whole enough for the dynamic loader. It maps the segments a library
// lists without looking at the file's size, and a page mapped past the end of the file ends the
// process with SIGBUS at the first touch: a library cut short by an interrupted upgrade or a full
// disk would take the program down just after its window shows. A FIFO in its place would hold
// the loader's open() for good. So the file must be a regular file holding every segment it lists.
// A file that is not a 64-bit ELF file of this machine's byte order is left for the loader to
// turn down, which it does from what it reads.
bool wholeLibraryFile(const QString& path) {
  const OpenFile file(path);
  struct stat found {};
  if (file.fd() < 0 || ::fstat(file.fd(), &found) != 0) return true;  // the loader says why
  if (!S_ISREG(found.st_mode)) return false;
  const auto size = static_cast<std::uint64_t>(found.st_size);
  unsigned char ident[EI_NIDENT] = {};
  if (!readAt(file.fd(), ident, sizeof ident, 0) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
    return true;
  }
  if (ident[EI_CLASS] != ELFCLASS64 ||
      ident[EI_DATA] != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB)) {
    return true;
  }
  Elf64_Ehdr header{};
  if (!readAt(file.fd(), &header, sizeof header, 0)) return false;
  if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phoff > size ||
      std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr) > size - header.e_phoff) {
    return false;
  }
  for (std::uint16_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (!readAt(file.fd(), &segment, sizeof segment,
                static_cast<off_t>(header.e_phoff + i * sizeof(Elf64_Phdr))) ||
        segment.p_offset > size || segment.p_filesz > size - segment.p_offset) {
      return false;
    }
  }
  return true;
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
  if (!wholeLibraryFile(path)) {
    return failed(QCoreApplication::translate("WebEngine", "is damaged"));
  }
  // Never unloaded: the engine's objects and threads live until the process ends.
  auto* library = new QLibrary(path);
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
