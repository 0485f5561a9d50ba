#include "generator/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace brisklet::generator {

namespace {

using Json = nlohmann::ordered_json;

// nlohmann counts the bytes it has read; the offending byte is the last of them.
std::size_t offendingByte(std::string_view text, std::size_t bytesRead) {
  return bytesRead == 0 ? 0 : std::min(bytesRead - 1, text.size());
}

std::string position(std::string_view text, std::size_t at) {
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

// nlohmann's message without its "[json.exception...] " mark and, for a syntax error, without
// its own "parse error at line L, column C: ", which counts differently.
std::string reason(const nlohmann::json::exception& error) {
  std::string what = error.what();
  if (const std::size_t mark = what.find("] ");
      what.starts_with("[") && mark != std::string::npos) {
    what.erase(0, mark + 2);
  }
  if (what.starts_with("parse error")) {
    if (const std::size_t colon = what.find(": "); colon != std::string::npos)
      what.erase(0, colon + 2);
  }
  return what;
}

bool isSizeOrPosition(std::string_view key) {
  return key == "width" || key == "height" || key == "top" || key == "left";
}

bool isKnownKey(std::string_view key) {
  for (const TextSetting& text : TextSettings()) {
    if (text.Name == key) return true;
  }
  for (const FlagSetting& flag : FlagSettings()) {
    if (flag.Name == key) return true;
  }
  return key == "launch" || key == "profile" || key == "nonce";
}

// A value of the top-level object. No setting takes an array or an object, so what is inside
// one is not kept.
struct Value {
  enum class Kind { Null, Boolean, Integer, Number, String, Structure };
  Kind kind = Kind::Null;
  bool flag = false;
  std::string text;  // an integer in decimals, a number as written, or a string
};

struct Member {
  std::string key;
  Value value;
};

// The decimal digits of a JSON number that is whole however it is written (300.0, 3e2,
// 0.5e1, 99999999999999999999); nothing for a number with a fraction. Called only on finite
// numbers, so the digits are at most a few hundred.
std::optional<std::string> wholeNumber(std::string_view number) {
  std::size_t at = 0;
  const bool negative = at < number.size() && number[at] == '-';
  if (negative) ++at;
  std::string digits;
  while (at < number.size() && std::isdigit(static_cast<unsigned char>(number[at]))) {
    digits += number[at++];
  }
  long long point = static_cast<long long>(digits.size());
  if (at < number.size() && number[at] == '.') {
    for (++at; at < number.size() && std::isdigit(static_cast<unsigned char>(number[at])); ++at) {
      digits += number[at];
    }
  }
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    const bool down = at < number.size() && number[at] == '-';
    if (at < number.size() && (number[at] == '-' || number[at] == '+')) ++at;
    constexpr long long kFar = 1'000'000'000;
    long long exponent = 0;
    for (; at < number.size(); ++at) exponent = std::min(kFar, exponent * 10 + (number[at] - '0'));
    point += down ? -exponent : exponent;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  digits.erase(0, first);
  point -= static_cast<long long>(first);
  digits.erase(digits.find_last_not_of('0') + 1);
  const auto significant = static_cast<long long>(digits.size());
  constexpr long long kLongestFinite = 400;
  if (point < significant || point > kLongestFinite) return std::nullopt;
  digits.append(static_cast<std::size_t>(point - significant), '0');
  return negative ? "-" + digits : digits;
}

// Collects the members of the top-level object in one pass: each key once, where it first
// came, with its last value, as a JSON object holds them. After the first unknown key, which
// ends the reading, only keys already seen are kept, so a file of many keys is read in linear
// time.
class TopLevelMembers : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return scalar({}); }
  bool boolean(bool flag) override { return scalar({Value::Kind::Boolean, flag, {}}); }
  bool number_integer(number_integer_t number) override {
    return scalar({Value::Kind::Integer, false, std::to_string(number)});
  }
  bool number_unsigned(number_unsigned_t number) override {
    return scalar({Value::Kind::Integer, false, std::to_string(number)});
  }
  bool number_float(number_float_t, const string_t& written) override {
    return scalar({Value::Kind::Number, false, written});
  }
  bool string(string_t& text) override { return scalar({Value::Kind::String, false, text}); }
  bool binary(binary_t&) override { return scalar({Value::Kind::Structure, false, {}}); }
  bool start_object(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool key(string_t& key) override {
    if (depth_ != 1) return true;
    current_ = kNone;
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (members_[i].key == key) current_ = i;
    }
    if (current_ == kNone && !unknownSeen_) {
      unknownSeen_ = !isKnownKey(key);
      current_ = members_.size();
      members_.push_back(Member{key, {}});
    }
    return true;
  }
  bool parse_error(std::size_t bytesRead, const std::string&,
                   const nlohmann::json::exception& error) override {
    errorBytesRead_ = bytesRead;
    errorReason_ = reason(error);
    return false;
  }

  bool isObject() const { return isObject_; }
  const std::vector<Member>& members() const { return members_; }
  std::size_t errorBytesRead() const { return errorBytesRead_; }
  const std::string& errorReason() const { return errorReason_; }

