// The one-way arrows of docs/ARCHITECTURE.md, held on the source tree: a row names a folder, an
// include that no file of it may have, and why. A new include against an arrow fails here, in
// the normal and the sanitized phase, before it can turn into a link that nobody meant.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row of the table. Rows are checked independently, so an exception in one does not loosen
// another: src/platform/qt may include Qt headers, yet is still barred from "generator/" by the
// next src/platform row.
struct IncludeRule {
  // Relative to the source tree; the rule holds for every file below it...
  std::string_view folder;
  // ...but those below these sub-folders.
  std::vector<std::string_view> except;
  // Matched against what the include names, its quotes or angle brackets included.
  std::string_view forbidden;
  // Printed with each violation, so that the failure explains itself.
  std::string_view reason;
};

// Patterns start at the opening quote or bracket, so ^"windows/ does not hit
// "platform/windows/x.h", and ^<Q hits <QString> but not <queue>. A negative lookahead lists what
// is allowed: ^"platform/qt/(?!(base|controls)/) passes "platform/qt/base/x.h" and catches
// "platform/qt/forms/x.h". The rows therefore judge project includes spelled from the source root.
const std::vector<IncludeRule>& Rules() {
  static const std::vector<IncludeRule> rules = {
      {"src/generator",
       {},
       R"(^"(platform/qt|windows|engine|cli|resizer|connection|app)/)",
       "the core reads a window through PopupForm; every window, the command line and the engine "
       "build on it, never the other way"},
      {"src/generator", {}, R"(^<Q)", "the core is plain C++: brisklet-gen links it without Qt"},
      {"src/platform",
       {"src/platform/qt"},
       R"(^("platform/qt/|<Q))",
       "the interfaces are plain C++ and know nothing of the Qt layer that implements them"},
      {"src/platform",
       {},
       R"(^"(generator|windows|resizer|connection|engine|cli|app)/)",
       "the platform layer serves the modules above it and knows none of them"},
      {"src/resizer",
       {},
       R"(^("(platform/qt|windows|generator|connection|engine|cli|app)/|<Q))",
       "the resizer works on the platform interfaces only"},
      {"src/connection",
       {},
       R"(^("(platform/qt|windows|generator|resizer|engine|cli|app)/|<Q))",
       "CWinInetConnection works on the connection services interface only"},
      {"src/windows",
       {},
       R"(^("(platform/qt|engine|app)/|<Q))",
       "the windows are written against the platform interfaces; app/ passes the Qt services in"},
      {"src/windows",
       {},
       R"(^"cli/)",
       "the windows and brisklet-gen are two front ends of the core; neither includes the other"},
      {"src/windows/hints",
       {},
       R"(^"(windows/(generator|closers)|resizer|connection|cli)/)",
       "the hints serve the windows and need neither"},
      {"src/windows/closers",
       {},
       R"(^"(windows/(generator|hints)|connection|cli)/)",
       "the closers window is opened by the generator window, never the other way"},
      {"src/cli",
       {"src/cli/check"},
       R"(^("(platform/qt|engine)/|<Q))",
       "brisklet-gen loads no toolkit; the engine check is a program of its own (cli/check)"},
      {"src/cli",
       {},
       R"(^"windows/)",
       "the command line writes the windows' texts, never drives a window"},
      {"src/engine",
       {},
       R"(^"(platform|windows|cli|app|resizer|connection)/)",
       "the engine harness runs generated texts in a browser and knows no window"},
      // The rooms of platform/qt: forms -> {browser, desktop} -> controls -> base;
      // network -> base; tips -> base.
      {"src/platform/qt/base",
       {},
       R"(^"platform/qt/(?!base/))",
       "every room stands on base/, which stands on none"},
      {"src/platform/qt/controls",
       {},
       R"(^"platform/qt/(?!(base|controls)/))",
       "the controls are used by the forms, the desktop services and the browser"},
      {"src/platform/qt/desktop",
       {},
       R"(^"platform/qt/(?!(base|controls|desktop)/))",
       "the desktop services stand on the controls only"},
      {"src/platform/qt/browser",
       {},
       R"(^"platform/qt/(?!(base|controls|browser)/))",
       "the browser room stands on the controls only; the forms hold its pane"},
      {"src/platform/qt/forms",
       {},
       R"(^"platform/qt/(network|tips)/)",
       "the forms know neither the network room nor the tips"},
      {"src/platform/qt/network",
       {},
       R"(^"platform/qt/(?!(base|network)/))",
       "the network room stands on base/ only"},
      {"src/platform/qt/tips",
       {},
       R"(^"platform/qt/(?!(base|tips)/))",
       "the tips stand on base/ only"},
      // A room's detail/ is what only the room itself uses; its tests may reach in.
      {"src",
       {"src/platform/qt/controls"},
       R"(^"platform/qt/controls/detail/)",
       "the controls' detail/ (kept text, editors, filters, style) is theirs alone; the other "
       "rooms use the controls through the headers beside it"},
      {"src",
       {"src/platform/qt/forms"},
       R"(^"platform/qt/forms/detail/)",
       "the forms' detail/ (form window, screen fit, Enter-key clicks, accessibility) is theirs "
       "alone; a form is built through the factory"},
      {"src",
       {"src/platform/qt/network"},
       R"(^"platform/qt/network/detail/)",
       "the NetworkManager client is the connection services' own; the others use the services"},
      {"bench",
       {},
       R"(^"platform/qt/[a-z]+/detail/)",
       "the benchmarks measure the rooms through the headers the other rooms use"},
  };
  return rules;
}

