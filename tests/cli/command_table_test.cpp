// brisklet-gen as a user runs it: command lines against the bytes, messages and exit codes they
// give. The expected code comes from the generator's own builders, called on the record the
// generator window would read for the same options.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../generator/designer_defaults.h"
#include "generator/closer_texts.h"
#include "generator/launch_code.h"
#include "generator/popup_script.h"
#include "process_run.h"

namespace brisklet::cli {

namespace closers = generator;
namespace {

namespace gen = brisklet::generator;
using testing::RunProcess;

// The closing newline belongs to the text, since the rows that use this message compare all of
// standard error with it. They expect it for _self, _parent and _TOP, so the name is matched
// whatever its case.
const std::string kTargetName =
    "Window names cannot be _self, _parent or _top: the link would open no popup and replace "
    "your page or its frame.\n";
// A warning, not a refusal: the row that expects it also expects exit code 0 and the full code on
// standard output.
const std::string kNoName =
    "A window name is optional, but windows without names will open multiple instances when a "
    "link is re-clicked.\n";

std::string script(const gen::PopupSettings& settings) {
  return gen::BuildPopupScript(settings, gen::FeatureValue(settings.Features.Location));
}

// The script and the launch code are joined by one CRLF and closed by another. The program adds
// both itself, so the rows for a single part append "\r\n" by hand.
std::string both(const gen::PopupSettings& settings) {
  return script(settings) + "\r\n" + gen::BuildLaunchCode(settings) + "\r\n";
}

// Starts from the designer's defaults and applies one row's changes, so a row states only what
// differs from an untouched window.
gen::PopupSettings defaultsWith(const std::function<void(gen::PopupSettings&)>& change) {
  gen::PopupSettings settings = gen::fakes::designerDefaults();
  change(settings);
  // The demo address is derived from PopupUrl, so it is worked out after the change has run.
  // Computed earlier, it would still belong to the default address in the rows that set another
  // URL.
  settings.DemoAddress = gen::DemoAddressFor(settings.PopupUrl);
  return settings;
}

// One command line with all it must give. The fields are filled by position in rows(), so a new
// field or another order here means changing each row there.
struct Row {
  std::string what;
  std::vector<std::string> args;
  // In this table 0 means the output was given, with or without a warning, 2 means a value was
  // refused with the window's message, and 64 means the command line itself was wrong.
  int exitCode;
  // Compared byte for byte. Every row with a non-zero exit code expects nothing here, so a refusal
  // must not print part of the code first.
  std::string out;
  std::string err;  // exact, or with a trailing "..." the start of it
};

// Builds the table anew on each call. The settings records come first and must make the same
// changes as the options of the rows that use them: --back, for instance, stands for FocusFront =
// false. A change made on one side alone fails the row.
std::vector<Row> rows() {
  const gen::PopupSettings defaults = gen::fakes::designerDefaults();
  const gen::PopupSettings featured = defaultsWith(
      [](gen::PopupSettings& s) { s.Features = {true, true, true, true, true, true, true, true}; });
  const gen::PopupSettings centredButton = defaultsWith([](gen::PopupSettings& s) {
    s.UseAutoCenter = true;
    s.FocusFront = false;
    s.WidthText = "301";
    s.Mode = gen::LaunchMode::ButtonClick;
  });
  const gen::PopupSettings loaded = defaultsWith([](gen::PopupSettings& s) {
    s.UseRandom = true;
    s.FunctionName = "openHelp";
    s.WindowName = "help";
    s.PopupUrl = "https://example.org/help.html";
    s.TopText = "0";
    s.LeftText = "20";
    s.Mode = gen::LaunchMode::OnLoad;
  });
  const gen::PopupSettings fullscreen = defaultsWith([](gen::PopupSettings& s) {
    s.UseFullScreen = true;
    s.Features.Location = true;
    s.Mode = gen::LaunchMode::OnUnload;
  });
  // Shared by two rows that give the same code but differ on standard error: an empty name warns,
  // while a name of three spaces is trimmed to the same empty name without a warning.
  const gen::PopupSettings unnamed = defaultsWith([](gen::PopupSettings& s) { s.WindowName = ""; });
  // The same characters as in the row's --url, with a real carriage return and line feed. What
  // this checks is that the command line hands the address to the builders as the record does; the
  // escaped form is not spelled out here.
  const gen::PopupSettings unsafeAddress = defaultsWith([](gen::PopupSettings& s) {
    s.PopupUrl = "http://example.org/it's \"new\"</script>\r\n%27.html";
  });
  // Takes the carriage returns out of the whole text, those inside the script as well as the two
  // that both() adds, so --lf must leave none anywhere.
  std::string lf = both(defaults);
  std::erase(lf, '\r');

  // Popup and closer code is expected from the builders, but messages are written out, so a
  // reworded message fails here. The timer rows stand on either side of a browser limit: a delay
  // is held as a signed 32-bit count of milliseconds, at most 2147483647. 2147483 seconds make
  // 2147483000 and fit, while one second more makes 2147484000 and does not.
  return {
      {"defaults: script, then link", {}, 0, both(defaults), ""},
      {"script only", {"--emit", "script"}, 0, script(defaults) + "\r\n", ""},
      {"launch only", {"--emit=launch"}, 0, gen::BuildLaunchCode(defaults) + "\r\n", ""},
      {"every feature",
       {"--location", "--directories", "--menubar", "--toolbar", "--status", "--scrollbars",
        "--resizable", "--dependent"},
       0,
       both(featured),
       ""},
      {"centred, in back, a button",
       {"--center", "--back", "--width", "301", "--launch", "button"},
       0,
       both(centredButton),
       ""},
      {"random on load",
       {"--random", "--function", "openHelp", "--name", "help", "--url",
        "https://example.org/help.html", "--top", "0", "--left", "20", "--launch", "onload"},
       0,
       both(loaded),
       ""},
      {"full screen on unload",
       {"--fullscreen", "--location", "--launch", "onunload"},
       0,
       both(fullscreen),
       ""},
      {"empty size and position boxes get the window's refill",
       {"--width", "", "--height", "", "--top", "", "--left", ""},
       0,
       both(defaults),
       ""},
      {"a window name in spaces is trimmed silently",
       {"--name", "  tovaWindow  "},
       0,
       both(defaults),
       ""},
      {"an empty window name warns and goes on", {"--name", ""}, 0, both(unnamed), kNoName},
      {"a window name of spaces only is emptied without a warning",
       {"--name", "   "},
       0,
       both(unnamed),
       ""},
      {"LF line ends", {"--lf"}, 0, lf, ""},
      {"an address the code cannot hold as typed is written as the window writes it",
       {"--url", "http://example.org/it's \"new\"</script>\r\n%27.html"},
       0,
       both(unsafeAddress),
       ""},
      {"a size that is not a number",
       {"--width", "300px"},
       2,
       "",
       "Width must be a number, such as 300, -20 or 12.5.\n"},
      {"a position that is not a number",
       {"--top", "0;alert(1)//"},
       2,
       "",
       "Top must be a number, such as 300, -20 or 12.5.\n"},
      {"a function name the script cannot declare",
       {"--function", "1st popup"},
       2,
       "",
       "Function names must begin with a letter (A-Z) or an underscore, go on with letters, "
       "digits or underscores, and cannot be a word JavaScript reserves.\n"},
      {"a double quote in the window name",
       {"--name", "a\"b"},
       2,
       "",
       "Window names cannot contain special characters.\n"},
      {"no function name",
       {"--function", ""},
       2,
       "",
       "You must provide a function name of atleast one character\n"},
      {"special characters in the function name",
       {"--function", "my,popup"},
       2,
       "",
       "Function names cannot contain special characters.\n"},
      {"a space in the window name",
       {"--name", "my window"},
       2,
       "",
       "Window names cannot contain spaces.\n"},
      {"special characters in the window name",
       {"--name", "a;b"},
       2,
       "",
       "Window names cannot contain special characters.\n"},
      {"_self as the window name", {"--name", "_self"}, 2, "", kTargetName},
      {"_parent as the window name", {"--name", "_parent"}, 2, "", kTargetName},
      {"_TOP as the window name", {"--name", "_TOP"}, 2, "", kTargetName},
      {"closer: text link", {"--closer", "link"}, 0, closers::LinkSnippet() + "\r\n", ""},
      {"closer: image link",
       {"--emit", "closer", "--closer", "image"},
       0,
       closers::ImageSnippet() + "\r\n",
       ""},
      {"closer: button, three lines",
       {"--closer", "button"},
       0,
       closers::ButtonSnippet() + "\r\n",
       ""},
      {"closer: click anywhere", {"--closer", "page"}, 0, closers::AnywhereSnippet() + "\r\n", ""},
      {"closer: the default closer is the link",
       {"--emit", "closer"},
       0,
       closers::LinkSnippet() + "\r\n",
       ""},
      {"closer: timer with the window's default answer",
       {"--closer", "timer"},
       0,
       closers::TimerScript("12") + "\r\n",
       ""},
      {"closer: timer answer written as typed",
       {"--closer", "timer", "--seconds", " 0.5"},
       0,
       closers::TimerScript(" 0.5") + "\r\n",
       ""},
      {"closer: timer of zero seconds",
       {"--closer", "timer", "--seconds", "0"},
       2,
       "",
       "Please enter a value greater than zero\n"},
      {"closer: timer of negative seconds",
       {"--closer", "timer", "--seconds", "-3"},
       2,
       "",
       "Please enter a value greater than zero\n"},
      {"closer: the longest timer a browser holds",
       {"--closer", "timer", "--seconds", "2147483"},
       0,
       closers::TimerScript("2147483") + "\r\n",
       ""},
      {"closer: a timer longer than a browser holds",
       {"--closer", "timer", "--seconds", "3000000"},
       2,
       "",
       "Please enter a value not greater than 2147483\n"},
      {"closer: timer that is not a number",
       {"--closer", "timer", "--seconds", "soon"},
       64,
       "",
       "brisklet-gen: --seconds: \"soon\" is not a number\n..."},
      {"unknown option",
       {"--popup"},
       64,
       "",
       "brisklet-gen: The following argument was not "
       "expected: --popup\n..."},
      {"unexpected words are named in the order given",
       {"--ur", "abc", "--zz"},
       64,
       "",
       "brisklet-gen: The following arguments were not expected: --ur abc --zz\n..."},
      {"unknown launch form", {"--launch", "hover"}, 64, "", "brisklet-gen: --launch: ..."},
      {"an option without its value", {"--width"}, 64, "", "brisklet-gen: --width: ..."},
      {"a closer and popup code at once",
       {"--emit", "script", "--closer", "link"},
       64,
       "",
       "brisklet-gen: --closer goes with --emit closer\n..."},
      {"seconds without the timer",
       {"--seconds", "5"},
       64,
       "",
       "brisklet-gen: --seconds goes with --closer timer\n..."},
      {"version", {"--version"}, 0, "brisklet-gen " BRISKLET_VERSION "\n", ""},
  };
}

// Checks standard error in one of two ways, chosen by the end of the expected text. Without "..."
// the texts must be equal, so an expected "" also proves that nothing was printed.
void expectErr(const std::string& actual, const std::string& expected) {
  if (expected.ends_with("...")) {
    // Drops the three dots and compares the start: "brisklet-gen: --width: ..." leaves the rest of
    // the first line open, while a text ending in "\n..." fixes the whole first line.
    EXPECT_THAT(actual, ::testing::StartsWith(expected.substr(0, expected.size() - 3)));
    // Usage errors are two lines, the message and the hint to run --help. The count catches a
    // longer text, such as the full help, which the comparison of the start would let through.
    EXPECT_EQ(std::count(actual.begin(), actual.end(), '\n'), 2) << actual;
  } else {
    EXPECT_EQ(actual, expected);
  }
}

TEST(BriskletGenCommandLine, GivesTheWindowsBytesMessagesAndExitCodes) {
  for (const Row& row : rows()) {
    // Adds the row's description to a failure. The checks below do not stop the test, so one run
    // shows all the rows that fail.
    SCOPED_TRACE(row.what);
    const auto result = RunProcess(BRISKLET_GEN, row.args);
    EXPECT_EQ(result.ExitCode, row.exitCode);
    EXPECT_EQ(result.Out, row.out);
    expectErr(result.Err, row.err);
  }
}

TEST(BriskletGenCommandLine, HelpNamesEveryOptionAndExitsZero) {
  const auto result = RunProcess(BRISKLET_GEN, {"--help"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Err, "");
  // The names are looked for as plain text, so "-o,--output" also requires the short and the long
  // form to be printed together. An option added to the program is checked only once it is listed
  // here.
  for (const char* option :
       {"--function", "--name",           "--url",         "--width",     "--height",
        "--top",      "--left",           "--fullscreen",  "--center",    "--random",
        "--back",     "--location",       "--directories", "--menubar",   "--toolbar",
        "--status",   "--scrollbars",     "--resizable",   "--dependent", "--launch",
        "--emit",     "--closer",         "--seconds",     "-o,--output", "--lf",
        "--settings", "--print-settings", "--version"}) {
    EXPECT_THAT(result.Out, ::testing::HasSubstr(option));
  }
}

// Gives each test an empty folder of its own, so that entries() can show exactly which files a run
// made, kept or left behind.
class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // get the same path, so they rely on TearDown having emptied it.
    dir = std::filesystem::temp_directory_path() /
          ("brisklet-gen-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  // Removes symbolic links themselves without following them, so the tests with links and loops
  // are cleared like the others.
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Binary mode keeps CRLF line ends as they are on disk. A file that cannot be opened reads as an
  // empty string, so a missing output shows up as a mismatch with the expected code.
  static std::string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // Replaces what the file held. The stream is a temporary that closes at the end of the
  // statement, so the bytes are written out before the program under test starts.
  static void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Lists the names directly in the folder, hidden ones included, so a forgotten temporary file is
  // seen. A subfolder counts as one name and is not entered.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is read in no fixed order, and ElementsAre compares in order, so the names are
    // sorted first.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir;
};

TEST_F(OutputFileTest, TheFileGetsTheCodeAndStandardOutputNothing) {
  const auto result = RunProcess(BRISKLET_GEN, {"-o", (dir / "popup.html").string()});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(read(dir / "popup.html"), both(gen::fakes::designerDefaults()));
  // The single name also shows that no temporary file stayed beside the output.
  EXPECT_THAT(entries(), ::testing::ElementsAre("popup.html"));
}

TEST_F(OutputFileTest, ARefusalLeavesTheFileAsItWasAndMakesNoOther) {
  // Old content makes the difference visible: a program that opened the output before checking the
  // name would leave the file empty.
  write(dir / "popup.html", "earlier code\n");
  auto result = RunProcess(BRISKLET_GEN, {"--name", "a b", "-o", (dir / "popup.html").string()});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_EQ(read(dir / "popup.html"), "earlier code\n");

  // Now the output does not exist beforehand, and the refusal must not create it; the listing
  // below still has popup.html alone.
  result = RunProcess(BRISKLET_GEN, {"--function", "", "--output", (dir / "new.html").string()});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_THAT(entries(), ::testing::ElementsAre("popup.html"));
}

TEST_F(OutputFileTest, AFileThatCannotBeWrittenIsAnErrorNotASuccess) {
  const auto result =
      RunProcess(BRISKLET_GEN, {"-o", (dir / "no-such-folder" / "popup.html").string()});
  EXPECT_EQ(result.ExitCode, 74);
  EXPECT_THAT(result.Err, ::testing::StartsWith("brisklet-gen: "));
  EXPECT_THAT(result.Err, ::testing::HasSubstr("No such file or directory"));
}

TEST_F(OutputFileTest, AFullStandardOutputIsAnErrorNotASuccess) {
  // /dev/full takes no byte: the write fails as on a full disk.
  const auto result = RunProcess("/bin/sh", {"-c", std::string(BRISKLET_GEN) + " >/dev/full"});
  // The shell passes on the exit code of its last command, so this is brisklet-gen's own. The
  // shell is there only to redirect the output.
  EXPECT_EQ(result.ExitCode, 74);
  EXPECT_EQ(result.Err, "brisklet-gen: standard output could not be written\n");
}

TEST_F(OutputFileTest, LostHelpVersionAndCodeAreErrorsNotSuccesses) {
  // /dev/full takes no byte; a closed standard output takes none either.
  for (const char* args : {"--help", "--version", "--emit launch", "--print-settings"}) {
    for (const char* redirection : {">/dev/full", ">&-"}) {
      const std::string command = std::string(BRISKLET_GEN) + " " + args + " " + redirection;
      SCOPED_TRACE(command);
      const auto result = RunProcess("/bin/sh", {"-c", command});
      EXPECT_EQ(result.ExitCode, 74);
      EXPECT_EQ(result.Err, "brisklet-gen: standard output could not be written\n");
    }
  }
}

TEST_F(OutputFileTest, ALinkWhoseTargetIsNotThereYetIsWrittenThroughAndStays) {
  // As `> link` in the shell: the target is made, beside the link or where the link says.
  std::filesystem::create_directory(dir / "pages");
  // A relative target counts from the folder that holds the link. "../made.html" in pages
  // therefore means made.html in the test folder; resolved from the working directory, it would
  // land one level above that folder.
  std::filesystem::create_symlink("new.html", dir / "beside.html");
  std::filesystem::create_symlink("../made.html", dir / "pages" / "up.html");
  // A link to a link, with an absolute path: chain.html leads to beside.html and from there to
  // new.html.
  std::filesystem::create_symlink(dir / "beside.html", dir / "chain.html");
  const std::string code = gen::BuildLaunchCode(gen::fakes::designerDefaults()) + "\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"beside.html", "new.html"}, {"pages/up.html", "made.html"}, {"chain.html", "new.html"}};
  for (const auto& [link, target] : cases) {
    SCOPED_TRACE(link);
    // Leaves the link dangling at the start of each case. The first case makes new.html, which the
    // third needs gone again; removing a file that does not exist is no error.
    std::filesystem::remove(dir / target);
    const auto result =
        RunProcess(BRISKLET_GEN, {"--emit", "launch", "-o", link}, {}, dir.string());
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Would fail if the finished file were put in the place of the link instead of its target.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / link));
    EXPECT_EQ(read(dir / target), code);
  }
  EXPECT_THAT(entries(), ::testing::ElementsAre("beside.html", "chain.html", "made.html",
                                                "new.html", "pages"));
}

TEST_F(OutputFileTest, ALoopOfLinksIsAnErrorAndStaysALoop) {
  std::filesystem::create_symlink("b.html", dir / "a.html");
  std::filesystem::create_symlink("a.html", dir / "b.html");
  const auto result = RunProcess(BRISKLET_GEN, {"-o", (dir / "a.html").string()});
  EXPECT_EQ(result.ExitCode, 74);
  // The message names the path as given on the command line, not the link at which the search
  // ended.
  EXPECT_EQ(result.Err,
            "brisklet-gen: " + (dir / "a.html").string() + ": Too many levels of symbolic links\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "a.html"));
  // Neither this nor is_symlink follows the link, so both work on a loop, where opening the file
  // would fail.
  EXPECT_EQ(std::filesystem::read_symlink(dir / "a.html"), "b.html");
  EXPECT_THAT(entries(), ::testing::ElementsAre("a.html", "b.html"));
}

// strace stops brisklet-gen at its fchmod, the first thing done to the temporary file it has
// just made, and sends the signal there: the signal always comes in the middle of the write.
TEST_F(OutputFileTest, ASignalDuringTheWriteLeavesNoTemporaryFileAndTheOldFile) {
  // Tries strace on a harmless program first. It fails both where strace is not installed and
  // where tracing is forbidden, and the test is then skipped, not failed.
  if (RunProcess("/usr/bin/strace", {"-qq", "-o", "/dev/null", "/bin/true"}).ExitCode != 0) {
    GTEST_SKIP() << "strace cannot trace here (scripts/install-deps installs it)";
  }
  // SIGINT is signal 2, SIGTERM 15 and SIGHUP 1, which gives 130, 143 and 129.
  const std::vector<std::pair<std::string, int>> cases = {
      {"SIGINT", 130}, {"SIGTERM", 143}, {"SIGHUP", 129}};  // the shell's 128 + the signal
  for (const auto& [name, status] : cases) {
    SCOPED_TRACE(name);
    write(dir / "popup.html", "earlier code\n");
    // The signal hangs on the fchmod call: if the write no longer made one, no signal would be
    // sent, the status would be 0 and the test would fail. echo puts the status on standard
    // output, where the check below reads it, and strace's own record goes to /dev/null.
    const std::string command =
        "/usr/bin/strace -qq -o /dev/null -e trace=fchmod -e inject=fchmod:signal=" + name + " " +
        BRISKLET_GEN + " -o popup.html; echo $?";
    const auto result = RunProcess("/bin/sh", {"-c", command}, {}, dir.string());
    EXPECT_EQ(result.Out, std::to_string(status) + "\n") << "ended by the signal";
    EXPECT_EQ(read(dir / "popup.html"), "earlier code\n");
    EXPECT_THAT(entries(), ::testing::ElementsAre("popup.html"));
  }
}

TEST_F(OutputFileTest, ALinkedFileIsWrittenThroughItsLinkAndKeepsItsMode) {
  write(dir / "real.html", "old");
  // 0640 is neither the usual 0644 of a new file nor the 0600 of a private temporary one, so a
  // mode that was not carried over would show.
  std::filesystem::permissions(dir / "real.html", std::filesystem::perms(0640));
  std::filesystem::create_symlink(dir / "real.html", dir / "link.html");
  const auto result =
      RunProcess(BRISKLET_GEN, {"--emit", "launch", "-o", (dir / "link.html").string()});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.html"));
  EXPECT_EQ(read(dir / "real.html"), gen::BuildLaunchCode(gen::fakes::designerDefaults()) + "\r\n");
  EXPECT_EQ(std::filesystem::status(dir / "real.html").permissions(), std::filesystem::perms(0640));
}

TEST_F(OutputFileTest, SettingsRoundTripThroughAFile) {
  // Values that are easy to lose in JSON: an empty name and width, quotes, a letter outside ASCII
  // and a line break in the address, and a negative position.
  const std::vector<std::string> options = {
      "--function", "openHelp", "--name", "",         "--url",  "it's \"x\" <é>\r\n", "--width",
      "",           "--top",    "-5",     "--random", "--back", "--toolbar",          "--dependent",
      "--launch",   "onunload"};
  std::vector<std::string> print = options;
  print.insert(print.end(), {"--print-settings", "-o", (dir / "popup.json").string()});
  ASSERT_EQ(RunProcess(BRISKLET_GEN, print).ExitCode, 0);

  // The same options given directly and through the file must agree on all three results. The
  // empty name matters for standard error, as its warning has to come from the file too.
  const auto direct = RunProcess(BRISKLET_GEN, options);
  const auto fromFile = RunProcess(BRISKLET_GEN, {"--settings", (dir / "popup.json").string()});
  EXPECT_EQ(fromFile.ExitCode, direct.ExitCode);
  EXPECT_EQ(fromFile.Out, direct.Out);
  EXPECT_EQ(fromFile.Err, direct.Err);

  // Settings read from the file and printed again must give the same bytes, so nothing is dropped
  // or rewritten on the way.
  const auto again =
      RunProcess(BRISKLET_GEN, {"--settings", (dir / "popup.json").string(), "--print-settings"});
  EXPECT_EQ(again.Out, read(dir / "popup.json"));

  // An option given beside the file wins over the file.
  const auto over = RunProcess(BRISKLET_GEN, {"--settings", (dir / "popup.json").string(), "--name",
                                              "help", "--emit", "launch"});
  // Only the name comes from the command line. 'random' and 'back' come from the file, and '300'
  // stands for the empty width it holds, refilled with the default.
  EXPECT_THAT(over.Out, ::testing::HasSubstr("','help','300','400','random','back');"));
}

TEST_F(OutputFileTest, ASettingsFileThatIsNotJsonIsBadUsageWithItsLineAndColumn) {
  write(dir / "broken.json", "{\n  \"width\": 300,\n  \"height\" 400\n}\n");
  const auto result = RunProcess(BRISKLET_GEN, {"--settings", "broken.json"}, {}, dir.string());
  EXPECT_EQ(result.ExitCode, 64);
  EXPECT_EQ(result.Out, "");
  EXPECT_THAT(result.Err,
              ::testing::StartsWith("brisklet-gen: broken.json:3:14: not valid JSON: "));
}

TEST_F(OutputFileTest, ASettingsFileItCannotUseIsBadUsageNotACrash) {
  // 1e999 is beyond the largest double, about 1.8e308. The column is that of the number's last
  // character: {"width": takes nine, so 1e999 ends at 14 and -1e999 at 15.
  write(dir / "huge.json", R"({"width":1e999})");
  write(dir / "tiny.json", R"({"width":-1e999})");
  // An overflow is reported whatever key it stands under: {"zzz": takes seven characters, so 1e400
  // ends at column 12.
  write(dir / "other.json", R"({"zzz":1e400})");
  // The length is given because a string built from the literal alone would end at the NUL. 13
  // characters of JSON, the NUL and the 7 of "garbage" make 21, and the NUL is at column 14.
  write(dir / "nul.json", std::string("{\"width\":\"3\"}\0garbage", 21));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"huge.json", "huge.json:1:14: not valid JSON: number overflow parsing '1e999'"},
      {"tiny.json", "tiny.json:1:15: not valid JSON: number overflow parsing '-1e999'"},
      {"other.json", "other.json:1:12: not valid JSON: number overflow parsing '1e400'"},
      {"nul.json", "nul.json:1:14: not valid JSON: a NUL byte, which JSON does not allow"},
      {".", ".: is a directory"},
      {"/dev/zero", "/dev/zero: larger than 4 MiB, too big for a settings file"},
  };
  // The files are named relative to the test folder, and each message repeats the name as given.
  // /dev/zero never ends, so the size limit has to stop the reading itself.
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(file);
    const auto result = RunProcess(BRISKLET_GEN, {"--settings", file}, {}, dir.string());
    EXPECT_EQ(result.ExitCode, 64);
    EXPECT_EQ(result.Out, "");
    expectErr(result.Err, "brisklet-gen: " + message + "\n...");
  }
}

