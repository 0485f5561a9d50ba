/*
 * Copies an address byte by byte and replaces the bytes that would not survive their surroundings
 * with \xNN escapes. Both public functions share one set of such bytes; the snippet form adds the
 * percent sign and the ampersand of a character reference.
 */
#include "generator/script_text.h"

namespace brisklet::generator {

namespace {

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool needsEscape(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Compared as unsigned: the bytes of a UTF-8 letter are 0x80 or above and must not count as
  // control characters where char is signed.
  return byte < 0x20 || byte == 0x7F || c == '\'' || c == '"' || c == '<' || c == '>' || c == '\\';
}

// "&#..." or "&name;": what an HTML attribute value would turn into another character.
bool beginsCharacterReference(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return false;
  if (text[at + 1] == '#') return true;
  std::size_t end = at + 1;
  while (end < text.size() && isAsciiAlnum(text[end])) ++end;
  // At least one letter or digit and a closing semicolon are required: "&copy;" counts, "&a=1"
  // does not.
  return end > at + 1 && end < text.size() && text[end] == ';';
}

// High half first: an apostrophe, 0x27, becomes \x27.
void appendEscape(std::string& out, char c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

std::string ScriptStringText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (needsEscape(c)) {
      appendEscape(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

std::string SnippetStringText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (needsEscape(c) || c == '%' || (c == '&' && beginsCharacterReference(text, i))) {
      appendEscape(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace brisklet::generator
