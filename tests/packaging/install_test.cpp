// The tree that `cmake --install` lays out, as a desktop and a software centre read it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generator/builtin_texts.h"

namespace {

namespace fs = std::filesystem;

// The desktop entry, the metainfo and the icons all use this id as their file name, and their
// contents refer to each other by it.
constexpr const char* kAppId = "example.brisklet.Brisklet";

// An exit code of -1 means that the command did not start or did not end normally, for example
// because a signal killed it.
struct CommandResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Inside single quotes the shell treats nothing as special except the quote itself. That one is
// written by closing the string, adding an escaped quote and opening it again: it's becomes
// 'it'\''s'.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// Goes through the shell, so callers quote each path themselves. It blocks until the command has
// finished.
CommandResult run(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    result.output = "could not start: " + command;
    return result;
  }
  std::array<char, 4096> buffer;
  // Reads until fread returns 0, so the command cannot stall on a full pipe while pclose waits for
  // it.
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    result.output.append(buffer.data(), n);
  }
  // pclose gives a wait status, which holds an exit code only after a normal exit.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A missing file reads as "", so the content checks of the callers fail without an exception.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of `key=` in the desktop entry's main group, "" when absent.
std::string desktopValue(const std::string& entry, const std::string& key) {
  // The leading newline ties the key to the start of a line, so Exec does not match inside
  // TryExec. The entry gets one in front as well, so that its first line can match.
  const std::string prefix = "\n" + key + "=";
  const std::size_t at = ("\n" + entry).find(prefix);
  if (at == std::string::npos) {
    return "";
  }
  // Positions in the padded text are one higher than in entry, hence the minus one. For "Type=A"
  // and the key Type, at is 0 and the prefix has 6 characters, so the value begins at 5.
  const std::size_t begin = at + prefix.size() - 1;
  return entry.substr(begin, entry.find('\n', begin) - begin);
}

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Reads the size from the IHDR chunk, which a valid PNG has right after its signature.
bool readPngSize(const fs::path& path, PngSize& size) {
  const std::string data = readFile(path);
  const std::string signature = "\x89PNG\r\n\x1a\n";
  // The 24 bytes are the signature (8), the chunk length (4), its type (4), the width (4) and the
  // height (4). The size is tested first because compare throws when its start lies past the end.
  if (data.size() < 24 || data.compare(0, 8, signature) != 0 || data.compare(12, 4, "IHDR") != 0) {
    return false;
  }
  const auto bigEndian = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // Without the cast a byte above 127 could be negative and fill the upper bits with ones. The
      // bytes 0, 0, 1, 0 give 256.
      value = value << 8 | static_cast<unsigned char>(data[at + i]);
    }
    return value;
  };
  size = {bigEndian(16), bigEndian(20)};
  return true;
}

// Installs once per suite into a temporary folder that the tests then only read. InstalledIcon
// inherits these functions but counts as a suite of its own, so the installation runs again for
// it.
class InstalledTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "brisklet-install-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards pattern is the real path. A
    // failure leaves both static pointers null.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    destDir_ = new fs::path(pattern);
    // DESTDIR goes in front of the prefix, so /usr/bin/brisklet ends up as usr/bin/brisklet under
    // the temporary folder and the system's own /usr is left alone.
    install_ = new CommandResult(run("DESTDIR=" + shellQuoted(destDir_->string()) + " " +
                                     shellQuoted(BRISKLET_CMAKE_COMMAND) + " --install " +
                                     shellQuoted(BRISKLET_BUILD_DIR) + " --prefix /usr"));
  }

  static void TearDownTestSuite() {
    // The folder may never have been made, and dereferencing a null pointer would crash the run.
    if (destDir_ != nullptr) {
      fs::remove_all(*destDir_);
    }
    delete destDir_;
    delete install_;
    // Cleared so that a failed setup of the next suite shows as null in SetUp and not as a
    // dangling pointer.
    destDir_ = nullptr;
    install_ = nullptr;
  }

  // A fatal failure here keeps the test body from running, so the bodies may use destDir_
  // unchecked: install_ is set only after it.
  void SetUp() override {
    ASSERT_NE(install_, nullptr);
    ASSERT_EQ(install_->exitCode, 0) << install_->output;
  }

  // The argument must be relative, since the path operator drops the left side when the right one
  // is absolute.
  static fs::path installed(const std::string& underUsr) { return *destDir_ / "usr" / underUsr; }
  static fs::path desktopEntry() {
    return installed("share/applications/" + std::string(kAppId) + ".desktop");
  }
  static fs::path metainfo() {
    return installed("share/metainfo/" + std::string(kAppId) + ".metainfo.xml");
  }

  static fs::path* destDir_;
  static CommandResult* install_;
};

