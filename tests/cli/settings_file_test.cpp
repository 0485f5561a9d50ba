// Settings files: what they may hold, and what a user is told when a file cannot be used.
#include "generator/settings_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace brisklet::generator {
namespace {

using ::testing::HasSubstr;

// Starts from default settings; "popup.json" is only the name that refusal messages begin with,
// and no such file is opened.
GenSettings read(const std::string& json) { return ReadSettingsText(json, "popup.json", {}); }

// Gives the refusal's message, or "(accepted)" when the text is read, so a wrongly accepted text
// shows up as a plain mismatch. Exceptions of other types pass through and fail the test.
std::string refusal(const std::string& json) {
  try {
    read(json);
  } catch (const SettingsFileError& error) {
    return error.what();
  }
  return "(accepted)";
}

// Sizes and positions are held as text, so even values no window could use must survive the round
// trip: "0400" keeps its zero, "abc" and "" stay as they are.
TEST(SettingsFile, WritesEveryOptionAndReadsItBackUnchanged) {
  GenSettings odd;
  odd.Function = "";
  odd.Name = " two words ";
  odd.Url = "it's \"quoted\" <é> \\ \r\n\t";
  odd.Width = "";
  odd.Height = "0400";
  odd.Top = "-5";
  odd.Left = "abc";
  odd.Center = true;
  odd.Back = true;
  odd.Features.Scrollbars = true;
  odd.Launch = generator::LaunchMode::ButtonClick;
  for (const GenSettings& settings : {GenSettings{}, odd}) {
    EXPECT_EQ(read(WriteSettingsText(settings)), settings);
  }
  const std::string text = WriteSettingsText({});
  // Written from default settings, so an option must appear even when it was never changed. The
  // launch entry also pins its value and the space after the colon.
  for (const char* key :
       {"\"function\"",    "\"name\"",      "\"url\"",       "\"width\"",
        "\"height\"",      "\"top\"",       "\"left\"",      "\"fullscreen\"",
        "\"center\"",      "\"random\"",    "\"back\"",      "\"location\"",
        "\"directories\"", "\"menubar\"",   "\"toolbar\"",   "\"status\"",
        "\"scrollbars\"",  "\"resizable\"", "\"dependent\"", "\"launch\": \"link\""}) {
    EXPECT_THAT(text, HasSubstr(key));
  }
}

// The JSON has no "name", so the one in the base must survive, while the numbers 640 and -20
// arrive as the texts "640" and "-20".
TEST(SettingsFile, KeysLeftOutKeepTheirValuesAndSizesMayBeWholeNumbers) {
  GenSettings base;
  base.Name = "kept";
  const GenSettings settings = ReadSettingsText(
      R"({"width": 640, "top": -20, "menubar": true, "launch": "onload"})", "f.json", base);
  EXPECT_EQ(settings.Name, "kept");
  EXPECT_EQ(settings.Width, "640");
  EXPECT_EQ(settings.Top, "-20");
  EXPECT_TRUE(settings.Features.Menubar);
  EXPECT_EQ(settings.Launch, generator::LaunchMode::OnLoad);
}

TEST(SettingsFile, RefusesWhatItCannotUseAndSaysWhere) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"width\": 300,\n \"height\": 4OO}", "popup.json:2:13: not valid JSON: "},
      {"", "popup.json:1:1: not valid JSON: "},
      {"[]", "popup.json: the settings must be one JSON object"},
      {R"({"colour": "red"})", "popup.json: unknown setting \"colour\""},
      {R"({"width": 300.5})", "popup.json: \"width\" must be a string or a whole number"},
      {R"({"function": 7})", "popup.json: \"function\" must be a string"},
      {R"({"center": "yes"})", "popup.json: \"center\" must be true or false"},
      {R"({"launch": "hover"})",
       "popup.json: \"launch\" must be \"link\", \"button\", "
       "\"onload\" or \"onunload\""},
      {R"({"width": 0.1})", "popup.json: \"width\" must be a string or a whole number"},
      {R"({"top": 1e-5})", "popup.json: \"top\" must be a string or a whole number"},
      // Numbers no double holds are bad JSON, wherever they are.
      {R"({"width":1e999})", "popup.json:1:14: not valid JSON: number overflow parsing '1e999'"},
      {R"({"width":-1e999})", "popup.json:1:15: not valid JSON: number overflow parsing '-1e999'"},
      {R"({"zzz":1e400})", "popup.json:1:12: not valid JSON: number overflow parsing '1e400'"},
      {R"({"url": ["x", {"a": 1e999}]})", "popup.json:1:25: not valid JSON: number overflow"},
      // A NUL byte does not end the text: it is a byte JSON has no place for.
      {std::string("{\"width\":\"3\"}\0garbage", 21),
       "popup.json:1:14: not valid JSON: a NUL byte, which JSON does not allow"},
      {std::string("{\"width\":\"3\0\"}", 14),
       "popup.json:1:12: not valid JSON: a NUL byte, which JSON does not allow"},
      {std::string("{\n\"width\" 3}\0", 14), "popup.json:2:9: not valid JSON: syntax error"},
  };
  for (const auto& [json, message] : cases) {
    // Only the start is compared, because some cases leave out the detail that follows.
    EXPECT_THAT(refusal(json), ::testing::StartsWith(message)) << json;
  }
}

