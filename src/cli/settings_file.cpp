/*
 * Turns JSON text into generator settings and back. ReadSettingsFile loads the bytes and passes
 * them to ReadSettingsText, which parses them, copies the base settings and overwrites a field for
 * each key it finds; the path serves as the name in error messages. Reading and writing both walk
 * the TextSettings and FlagSettings tables, and handle "launch", "profile" and "nonce" by hand. A
 * new setting outside the tables therefore needs code in both directions.
 */
#include "cli/settings_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace brisklet::cli {

namespace {

using Json = nlohmann::ordered_json;

// nlohmann counts the bytes it has read; the offending byte is the last of them.
std::string position(std::string_view text, std::size_t bytesRead) {
  // Turns the count into a zero-based index, kept within the text. For "{", a line feed and "  x"
  // with 5 bytes read, the index is 4; the line feed at index 1 makes lineStart 2, so the result
  // is "2:3".
  const std::size_t at = bytesRead == 0 ? 0 : std::min(bytesRead - 1, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return std::to_string(line) + ":" + std::to_string(at - lineStart + 1);
}

// nlohmann's message after its "[json.exception...] parse error at line L, column C: " prefix.
std::string reason(const nlohmann::json::parse_error& error) {
  const std::string what = error.what();
  const std::size_t colon = what.find(": ");
  // Cuts at the first colon followed by a space, so later ones in the message survive. Without
  // one, the whole message is used.
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

bool isSizeOrPosition(std::string_view key) {
  return key == "width" || key == "height" || key == "top" || key == "left";
}

std::string textValue(const Json& value, std::string_view key, std::string_view fileName) {
  if (value.is_string()) return value.get<std::string>();
  // The number is kept as its decimal text: 640 becomes "640", as if it had been quoted. A number
  // with a fraction, such as 640.5, is refused.
  if (isSizeOrPosition(key) && value.is_number_integer()) return value.dump();
  throw SettingsFileError(std::string(fileName) + ": \"" + std::string(key) + "\" must be " +
                          (isSizeOrPosition(key) ? "a string or a whole number" : "a string"));
}

}  // namespace

GenSettings ReadSettingsText(std::string_view json, std::string_view fileName,
                             const GenSettings& base) {
  Json document;
  try {
    // Only syntax errors are caught here; a valid text that is not an object, such as an array,
    // parses and is refused by the check after it.
    document = Json::parse(json.begin(), json.end());
  } catch (const nlohmann::json::parse_error& error) {
    throw SettingsFileError(std::string(fileName) + ":" + position(json, error.byte) +
                            ": not valid JSON: " + reason(error));
  }
  if (!document.is_object()) {
    throw SettingsFileError(std::string(fileName) + ": the settings must be one JSON object");
  }

  // Changes go into a copy, so a bad key halfway through throws without touching the caller's
  // base.
  GenSettings settings = base;
  for (const auto& [key, value] : document.items()) {
    // Set by whichever branch takes the key; a key that no branch took is refused at the end of
    // the turn, so a misspelt name is not silently ignored.
    bool known = false;
    for (const TextSetting& text : TextSettings()) {
      if (text.Name != key) continue;
      settings.*text.Field = textValue(value, key, fileName);
      known = true;
    }
    for (const FlagSetting& flag : FlagSettings()) {
      if (flag.Name != key) continue;
      if (!value.is_boolean()) {
        throw SettingsFileError(std::string(fileName) + ": \"" + key + "\" must be true or false");
      }
      flag.of(settings) = value.get<bool>();
      known = true;
    }
    if (key == "launch") {
      // A value that is not a string and a string that names no launch mode both end as an empty
      // optional, so one check refuses both.
      const auto mode = value.is_string() ? LaunchModeNamed(value.get<std::string>())
                                          : std::optional<generator::LaunchMode>();
      if (!mode) {
        throw SettingsFileError(std::string(fileName) +
                                ": \"launch\" must be \"link\", \"button\", \"onload\" or "
                                "\"onunload\"");
      }
      settings.Launch = *mode;
      known = true;
    }
    if (key == "profile") {
      // Works as for "launch": wrong type and unknown name share the empty optional.
      const auto profile = value.is_string()
                               ? generator::OutputProfileNamed(value.get<std::string>())
                               : std::optional<generator::OutputProfile>();
      if (!profile) {
        throw SettingsFileError(std::string(fileName) +
                                ": \"profile\" must be \"classic\" or \"modern\"");
      }
      settings.Profile = *profile;
      known = true;
    }
    if (key == "nonce") {
      if (!value.is_string()) {
        throw SettingsFileError(std::string(fileName) + ": \"nonce\" must be a string");
      }
      settings.Nonce = value.get<std::string>();
      known = true;
    }
    if (!known) throw SettingsFileError(std::string(fileName) + ": unknown setting \"" + key + "\"");
  }
  return settings;
}

GenSettings ReadSettingsFile(const std::string& path, const GenSettings& base) {
  // Binary mode keeps the bytes as they are, so the byte count in a parse error matches the text
  // used to find its line and column.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SettingsFileError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  // Catches a read that broke off midway. An empty file does not count as one: it goes on to the
  // parser, which refuses it as invalid JSON.
  if (file.bad()) throw SettingsFileError(path + ": cannot be read");
  return ReadSettingsText(text.str(), path, base);
}

std::string WriteSettingsText(const GenSettings& settings) {
  // The ordered JSON type keeps insertion order, so the order of these assignments is the order in
  // the output.
  Json document = Json::object();
  for (const TextSetting& text : TextSettings()) document[std::string(text.Name)] = settings.*text.Field;
  for (const FlagSetting& flag : FlagSettings()) document[std::string(flag.Name)] = flag.of(settings);
  document["launch"] = std::string(LaunchNameFor(settings.Launch));
  document["profile"] = std::string(generator::OutputProfileName(settings.Profile));
  document["nonce"] = settings.Nonce;
  try {
    // Strings are checked for valid UTF-8 only when dumped, not when assigned above, so this is
    // the call that has to be guarded.
    return document.dump(2) + "\n";
  } catch (const nlohmann::json::type_error&) {
    throw SettingsFileError("--print-settings: every text must be valid UTF-8 to go into JSON");
  }
}

}  // namespace brisklet::cli