TEST_F(OutputFileTest, ASettingsPipeIsReadToItsEndOrRefusedPastTheLimit) {
  // bash's <(...) hands over a pipe; `yes` never ends, and is stopped once refused.
  const std::string printf = "printf '{\"width\": \"7\"}'";
  // Needs bash, as plain sh need not know <(...). The single quotes inside printf keep bash from
  // touching the braces and double quotes of the JSON.
  const auto small = RunProcess("/bin/bash", {"-c", std::string(BRISKLET_GEN) + " --settings <(" +
                                                        printf + ") --emit launch"});
  EXPECT_EQ(small.ExitCode, 0) << small.Err;
  // Only the width was in the pipe; the window name and the height of 400 are the defaults.
  EXPECT_THAT(small.Out, ::testing::HasSubstr("','tovaWindow','7','400',"));

  const auto endless =
      RunProcess("/bin/bash", {"-c", std::string(BRISKLET_GEN) + " --settings <(yes 2>/dev/null)"});
  EXPECT_EQ(endless.ExitCode, 64);
  // Only the end is compared, because the path that bash gives the pipe can vary. That is also why
  // the errors of `yes` are discarded: a complaint about the closed pipe could otherwise follow
  // the message.
  EXPECT_THAT(endless.Err, ::testing::EndsWith(": larger than 4 MiB, too big for a settings file\n"
                                               "Run 'brisklet-gen --help' for the options.\n"));
}

TEST_F(OutputFileTest, SizesInASettingsFileMayBeWholeNumbersWrittenWithAFractionOrExponent) {
  // 300.0 and 3e2 both mean 300, 1.5e1 means 15 and 20.00 means 20. The code must hold these plain
  // forms, as the output is compared with that of the same sizes typed as options.
  write(dir / "sizes.json", R"({"width": 300.0, "height": 3e2, "top": 1.5e1, "left": 20.00})");
  const auto fromFile = RunProcess(BRISKLET_GEN, {"--settings", "sizes.json"}, {}, dir.string());
  const auto direct = RunProcess(
      BRISKLET_GEN, {"--width", "300", "--height", "300", "--top", "15", "--left", "20"});
  // Keeps the comparison below from passing on two empty outputs, should both runs be refused.
  EXPECT_EQ(fromFile.ExitCode, 0) << fromFile.Err;
  EXPECT_EQ(fromFile.Out, direct.Out);
}

}  // namespace
}  // namespace brisklet::cli