// The value decides, not the spelling: -2.50e1 moves the point one place and becomes "-25",
// 1500e-1 becomes "150", and a negative zero loses its sign. 1e20 is written out in full although
// it exceeds 64 bits.
TEST(SettingsFile, ASizeOrPositionIsAWholeNumberHoweverItIsWritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"300.0", "300"},
      {"3e2", "300"},
      {"3E+2", "300"},
      {"0.5e1", "5"},
      {"-2.50e1", "-25"},
      {"-0.0", "0"},
      {"0e-7", "0"},
      {"12.000", "12"},
      {"1500e-1", "150"},
      {"1e20", "100000000000000000000"},
      // Too big for a 64-bit integer: kept as written, for the window's check to judge.
      {"99999999999999999999", "99999999999999999999"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(read("{\"height\": " + number + "}").Height, text) << number;
  }
}

TEST(SettingsFile, ARepeatedKeyKeepsItsLastValueAndTheFirstUnknownKeyIsNamed) {
  std::string json = "{";
  // The object is left open so that each check below can add its own ending; the last "width"
  // written here is "999".
  for (int i = 0; i < 1000; ++i) json += "\"width\": \"" + std::to_string(i) + "\", ";
  EXPECT_EQ(read(json + "\"top\": 5}").Width, "999");
  // The first unknown key is named even when a bad value and other unknown keys follow it.
  for (int i = 0; i < 1000; ++i) json += "\"colour" + std::to_string(i) + "\": 1, ";
  // "center" also has a bad value, but it comes after "colour0", so the unknown key is reported.
  EXPECT_EQ(refusal(json + "\"center\": 3}"), "popup.json: unknown setting \"colour0\"");
  // A key keeps the place it first came in, with the value it is given last, even after an
  // unknown key.
  EXPECT_EQ(refusal(R"({"width": [], "x": 1, "width": 3})"), "popup.json: unknown setting \"x\"");
  // "width" holds the first place and ends as a list, so its bad value is reported before the
  // unknown "x".
  EXPECT_EQ(refusal(R"({"width": 3, "x": 1, "width": []})"),
            "popup.json: \"width\" must be a string or a whole number");
}

// Gives each test a scratch directory that is removed afterwards. The process id in its name keeps
// test processes running at the same time out of each other's files.
class SettingsFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("brisklet-settings-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Hides the namespace's function of the same name inside these tests: the argument here is a
  // path to read from disk, not JSON text.
  std::string refusal(const std::string& path) {
    try {
      ReadSettingsFile(path, {});
    } catch (const SettingsFileError& error) {
      return error.what();
    }
    return "(accepted)";
  }

  std::filesystem::path dir;
};

TEST_F(SettingsFileOnDisk, ReadsNoMoreThanItsLimitAndNamesWhatIsNotAFile) {
  // Padded with spaces to the limit, the file is still one small object.
  const std::string object = R"({"width": "640"})";
  // Exactly kSettingsFileMaxBytes long, which must still be accepted; the second file is one space
  // longer. Trailing spaces are valid JSON, so only the size can make the difference.
  const std::string fits = object + std::string(kSettingsFileMaxBytes - object.size(), ' ');
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(dir / "fits.json", std::ios::binary) << fits;
  std::ofstream(dir / "over.json", std::ios::binary) << fits << ' ';
  EXPECT_EQ(ReadSettingsFile((dir / "fits.json").string(), {}).Width, "640");

  const std::string over = (dir / "over.json").string();
  // The two devices never reach an end, so these cases finish only if reading stops by itself once
  // past the limit. A directory and a missing file each have their own message, and every message
  // starts with the path as given.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {over, over + ": larger than 4 MiB, too big for a settings file"},
      {"/dev/zero", "/dev/zero: larger than 4 MiB, too big for a settings file"},
      {"/dev/urandom", "/dev/urandom: larger than 4 MiB, too big for a settings file"},
      {dir.string(), dir.string() + ": is a directory"},
      {(dir / "none.json").string(), (dir / "none.json").string() + ": cannot be read"},
  };
  for (const auto& [path, message] : cases) EXPECT_EQ(refusal(path), message) << path;
}

TEST(SettingsFile, TextsThatAreNotUtf8CannotBePrinted) {
  GenSettings settings;
  // The byte 0xff occurs nowhere in valid UTF-8, so the writer must throw rather than return a
  // text.
  settings.Url = "\xff";
  EXPECT_THROW(WriteSettingsText(settings), SettingsFileError);
}

}  // namespace
}  // namespace brisklet::generator