// Owns its strings, as the paths and include texts it is built from last only for one step of the
// scan.
struct Violation {
  std::string file;
  std::string include;
  std::string reason;
};

// The comparison is exact: a file with another extension, such as .hpp or .txt, is not scanned.
bool IsSource(const fs::path& file) {
  return file.extension() == ".cpp" || file.extension() == ".h";
}

// Compares path elements without touching the disk. Against src/platform/qt,
// src/platform/qt/forms/a.cpp becomes forms/a.cpp and is below; src/platform/form.h becomes
// ../form.h and is not. A sibling such as src/platform/qtx is not mistaken for a subfolder, as a
// plain prefix test would do.
bool IsBelow(const fs::path& file, const fs::path& folder) {
  const auto relative = file.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// What each #include of the file names, in its quotes or brackets.
std::vector<std::string> IncludesOf(const fs::path& file) {
  // The # has to be the first character that is not blank, which rules out line comments and
  // string literals. The group keeps the delimiters, because the rules tell "..." from <...> by
  // them. No preprocessor runs, so an include in an inactive #if branch counts too.
  static const std::regex include(R"(^\s*#\s*include\s*(["<][^">]*[">]))");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  std::smatch match;
  while (std::getline(in, line)) {
    // The match points into line, so its text is copied out before the next getline overwrites it.
    if (std::regex_search(line, match, include)) found.push_back(match[1]);
  }
  return found;
}

// Walks the tree once per rule, so one include can be reported twice:
// "platform/qt/forms/detail/x.h" in src/generator breaks both that folder's row and the src row on
// the forms' detail/.
std::vector<Violation> Violations(const fs::path& root, const std::vector<IncludeRule>& rules) {
  std::vector<Violation> violations;
  for (const IncludeRule& rule : rules) {
    const fs::path folder = root / rule.folder;
    const std::regex forbidden{std::string(rule.forbidden)};
    // Throws if the folder does not exist. The order of the entries is unspecified, so callers
    // must not rely on the order of the result.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      bool excepted = false;
      for (std::string_view except : rule.except) {
        // Both paths start with root, which the purely lexical comparison in IsBelow needs.
        excepted = excepted || IsBelow(entry.path(), root / except);
      }
      if (excepted) continue;
      for (const std::string& included : IncludesOf(entry.path())) {
        // A search, not a full match: the patterns describe only the beginning of the include.
        if (std::regex_search(included, forbidden)) {
          violations.push_back(
              {entry.path().lexically_relative(root).string(), included, std::string(rule.reason)});
        }
      }
    }
  }
  return violations;
}

