/*
 * Reports a broken property and aborts, and cuts raw fuzz input into fields and generated text
 * into lines for the fuzz targets.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

namespace brisklet::fuzz {

void Require(bool holds, std::string_view property) {
  if (holds) return;
  // The explicit length is needed because a string_view need not end in a NUL.
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  std::abort();
}

std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size,
                                     std::size_t count) {
  std::vector<std::string> fields(count);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  // With a count of 3, the bytes a NUL b NUL c NUL d give "a", "b" and "c NUL d".
  for (std::size_t i = 0; i + 1 < count && start <= input.size(); ++i) {
    const std::size_t end = input.find('\0', start);
    if (end == std::string_view::npos) {
      fields[i] = input.substr(start);
      return fields;
    }
    fields[i] = input.substr(start, end - start);
    start = end + 1;
  }
  if (start <= input.size()) fields[count - 1] = input.substr(start);
  return fields;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

std::vector<std::string_view> SplitCrLf(std::string_view text) {
  std::vector<std::string_view> lines;
  // A text without CR LF, even an empty one, gives one line; a final CR LF adds an empty one.
  for (;;) {
    const std::size_t end = text.find("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 2);
  }
}

}  // namespace brisklet::fuzz
