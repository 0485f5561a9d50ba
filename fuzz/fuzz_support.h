#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisklet::fuzz {

// Stops the run as a crash (libFuzzer keeps the input) when a property does not hold.
void Require(bool holds, std::string_view property);

// The input cut at NUL bytes into exactly `count` fields: missing fields are empty, and the
// last field keeps every byte after the last cut, NULs included.
std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size, std::size_t count);

// True for a text holding a CR or an LF.
bool HasLineBreak(std::string_view text);

// `text` cut at every CR LF.
std::vector<std::string_view> SplitCrLf(std::string_view text);

}  // namespace brisklet::fuzz
