#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "generator/gen_settings.h"

namespace brisklet::generator {

// A settings file that cannot be used: not JSON, not an object, an unknown key or a value of the
// wrong kind. The text names the file and, for a syntax error, its line and column.
class SettingsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A settings file is one JSON object whose keys are the option names ("function", "width",
// "fullscreen", "launch", ...): texts as strings (a size or position may also be a whole
// number), flags as true or false, the launch form as its name. Keys left out keep the value
// they have in `base`.
GenSettings ReadSettingsText(std::string_view json, std::string_view fileName,
                             const GenSettings& base);
// A settings file holds a few hundred bytes; one of more than this is refused unread, so that a
// device or a huge file cannot take the program's memory.
inline constexpr std::size_t kSettingsFileMaxBytes = std::size_t{4} << 20;
GenSettings ReadSettingsFile(const std::string& path, const GenSettings& base);

// Every key, in the order of the options, two-space indented, ending in a line feed. Throws
// SettingsFileError for a text that is not UTF-8, which JSON cannot carry.
std::string WriteSettingsText(const GenSettings& settings);

}  // namespace brisklet::generator
