// A settings file of any bytes: it is read or refused with a SettingsFileError, never anything
// else; it is refused as bad JSON exactly when nlohmann's own parser refuses it (and for a NUL
// byte, which that parser takes for the end of the text); what is read is written and read
// back to the same settings, and a size or position read from a number is a whole number.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "generator/settings_file.h"

namespace brisklet::fuzz {
namespace {

bool isWholeNumberText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool nlohmannAccepts(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  try {
    (void)nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

void checkSettingsText(std::string_view text) {
  const bool valid = nlohmannAccepts(text);
  generator::GenSettings settings;
  try {
    settings = generator::ReadSettingsText(text, "fuzz.json", {});
  } catch (const generator::SettingsFileError& error) {
    const std::string_view message = error.what();
    Require(message.starts_with("fuzz.json:"), "a refusal names the file");
    // Bad JSON is named with its line and column ("fuzz.json:L:C: not valid JSON: ..."); any
    // other refusal follows the name with ": ".
    const bool badJson =
        message.size() > 10 && std::isdigit(static_cast<unsigned char>(message[10]));
    Require(!badJson || message.find(": not valid JSON: ") != std::string_view::npos,
            "a line and column come with \"not valid JSON\"");
    Require(badJson != valid, "text is called bad JSON exactly when it is not JSON");
    return;
  }
  Require(valid, "only valid JSON is read");
  const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end());
  for (const char* key : {"width", "height", "top", "left"}) {
    if (!document.contains(key) || !document[key].is_number()) continue;
    const std::string& read = key == std::string_view("width")    ? settings.Width
                              : key == std::string_view("height") ? settings.Height
                              : key == std::string_view("top")    ? settings.Top
                                                                  : settings.Left;
    Require(isWholeNumberText(read), "a number read as a size or position is whole");
  }
  std::string written;
  try {
    written = generator::WriteSettingsText(settings);
  } catch (const generator::SettingsFileError&) {
    return;  // a text that is not UTF-8 cannot go into JSON
  }
  Require(generator::ReadSettingsText(written, "again.json", {}) == settings,
          "the settings written read back the same");
}

}  // namespace
}  // namespace brisklet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brisklet::fuzz::checkSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
