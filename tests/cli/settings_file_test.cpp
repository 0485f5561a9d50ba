// Settings files: what they may hold, and what a user is told when a file cannot be used.
#include "cli/settings_file.h"

#include <gmock/gmock.h>

namespace brisklet::cli {
namespace {

using ::testing::HasSubstr;

// Reads over default settings. The name given here is the one the refusals must start with.
GenSettings read(const std::string& json) { return ReadSettingsText(json, "popup.json", {}); }

// Turns a refusal into its message. A text that is wrongly accepted gives "(accepted)", which
// matches no expected message and so fails with a readable reason; an exception of another type is
// not caught and fails the test.
std::string refusal(const std::string& json) {
  try {
    read(json);
  } catch (const SettingsFileError& error) {
    return error.what();
  }
  return "(accepted)";
}

TEST(SettingsFile, WritesEveryOptionAndReadsItBackUnchanged) {
  GenSettings odd;
  // Values a popup could not use are chosen on purpose: the file has to carry the texts as typed.
  // A trimmed name, or "0400" turned into the number 400, would break the comparison.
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
  // The round trip alone would miss a key that is not written, because a key left out keeps its
  // default when read. So the keys are looked for in the text itself.
  const std::string text = WriteSettingsText({});
  for (const char* key : {"\"function\"", "\"name\"", "\"url\"", "\"width\"", "\"height\"",
                          "\"top\"", "\"left\"", "\"fullscreen\"", "\"center\"", "\"random\"",
                          "\"back\"", "\"location\"", "\"directories\"", "\"menubar\"",
                          "\"toolbar\"", "\"status\"", "\"scrollbars\"", "\"resizable\"",
                          "\"dependent\"", "\"launch\": \"link\""}) {
    EXPECT_THAT(text, HasSubstr(key));
  }
}

TEST(SettingsFile, KeysLeftOutKeepTheirValuesAndSizesMayBeWholeNumbers) {
  // The base differs from the defaults in Name, which the JSON leaves out; getting "kept" back
  // shows that the base was used and not fresh settings.
  GenSettings base;
  base.Name = "kept";
  const GenSettings settings = ReadSettingsText(
      R"({"width": 640, "top": -20, "menubar": true, "launch": "onload"})", "f.json", base);
  EXPECT_EQ(settings.Name, "kept");
  // Sizes are held as text, so the JSON number 640 becomes "640" and -20 becomes "-20".
  EXPECT_EQ(settings.Width, "640");
  EXPECT_EQ(settings.Top, "-20");
  EXPECT_TRUE(settings.Features.Menubar);
  EXPECT_EQ(settings.Launch, generator::LaunchMode::OnLoad);
}

TEST(SettingsFile, RefusesWhatItCannotUseAndSaysWhere) {
  // Syntax errors carry line and column, counted from 1. In the first text the second line starts
  // with a space, so the 4 is at column 12 and the letter O that spoils the number at column 13.
  // The other refusals name the file and mostly the key, with no position.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"width\": 300,\n \"height\": 4OO}", "popup.json:2:13: not valid JSON: "},
      {"", "popup.json:1:1: not valid JSON: "},
      {"[]", "popup.json: the settings must be one JSON object"},
      {R"({"colour": "red"})", "popup.json: unknown setting \"colour\""},
      {R"({"width": 300.5})", "popup.json: \"width\" must be a string or a whole number"},
      {R"({"function": 7})", "popup.json: \"function\" must be a string"},
      {R"({"center": "yes"})", "popup.json: \"center\" must be true or false"},
      {R"({"launch": "hover"})", "popup.json: \"launch\" must be \"link\", \"button\", "
                                 "\"onload\" or \"onunload\""},
  };
  for (const auto& [json, message] : cases) {
    // Just the start is compared, which leaves the detail after "not valid JSON: " open.
    EXPECT_THAT(refusal(json), ::testing::StartsWith(message)) << json;
  }
}

TEST(SettingsFile, TextsThatAreNotUtf8CannotBePrinted) {
  GenSettings settings;
  // The byte 0xff occurs in no valid UTF-8 text, so the writer has to throw and not print a
  // changed address.
  settings.Url = "\xff";
  EXPECT_THROW(WriteSettingsText(settings), SettingsFileError);
}

}  // namespace
}  // namespace brisklet::cli