// One line per violation, for example: src/core/a.cpp includes <QString>: core stands alone. An
// empty list gives an empty text.
std::string Describe(const std::vector<Violation>& violations) {
  std::string text;
  for (const Violation& v : violations)
    text += v.file + " includes " + v.include + ": " + v.reason + "\n";
  return text;
}

// A folder a row names that went away (moved, renamed) would make the row hold for nothing.
TEST(IncludeRules, EveryRowNamesAFolderWithSources) {
  // The build has to define this macro as the path of the source tree.
  const fs::path root = BRISKLET_SOURCE_DIR;
  for (const IncludeRule& rule : Rules()) {
    SCOPED_TRACE(std::string(rule.folder));
    // Fatal, because the directory walk below would throw on a missing folder.
    ASSERT_TRUE(fs::is_directory(root / rule.folder));
    bool hasSources = false;
    for (const auto& entry : fs::recursive_directory_iterator(root / rule.folder)) {
      hasSources = hasSources || IsSource(entry.path());
    }
    EXPECT_TRUE(hasSources);
    // An exception that names a vanished folder would otherwise stay in the table unnoticed.
    for (std::string_view except : rule.except) EXPECT_TRUE(fs::is_directory(root / except));
  }
}

TEST(IncludeRules, TheSourceTreeKeepsEveryArrow) {
  const auto violations = Violations(BRISKLET_SOURCE_DIR, Rules());
  EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// Builds a small source tree in the temporary folder, so the scanner can be tested on files whose
// violations are known.
class IncludeRulesOnAFixture : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(testing::TempDir()) / "include_rules_fixture";
    // Clears what a run that broke off before TearDown may have left, since stray files would add
    // violations.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& file, const std::string& text) {
    // An ofstream creates no folders. The temporary stream below closes at the end of its
    // statement, so the text is on disk before the scan.
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }

  fs::path root_;
};

// The scanner itself: it finds an include against a row however it is spelled, and passes over
// the excepted sub-folder, other folders and what only looks like an include.
TEST_F(IncludeRulesOnAFixture, FindsEachIncludeAgainstARowAndNothingElse) {
  const std::vector<IncludeRule> rules = {
      {"src/core", {"src/core/inner"}, R"(^("windows/|<Q))", "core stands alone"}};
  // Only the second and third lines break the rule. The first names an allowed folder, the fourth
  // is a comment and the last holds the include inside a string.
  write("src/core/a.cpp",
        "#include \"core/a.h\"\n"
        "#include \"windows/generator/popup_generator.h\"\n"
        "  #  include <QString>\n"
        "// #include is named in a comment\n"
        "const char* text = \"#include <QWidget>\";\n");
  // One level further down, to show that the walk is recursive.
  write("src/core/deep/b.h", "#pragma once\n#include \"windows/closers/davuvirav.h\"\n");
  // This and the next two files hold forbidden includes that must not count: one in the excepted
  // folder, one outside the rule's folder, one without a source extension.
  write("src/core/inner/c.cpp", "#include <QWidget>\n");
  write("src/other/d.cpp", "#include \"windows/generator/popup_generator.h\"\n");
  write("src/core/notes.txt", "#include <QWidget>\n");

  const auto violations = Violations(root_, rules);
  std::vector<std::string> found;
  for (const Violation& v : violations) found.push_back(v.file + " " + v.include);
  // Compares the whole set, so an extra finding fails the test just as a missing one does.
  EXPECT_THAT(
      found, testing::UnorderedElementsAre("src/core/a.cpp \"windows/generator/popup_generator.h\"",
                                           "src/core/a.cpp <QString>",
                                           "src/core/deep/b.h \"windows/closers/davuvirav.h\""));
}

}  // namespace