 private:
  bool scalar(Value value) {
    if (depth_ == 1 && current_ != kNone) members_[current_].value = std::move(value);
    return true;
  }
  bool open(bool object) {
    if (depth_ == 0) isObject_ = object;
    scalar({Value::Kind::Structure, false, {}});
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  static constexpr std::size_t kNone = -1;

  std::size_t depth_ = 0;
  bool isObject_ = false;
  bool unknownSeen_ = false;
  std::vector<Member> members_;
  std::size_t current_ = kNone;
  std::size_t errorBytesRead_ = 0;
  std::string errorReason_;
};

std::string textValue(const Value& value, std::string_view key, std::string_view fileName) {
  if (value.kind == Value::Kind::String) return value.text;
  if (isSizeOrPosition(key) && value.kind == Value::Kind::Integer) return value.text;
  if (isSizeOrPosition(key) && value.kind == Value::Kind::Number) {
    if (const auto whole = wholeNumber(value.text)) return *whole;
  }
  throw SettingsFileError(std::string(fileName) + ": \"" + std::string(key) + "\" must be " +
                          (isSizeOrPosition(key) ? "a string or a whole number" : "a string"));
}

std::vector<Member> readMembers(std::string_view json, std::string_view fileName) {
  const auto invalid = [&](std::size_t at, const std::string& why) {
    return SettingsFileError(std::string(fileName) + ":" + position(json, at) +
                             ": not valid JSON: " + why);
  };
  // nlohmann takes a NUL byte for the end of the text; JSON has no place for one.
  const std::size_t nul = json.find('\0');
  const std::string_view text = json.substr(0, nul);
  TopLevelMembers members;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &members)) {
    const std::size_t at = offendingByte(text, members.errorBytesRead());
    if (nul == std::string_view::npos || at < nul) throw invalid(at, members.errorReason());
  }
  if (nul != std::string_view::npos) throw invalid(nul, "a NUL byte, which JSON does not allow");
  if (!members.isObject()) {
    throw SettingsFileError(std::string(fileName) + ": the settings must be one JSON object");
  }
  return members.members();
}

}  // namespace

GenSettings ReadSettingsText(std::string_view json, std::string_view fileName,
                             const GenSettings& base) {
  GenSettings settings = base;
  for (const auto& [key, value] : readMembers(json, fileName)) {
    bool known = false;
    for (const TextSetting& text : TextSettings()) {
      if (text.Name != key) continue;
      settings.*text.Field = textValue(value, key, fileName);
      known = true;
    }
    for (const FlagSetting& flag : FlagSettings()) {
      if (flag.Name != key) continue;
      if (value.kind != Value::Kind::Boolean) {
        throw SettingsFileError(std::string(fileName) + ": \"" + key + "\" must be true or false");
      }
      flag.of(settings) = value.flag;
      known = true;
    }
    if (key == "launch") {
      const auto mode = value.kind == Value::Kind::String ? LaunchModeNamed(value.text)
                                                          : std::optional<LaunchMode>();
      if (!mode) {
        throw SettingsFileError(std::string(fileName) +
                                ": \"launch\" must be \"link\", \"button\", \"onload\" or "
                                "\"onunload\"");
      }
      settings.Launch = *mode;
      known = true;
    }
    if (key == "profile") {
      const auto profile = value.kind == Value::Kind::String ? OutputProfileNamed(value.text)
                                                             : std::optional<OutputProfile>();
      if (!profile) {
        throw SettingsFileError(std::string(fileName) +
                                ": \"profile\" must be \"classic\" or \"modern\"");
      }
      settings.Profile = *profile;
      known = true;
    }
    if (key == "nonce") {
      if (value.kind != Value::Kind::String) {
        throw SettingsFileError(std::string(fileName) + ": \"nonce\" must be a string");
      }
      settings.Nonce = value.text;
      known = true;
    }
    if (!known)
      throw SettingsFileError(std::string(fileName) + ": unknown setting \"" + key + "\"");
  }
  return settings;
}

GenSettings ReadSettingsFile(const std::string& path, const GenSettings& base) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw SettingsFileError(path + ": cannot be read");
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw SettingsFileError(path + ": is a directory");
  }
  // One byte past the limit tells a file that is too big from one that just fits; a device
  // such as /dev/zero is read no further than that.
  std::string text;
  char buffer[65536];
  bool failed = false;
  while (text.size() <= kSettingsFileMaxBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (failed) throw SettingsFileError(path + ": cannot be read");
  if (text.size() > kSettingsFileMaxBytes) {
    throw SettingsFileError(path + ": larger than " + std::to_string(kSettingsFileMaxBytes >> 20) +
                            " MiB, too big for a settings file");
  }
  return ReadSettingsText(text, path, base);
}

std::string WriteSettingsText(const GenSettings& settings) {
  Json document = Json::object();
  for (const TextSetting& text : TextSettings())
    document[std::string(text.Name)] = settings.*text.Field;
  for (const FlagSetting& flag : FlagSettings())
    document[std::string(flag.Name)] = flag.of(settings);
  document["launch"] = std::string(LaunchNameFor(settings.Launch));
  document["profile"] = std::string(OutputProfileName(settings.Profile));
  document["nonce"] = settings.Nonce;
  try {
    return document.dump(2) + "\n";
  } catch (const nlohmann::json::type_error&) {
    throw SettingsFileError("--print-settings: every text must be valid UTF-8 to go into JSON");
  }
}

}  // namespace brisklet::generator
