/*
 * Checks how an address is written into a JavaScript string by ScriptStringText and by
 * SnippetStringText. One table gives the expected output of both functions for each typed text,
 * and a second test passes addresses that must come back from both byte for byte.
 */
#include "generator/script_text.h"

#include <gtest/gtest.h>

#include <string>

namespace brisklet::generator {
namespace {

// The two expected texts differ only in the rows with a percent sign or a character reference.
struct EscapeCase {
  std::string typed;
  std::string inScript;
  std::string inSnippet;
};

class AddressEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(AddressEscapes, WriteEachBreakingCharacterAsAJavaScriptEscape) {
  EXPECT_EQ(ScriptStringText(GetParam().typed), GetParam().inScript);
  EXPECT_EQ(SnippetStringText(GetParam().typed), GetParam().inSnippet);
}

// The row with the NUL byte passes the length 4, because a std::string built from the literal
// alone would end after "a".
INSTANTIATE_TEST_SUITE_P(
    Table, AddressEscapes,
    ::testing::Values(
        EscapeCase{"http://example.org/it's.html", "http://example.org/it\\x27s.html",
                   "http://example.org/it\\x27s.html"},
        EscapeCase{"a\"b", "a\\x22b", "a\\x22b"},
        EscapeCase{"</script><b>", "\\x3C/script\\x3E\\x3Cb\\x3E", "\\x3C/script\\x3E\\x3Cb\\x3E"},
        EscapeCase{"<!--", "\\x3C!--", "\\x3C!--"},
        EscapeCase{"C:\\dir", "C:\\x5Cdir", "C:\\x5Cdir"},
        EscapeCase{"a\r\nb\tc", "a\\x0D\\x0Ab\\x09c", "a\\x0D\\x0Ab\\x09c"},
        EscapeCase{std::string("a\0b\x7F", 4), "a\\x00b\\x7F", "a\\x00b\\x7F"},
        // A javascript: address is percent-decoded before it runs, so the snippet escapes "%".
        EscapeCase{"/a%27b%25", "/a%27b%25", "/a\\x2527b\\x2525"},
        // An attribute decodes character references, but not a bare "&name=".
        EscapeCase{"?q=&#39;&amp;&lt;", "?q=&#39;&amp;&lt;", "?q=\\x26#39;\\x26amp;\\x26lt;"},
        EscapeCase{"?a=1&b=2&c&", "?a=1&b=2&c&", "?a=1&b=2&c&"}));

// Bytes above 0x7F, spaces and a bare "&y=" count as ordinary here, so UTF-8 host names are not
// split into escapes.
TEST(AddressEscapes, LeaveEveryOtherAddressByteIdentical) {
  for (const std::string typed :
       {"http://", "https://example.org/path/page.html?x=1&y=two#frag",
        "http://\xC3\xA9t\xC3\xA9.example/\xE4\xB8\xAD", "about:blank", "mailto:a@b.example",
        "http://h/(a)[b]{c}*+,;=!$~|^`", "  spaced  "}) {
    EXPECT_EQ(ScriptStringText(typed), typed);
    EXPECT_EQ(SnippetStringText(typed), typed);
  }
}

}  // namespace
}  // namespace brisklet::generator