fs::path* InstalledTree::destDir_ = nullptr;
CommandResult* InstalledTree::install_ = nullptr;

TEST_F(InstalledTree, DesktopEntryPassesDesktopFileValidateWithoutWarnings) {
  ASSERT_TRUE(fs::is_regular_file(desktopEntry()));
  const CommandResult check =
      run(shellQuoted(BRISKLET_DESKTOP_FILE_VALIDATE) + " " + shellQuoted(desktopEntry()));
  EXPECT_EQ(check.exitCode, 0) << check.output;
  // A warning alone can leave the exit code at 0, so the output has to be empty too.
  EXPECT_EQ(check.output, "");
}

TEST_F(InstalledTree, MetainfoPassesAppstreamValidation) {
  ASSERT_TRUE(fs::is_regular_file(metainfo()));
  // --no-net keeps the result independent of a connection, and --no-color keeps escape codes out
  // of the text searched below.
  const CommandResult check = run(shellQuoted(BRISKLET_APPSTREAMCLI) +
                                  " validate --no-net --no-color " + shellQuoted(metainfo()));
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(check.output.find("Validation was successful"), std::string::npos) << check.output;
}

TEST_F(InstalledTree, DesktopEntryStartsTheProgramWithTheThemeIcon) {
  const std::string entry = readFile(desktopEntry());
  EXPECT_EQ(desktopValue(entry, "Exec"), "brisklet");
  // A bare name without folder or extension is looked up in the icon theme, where the icons are
  // installed under this id.
  EXPECT_EQ(desktopValue(entry, "Icon"), kAppId);
  EXPECT_EQ(desktopValue(entry, "Type"), "Application");
}

TEST_F(InstalledTree, ProgramIsInstalledAndExecutable) {
  const fs::path program = installed("bin/brisklet");
  ASSERT_TRUE(fs::is_regular_file(program));
  EXPECT_EQ(access(program.c_str(), X_OK), 0);
}

// The web engine is a library of its own, where the program looks for it (../libexec/brisklet
// from its folder); the program itself links neither the engine nor Qt Quick.
TEST_F(InstalledTree, TheWebEngineIsALibraryOfItsOwnBesideTheProgram) {
  const fs::path program = installed("bin/brisklet");
  const fs::path library = installed(BRISKLET_WEB_ENGINE_INSTALL_PATH);
  ASSERT_TRUE(fs::is_regular_file(library));
  const fs::path lookedFor = program.parent_path() / "../libexec/brisklet" / library.filename();
  // Resolves the ".." and any symbolic link in the temporary path, so that two spellings of one
  // file compare equal.
  EXPECT_EQ(fs::weakly_canonical(lookedFor), fs::weakly_canonical(library));
  // The dynamic section lists direct dependencies only, so what Qt Widgets itself pulls in does
  // not count here.
  const CommandResult programNeeds = run("readelf -d " + shellQuoted(program.string()));
  ASSERT_EQ(programNeeds.exitCode, 0) << programNeeds.output;
  EXPECT_NE(programNeeds.output.find("libQt6Widgets.so"), std::string::npos);
  EXPECT_EQ(programNeeds.output.find("WebEngine"), std::string::npos) << programNeeds.output;
  EXPECT_EQ(programNeeds.output.find("Quick"), std::string::npos) << programNeeds.output;
  const CommandResult libraryNeeds = run("readelf -d " + shellQuoted(library.string()));
  EXPECT_NE(libraryNeeds.output.find("libQt6WebEngineWidgets.so"), std::string::npos);
  const CommandResult exported = run("nm -D --defined-only " + shellQuoted(library.string()));
  // " T " marks an exported function. The space before the name and the newline after it rule out
  // longer or mangled names.
  EXPECT_NE(exported.output.find(" T brisklet_web_engine\n"), std::string::npos) << exported.output;
}

TEST_F(InstalledTree, MetainfoNamesItsDesktopEntryAndLicences) {
  const std::string xml = readFile(metainfo());
  const std::string id(kAppId);
  EXPECT_NE(xml.find("<id>" + id + "</id>"), std::string::npos);
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
            std::string::npos);
  EXPECT_NE(xml.find("<project_license>MIT</project_license>"), std::string::npos);
  EXPECT_NE(xml.find("<binary>brisklet</binary>"), std::string::npos);
}

