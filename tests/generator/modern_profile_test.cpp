/*
 * Checks the modern output, where the markup carries the settings as data attributes and a
 * separate script holds the behaviour. The launch snippets and closer snippets are compared as
 * text, including how typed characters are escaped. The two script sources are searched for what
 * they must and must not contain, and the element that places a script in the page is checked both
 * inline and as a file reference. The unload mode is refused here, unlike in the classic code.
 */
#include "generator/modern_profile.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "designer_defaults.h"

namespace brisklet::generator {
namespace {

using fakes::designerDefaults;
using ::testing::HasSubstr;
using ::testing::Not;

// Starts with a space so that it can follow another attribute directly. It has no
// data-popup-position, because the defaults neither centre nor randomise the window, and it lists
// all eight features as "no" instead of leaving them out.
constexpr char kDefaultData[] =
    " data-popup=\"tovaPopup\" data-popup-window=\"tovaWindow\" data-popup-width=\"300\""
    " data-popup-height=\"400\" data-popup-top=\"100\" data-popup-left=\"100\""
    " data-popup-focus=\"front\" data-popup-features=\"location=no,directories=no,menubar=no,"
    "toolbar=no,status=no,scrollbars=no,resizable=no,dependent=no\"";

struct SnippetCase {
  LaunchMode mode;
  std::string snippet;
};

class ModernLaunchCodeOfDefaults : public ::testing::TestWithParam<SnippetCase> {};

TEST_P(ModernLaunchCodeOfDefaults, IsPlainMarkupWithTheSettingsAsData) {
  PopupSettings settings = designerDefaults();
  settings.Mode = GetParam().mode;
  EXPECT_EQ(BuildModernLaunchCode(settings), GetParam().snippet);
}

// OnUnload has no row because the builder throws for it, which RefusesTheUnloadForm checks.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, ModernLaunchCodeOfDefaults,
    ::testing::Values(
        SnippetCase{LaunchMode::StandardLink,
                    std::string("<a href=\"http://\"") + kDefaultData + ">Click Here</a>"},
        SnippetCase{LaunchMode::ButtonClick,
                    std::string("<button type=\"button\" data-popup-url=\"http://\"") +
                        kDefaultData + ">Popup</button>"},
        SnippetCase{LaunchMode::OnLoad,
                    std::string("<body data-popup-open=\"load\" data-popup-url=\"http://\"") +
                        kDefaultData + ">"}));

TEST(ModernLaunchCode, CarriesThePositionFullScreenAndFocusAsData) {
  PopupSettings settings = designerDefaults();
  settings.UseAutoCenter = true;
  settings.FocusFront = false;
  EXPECT_THAT(BuildModernLaunchCode(settings),
              HasSubstr(" data-popup-position=\"center\" data-popup-focus=\"back\""));
  // Centring is still on from above, so this also shows that random wins when both are set.
  settings.UseRandom = true;
  EXPECT_THAT(BuildModernLaunchCode(settings), HasSubstr(" data-popup-position=\"random\""));
  settings.UseFullScreen = true;
  settings.Features.Menubar = true;  // full screen writes no feature, as the classic script
  // The closing quote is part of the match: "fullscreen" must be the entire value, with no menubar
  // entry after it.
  EXPECT_THAT(BuildModernLaunchCode(settings), HasSubstr(" data-popup-features=\"fullscreen\""));
}

// The address and the names are attribute values: whatever they hold comes back from the DOM
// exactly as typed, and nothing can end the attribute or the tag, or form a line break.
TEST(ModernLaunchCode, WritesEveryTextAsAnAttributeValue) {
  PopupSettings settings = designerDefaults();
  // Each ampersand is escaped, even in text that already looks like a reference, so a typed &amp;
  // becomes &amp;amp; and is read back as &amp;. The line break becomes &#13;&#10;. The apostrophe
  // needs no escape inside double quotes, and %27 stays as typed.
  settings.PopupUrl = "http://e.org/it's?a=\"1\"&amp;b=<x>%27\r\n";
  const std::string snippet = BuildModernLaunchCode(settings);
  EXPECT_THAT(
      snippet,
      HasSubstr("href=\"http://e.org/it's?a=&quot;1&quot;&amp;amp;b=&lt;x&gt;%27&#13;&#10;\""));
  EXPECT_THAT(snippet, Not(HasSubstr("\n")));
  EXPECT_EQ(HtmlAttributeText("plain text, 'quoted' / 100%"), "plain text, 'quoted' / 100%");
  // Control characters become decimal references: the tab is 9 and the byte 7F is 127.
  EXPECT_EQ(HtmlAttributeText(std::string("a\tb\x7F", 4)), "a&#9;b&#127;");
}

TEST(ModernLaunchCode, RefusesTheUnloadForm) {
  PopupSettings settings = designerDefaults();
  settings.Mode = LaunchMode::OnUnload;
  // Must stop the test when there is no refusal, since the next check dereferences the optional.
  ASSERT_TRUE(ModernRefusal(settings).has_value());
  EXPECT_EQ(*ModernRefusal(settings),
            "The modern code has no On UnLoad form: browsers open no window while a page "
            "unloads. Choose Standard Link, Button Click or On Load.");
  // The builder refuses by itself, so a caller that did not ask ModernRefusal first gets an
  // exception and no snippet.
  EXPECT_THROW(BuildModernLaunchCode(settings), std::invalid_argument);
  settings.Mode = LaunchMode::OnLoad;
  EXPECT_FALSE(ModernRefusal(settings).has_value());
}

TEST(ModernPopupSource, IsOneStrictFunctionThatDeclaresNoGlobal) {
  const std::string source = BuildModernPopupSource(designerDefaults());
  EXPECT_THAT(source, HasSubstr("(function () {\r\n  'use strict';\r\n  var key = 'tovaPopup';"));
  EXPECT_TRUE(source.ends_with("\r\n})();"));
  // Nothing the policy forbids and no name given to the page.
  EXPECT_THAT(source, Not(HasSubstr("javascript:")));
  EXPECT_THAT(source, Not(HasSubstr("eval")));
  // The capital letter matters: this is the constructor that compiles text into code, while the
  // lower-case "function (" of the wrapper is allowed.
  EXPECT_THAT(source, Not(HasSubstr("Function(")));
  EXPECT_THAT(source, Not(HasSubstr("window.tova")));
  // No bare line feed: the window writes CR LF throughout.
  for (std::size_t at = source.find('\n'); at != std::string::npos; at = source.find('\n', at + 1))
    ASSERT_EQ(source[at - 1], '\r') << at;
}

TEST(ModernPopupSource, DependsOnlyOnTheFunctionName) {
  PopupSettings settings = designerDefaults();
  const std::string source = BuildModernPopupSource(settings);
  settings.PopupUrl = "http://other.example/";
  settings.WidthText = "640";
  settings.UseAutoCenter = true;
  settings.Features.Toolbar = true;
  // Address, size, position and features travel in the markup's data attributes, so changing them
  // must leave the script as it was. The function name is the exception: the script holds it as
  // its key, and the markup carries the same name in data-popup.
  EXPECT_EQ(BuildModernPopupSource(settings), source);
  settings.FunctionName = "otherPopup";
  EXPECT_THAT(BuildModernPopupSource(settings), HasSubstr("var key = 'otherPopup';"));
}

TEST(ModernScriptElement, IsAFileReferenceOrInlineWithItsNonce) {
  // An untouched placement means an inline script with the placeholder nonce "NONCE"; its default
  // file name, popup.js, shows only once External is set.
  ScriptPlacement placement;
  EXPECT_EQ(BuildModernScriptElement("x();", placement),
            "<script nonce=\"NONCE\">\r\nx();\r\n</script>");
  placement.Nonce = "r4nd0m+/==";
  EXPECT_EQ(BuildModernScriptElement("x();", placement),
            "<script nonce=\"r4nd0m+/==\">\r\nx();\r\n</script>");
  // The nonce set above is still in the record, but a file reference is written without it.
  placement.External = true;
  EXPECT_EQ(BuildModernScriptElement("x();", placement), "<script src=\"popup.js\"></script>");
  placement.Source = "/js/a\"b.js";
  EXPECT_EQ(BuildModernScriptElement("x();", placement),
            "<script src=\"/js/a&quot;b.js\"></script>");
}

TEST(Nonce, IsBase64WithPaddingOnlyAtTheEnd) {
  // Both base64 alphabets pass, with + and / or with - and _. The length is not checked, so a
  // single "Z" is accepted.
  for (const char* good : {"abc", "b3Blbi1zZXNhbWU=", "a+/b-_==", "Z"})
    EXPECT_TRUE(IsNonceText(good)) << good;
  // Padding needs at least one character before it and none after it, so "==" and "a=b" fail.
  // Blanks, quotes and non-ASCII bytes are refused too.
  for (const char* bad : {"", "==", "a=b", "a b", "a\"b", "nonce'", "\xC3\xA9"})
    EXPECT_FALSE(IsNonceText(bad)) << bad;
}

TEST(OutputProfile, NamesRoundTrip) {
  for (OutputProfile profile : {OutputProfile::Classic, OutputProfile::Modern})
    EXPECT_EQ(OutputProfileNamed(OutputProfileName(profile)), profile);
  // Names are matched case-sensitively, and an unknown one gives no value instead of falling back
  // to a profile.
  EXPECT_EQ(OutputProfileNamed("Modern"), std::nullopt);
}

struct CloserCase {
  ModernCloser closer;
  std::string markup;
};

class ModernCloserMarkup : public ::testing::TestWithParam<CloserCase> {};

TEST_P(ModernCloserMarkup, HasNoInlineScript) {
  // Every closer is given the answer "12", but only the timer's markup may show it.
  EXPECT_EQ(BuildModernCloserMarkup(GetParam().closer, "12"), GetParam().markup);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCloser, ModernCloserMarkup,
    ::testing::Values(CloserCase{ModernCloser::Link,
                                 "<a href=\"#\" data-popup-close>Close Window</a>"},
                      CloserCase{ModernCloser::Image,
                                 "<a href=\"#\" data-popup-close><img src=\"imagename.gif\" "
                                 "alt=\"Close Window\"></a>"},
                      CloserCase{ModernCloser::Button,
                                 "<button type=\"button\" data-popup-close>Close Window</button>"},
                      CloserCase{ModernCloser::Page, "<body data-popup-close-anywhere>"},
                      CloserCase{ModernCloser::Timer, "<body data-popup-close-after=\"12\">"}));

TEST(ModernCloserMarkup, TheTimersAnswerIsDataAsTyped) {
  // The blank in front of the number is kept, so the markup neither trims nor parses the answer;
  // only characters such as the quote below are escaped.
  EXPECT_EQ(BuildModernCloserMarkup(ModernCloser::Timer, " 5"),
            "<body data-popup-close-after=\" 5\">");
  EXPECT_EQ(BuildModernCloserMarkup(ModernCloser::Timer, "1\"2"),
            "<body data-popup-close-after=\"1&quot;2\">");
}

TEST(ModernCloserSource, IsOneStrictFunction) {
  // Takes no arguments, so the timer's seconds cannot be written into the script and have to come
  // from the markup's data-popup-close-after.
  const std::string source = BuildModernCloserSource();
  EXPECT_THAT(source, HasSubstr("(function () {\r\n  'use strict';"));
  EXPECT_TRUE(source.ends_with("\r\n})();"));
  EXPECT_THAT(source, Not(HasSubstr("javascript:")));
  // setTimeout is given a function, never a text to evaluate.
  EXPECT_THAT(source, HasSubstr("setTimeout(function () {"));
}

}  // namespace
}  // namespace brisklet::generator