TEST_F(InstalledTree, LicenceIsInstalledAsTheDebianCopyrightFile) {
  const std::string copyright = readFile(installed("share/doc/brisklet/copyright"));
  EXPECT_NE(copyright.find("MIT License"), std::string::npos);
  EXPECT_NE(copyright.find("The brisklet authors"), std::string::npos);
}

TEST_F(InstalledTree, ScalableIconIsAnSvg) {
  const std::string svg =
      readFile(installed("share/icons/hicolor/scalable/apps/" + std::string(kAppId) + ".svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox="), std::string::npos);
}

// What `gzip -dc` gives for a compressed file, "" when it is missing or not gzip.
std::string gunzipped(const fs::path& path) {
  const CommandResult r = run("gzip -dc " + shellQuoted(path.string()));
  // The output also carries stderr, so the exit code decides whether it is page text or an error
  // message.
  return r.exitCode == 0 ? r.output : std::string();
}

TEST_F(InstalledTree, ManualPageAndDebianChangelogAreInstalledCompressed) {
  const std::string page = gunzipped(installed("share/man/man1/brisklet.1.gz"));
  EXPECT_NE(page.find(".TH BRISKLET 1"), std::string::npos);
  // A manual page writes a literal minus as \-, and each backslash is doubled again for C++.
  EXPECT_NE(page.find("\\-\\-version"), std::string::npos);
  const std::string changelog = gunzipped(installed("share/doc/brisklet/changelog.Debian.gz"));
  // rfind from position 0 can match only at the very start. BRISKLET_VERSION has to be a string
  // literal to join its neighbours: "1.2" would give "brisklet (1.2-1) ".
  EXPECT_EQ(changelog.rfind("brisklet (" BRISKLET_VERSION "-1) ", 0), 0u) << changelog;
}

// Each screenshot the metainfo shows is a committed picture of the size it says.
TEST_F(InstalledTree, MetainfoScreenshotsAreTheCommittedPictures) {
  const std::string xml = readFile(metainfo());
  // Matches this attribute order exactly and ends with the opening quote, so the width begins
  // right after it.
  const std::string open = "<image type=\"source\" width=\"";
  int images = 0;
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    ++images;
    const std::size_t widthEnd = xml.find('"', at + open.size());
    const std::string width = xml.substr(at + open.size(), widthEnd - at - open.size());
    // Adds the 8 characters of height=" to reach the first digit.
    const std::size_t heightAt = xml.find("height=\"", widthEnd) + 8;
    const std::string height = xml.substr(heightAt, xml.find('"', heightAt) - heightAt);
    const std::size_t urlAt = xml.find('>', heightAt) + 1;
    const std::string url = xml.substr(urlAt, xml.find('<', urlAt) - urlAt);
    const std::string name = url.substr(url.rfind('/') + 1);
    SCOPED_TRACE(name);
    // The picture's file name is the last part of its address, and the same name is looked up in
    // the source folder below.
    EXPECT_EQ(url, std::string(brisklet::generator::kSiteAddress) + "/" + name);
    PngSize size;
    ASSERT_TRUE(readPngSize(fs::path(BRISKLET_SOURCE_DIR) / "data/screenshots" / name, size));
    EXPECT_EQ(std::to_string(size.width), width);
    EXPECT_EQ(std::to_string(size.height), height);
  }
  // Without this the test would pass when the loop had found no image at all.
  EXPECT_GE(images, 1);
  EXPECT_NE(xml.find("<control>keyboard</control>"), std::string::npos);
}

// Adds the icon's side length as a parameter to the installed tree, so each size is reported as a
// separate test.
class InstalledIcon : public InstalledTree, public ::testing::WithParamInterface<int> {};

TEST_P(InstalledIcon, IsAPngOfItsDirectorysSize) {
  const int side = GetParam();
  // The folder name repeats the side: 16 gives 16x16.
  const std::string dir = std::to_string(side) + "x" + std::to_string(side);
  const fs::path icon =
      installed("share/icons/hicolor/" + dir + "/apps/" + std::string(kAppId) + ".png");
  PngSize size;
  ASSERT_TRUE(readPngSize(icon, size)) << icon << " is missing or not a PNG";
  EXPECT_EQ(size.width, static_cast<std::uint32_t>(side));
  EXPECT_EQ(size.height, static_cast<std::uint32_t>(side));
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, InstalledIcon,
                         ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

}  // namespace
