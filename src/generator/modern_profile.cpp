#include "generator/modern_profile.h"

#include <initializer_list>
#include <stdexcept>

#include "generator/builtin_texts.h"
#include "generator/script_text.h"

namespace brisklet::generator {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string joinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    // The break goes before a line, not after it, so "a" and "b" give "a", CR LF, "b" with nothing
    // at the end. An empty first line would get no break; the callers here start with the credit
    // line.
    if (!text.empty()) text += kLineBreak;
    text += line;
  }
  return text;
}

// "=" is left out on purpose: IsNonceText strips the trailing ones first, so one that is still met
// stands in the middle and is refused.
bool isBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '-' || c == '_';
}

// The leading space lets calls be chained straight after a tag name. The value is escaped here, so
// callers pass raw text; escaping it beforehand would turn "&" into "&amp;amp;". The name is
// written as it is.
std::string attribute(std::string_view name, std::string_view value) {
  std::string text = " ";
  text += name;
  text += "=\"";
  text += HtmlAttributeText(value);
  text += '"';
  return text;
}

// The feature list after the size and position, as the classic script writes it.
std::string featureTail(const PopupSettings& settings) {
  // Full screen replaces the whole list, so the ticked window features are not written with it.
  if (settings.UseFullScreen) return "fullscreen";
  std::string list;
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    if (!list.empty()) list += ',';
    list += row.Keyword;
    list += '=';
    list += FeatureValue(settings.Features.*row.Flag);
  }
  return list;
}

// The data attributes every launch form carries: the popup's key, then its settings.
std::string settingsAttributes(const PopupSettings& settings) {
  std::string text = attribute("data-popup", settings.FunctionName);
  text += attribute("data-popup-window", settings.WindowName);
  text += attribute("data-popup-width", settings.WidthText);
  text += attribute("data-popup-height", settings.HeightText);
  text += attribute("data-popup-top", settings.TopText);
  text += attribute("data-popup-left", settings.LeftText);
  const std::string_view position = PositionMode(settings);
  // Without a position mode the attribute is left out; the script then matches neither 'random'
  // nor 'center' and keeps the typed left and top.
  if (!position.empty()) text += attribute("data-popup-position", position);
  text += attribute("data-popup-focus", FocusMode(settings));
  text += attribute("data-popup-features", featureTail(settings));
  return text;
}

}  // namespace

std::string_view OutputProfileName(OutputProfile profile) {
  return profile == OutputProfile::Modern ? "modern" : "classic";
}

// The match is exact and case-sensitive: "Modern" gives nullopt, not a default profile.
std::optional<OutputProfile> OutputProfileNamed(std::string_view name) {
  if (name == "classic") return OutputProfile::Classic;
  if (name == "modern") return OutputProfile::Modern;
  return std::nullopt;
}

bool IsNonceText(std::string_view nonce) {
  // `end` marks where the trailing "=" signs begin. For "ab+/==" it drops from 6 to 4 and four
  // characters are tested; "a=b" keeps 3 and fails on its "="; "==" and the empty text reach 0 and
  // are refused.
  std::size_t end = nonce.size();
  while (end > 0 && nonce[end - 1] == '=') --end;
  if (end == 0) return false;
  for (std::size_t i = 0; i < end; ++i) {
    if (!isBase64Char(nonce[i])) return false;
  }
  return true;
}

std::string_view NonceMessage() {
  return "A nonce is written in base64: letters, digits, \"+\", \"/\", \"-\" and \"_\", with "
         "\"=\" only at the end.";
}

std::string_view ModernUnloadMessage() {
  return "The modern code has no On UnLoad form: browsers open no window while a page unloads. "
         "Choose Standard Link, Button Click or On Load.";
}

std::optional<std::string> LaunchFormRefusal(OutputProfile profile, LaunchMode mode) {
  if (profile == OutputProfile::Modern && mode == LaunchMode::OnUnload) {
    return std::string(ModernUnloadMessage());
  }
  return std::nullopt;
}

std::optional<std::string> ModernRefusal(const PopupSettings& settings) {
  return LaunchFormRefusal(OutputProfile::Modern, settings.Mode);
}

std::string HtmlAttributeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, the bytes of a UTF-8 character above 0x7F are negative and would pass
    // the `< 0x20` test. As unsigned values they go through unchanged, while a tab becomes "&#9;"
    // and a line feed "&#10;", which keeps the snippet on one line.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "&#" + std::to_string(byte) + ';';
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string BuildModernPopupSource(const PopupSettings& settings) {
  const std::string key = "  var key = '" + ScriptStringText(settings.FunctionName) + "';";
  const std::string credit = "// " + std::string(kAuthorCredit) + " - " + std::string(kSiteAddress);
  return joinLines({
      credit,
      "// Opens the popup from markup marked data-popup; no inline script, no page-global name.",
      "(function () {",
      "  'use strict';",
      key,
      "  function number(text) {",
      "    var value = Number(text);",
      "    return isFinite(value) ? value : 0;",
      "  }",
      "  function features(data) {",
      "    var width = number(data.popupWidth);",
      "    var height = number(data.popupHeight);",
      "    var left = number(data.popupLeft);",
      "    var top = number(data.popupTop);",
      "    // The screen the page is on: its origin is not 0,0 on a second monitor.",
      "    var onScreen = typeof screen.availLeft === 'number';",
      "    var areaLeft = onScreen ? screen.availLeft : window.screenX;",
      "    var areaTop = onScreen ? screen.availTop : window.screenY;",
      "    var areaWidth = onScreen ? screen.availWidth : window.outerWidth;",
      "    var areaHeight = onScreen ? screen.availHeight : window.outerHeight;",
      "    if (data.popupPosition === 'random') {",
      "      left = areaLeft + Math.floor(Math.random() * (areaWidth - width));",
      "      top = areaTop + Math.floor(Math.random() * ((areaHeight - height) - 75));",
      "    } else if (data.popupPosition === 'center') {",
      "      left = areaLeft + (areaWidth - width) / 2;",
      "      top = areaTop + (areaHeight - height) / 2;",
      "    }",
      "    return 'width=' + data.popupWidth + ',height=' + data.popupHeight + ',top=' + top +",
      "      ',left=' + left + ',' + data.popupFeatures;",
      "  }",
      "  function send(popup, address) {",
      "    // An address the popup cannot go to throws (http:// names no host): it is reported",
      "    // as any script error is, once the click is dealt with.",
      "    try {",
      "      popup.location.href = address;",
      "    } catch (error) {",
      "      setTimeout(function () { throw error; }, 0);",
      "    }",
      "  }",
      "  // A blocked popup leaves the link to do what a link does; an open one keeps the page.",
      "  function openFrom(element, address, event) {",
      "    var data = element.dataset;",
      "    var popup = window.open('', data.popupWindow || '', features(data));",
      "    if (!popup) return;",
      "    if (event) event.preventDefault();",
      "    if (data.popupFocus === 'back') {",
      "      popup.blur();",
      "      send(popup, address);",
      "      popup.blur();",
      "    } else {",
      "      popup.focus();",
      "      send(popup, address);",
      "    }",
      "  }",
      "  function marked(node) {",
      "    for (; node && node.nodeType === 1; node = node.parentNode) {",
      "      if (node.getAttribute('data-popup') === key) return node;",
      "    }",
      "    return null;",
      "  }",
      "  document.addEventListener('click', function (event) {",
      "    // A modifier key or another button asks the browser for a tab or a window: leave it.",
      "    if (event.defaultPrevented || event.button !== 0 || event.ctrlKey || event.shiftKey ||",
      "        event.altKey || event.metaKey) return;",
      "    var element = marked(event.target);",
      "    if (!element || element.hasAttribute('data-popup-open')) return;",
      "    var address = element.hasAttribute('href') ? element.getAttribute('href') :",
      "      element.getAttribute('data-popup-url') || '';",
      "    openFrom(element, address, event);",
      "  });",
      "  window.addEventListener('load', function () {",
      "    var elements = document.querySelectorAll('[data-popup-open]');",
      "    for (var i = 0; i < elements.length; i++) {",
      "      var element = elements[i];",
      "      if (element.getAttribute('data-popup') === key &&",
      "          element.getAttribute('data-popup-open') === 'load') {",
      "        openFrom(element, element.getAttribute('data-popup-url') || '', null);",
      "      }",
      "    }",
      "  });",
      "})();",
  });
}

std::string BuildModernScriptElement(std::string_view source, const ScriptPlacement& placement) {
  // The external form ignores `source`; the caller has to serve that text under placement.Source.
  if (placement.External) return "<script" + attribute("src", placement.Source) + "></script>";
  // The source goes in unescaped, because HTML does not decode character references inside a
  // script element. It must therefore not contain a closing script tag.
  return "<script" + attribute("nonce", placement.Nonce) + ">" + std::string(kLineBreak) +
         std::string(source) + std::string(kLineBreak) + "</script>";
}

std::string BuildModernLaunchCode(const PopupSettings& settings) {
  // Thrown before the switch, so the caller gets the refusal's own message; the OnUnload case
  // below only completes the list of enumerators.
  if (const auto refusal = ModernRefusal(settings)) throw std::invalid_argument(*refusal);
  switch (settings.Mode) {
    case LaunchMode::StandardLink:
      return "<a" + attribute("href", settings.PopupUrl) + settingsAttributes(settings) +
             ">Click Here</a>";
    case LaunchMode::ButtonClick:
      // A button has no href, so the address travels in data-popup-url, which the script reads
      // when href is absent.
      return "<button type=\"button\"" + attribute("data-popup-url", settings.PopupUrl) +
             settingsAttributes(settings) + ">Popup</button>";
    case LaunchMode::OnLoad:
      // data-popup-open="load" makes the load listener open the popup and the click listener pass
      // the body by.
      return "<body" + attribute("data-popup-open", "load") +
             attribute("data-popup-url", settings.PopupUrl) + settingsAttributes(settings) + ">";
    case LaunchMode::OnUnload:
      break;
  }
  throw std::invalid_argument("BuildModernLaunchCode: not a LaunchMode value");
}

// `seconds` is used by the timer alone: "5" gives a body tag with data-popup-close-after="5". The
// two links point to "#", and the script's preventDefault keeps a click from following it.
std::string BuildModernCloserMarkup(ModernCloser closer, std::string_view seconds) {
  switch (closer) {
    case ModernCloser::Link:
      return R"html(<a href="#" data-popup-close>Close Window</a>)html";
    case ModernCloser::Image:
      return R"html(<a href="#" data-popup-close><img src="imagename.gif" alt="Close Window"></a>)html";
    case ModernCloser::Button:
      return R"html(<button type="button" data-popup-close>Close Window</button>)html";
    case ModernCloser::Page:
      return R"html(<body data-popup-close-anywhere>)html";
    case ModernCloser::Timer:
      return "<body" + attribute("data-popup-close-after", seconds) + ">";
  }
  throw std::invalid_argument("BuildModernCloserMarkup: not a closer");
}

std::string BuildModernCloserSource() {
  const std::string credit = "// " + std::string(kAuthorCredit) + " - " + std::string(kSiteAddress);
  return joinLines({
      credit,
      "// Closes this popup from markup marked data-popup-close, data-popup-close-anywhere or",
      "// data-popup-close-after (seconds); no inline script, no page-global name.",
      "(function () {",
      "  'use strict';",
      "  function anywhere() {",
      "    return document.body !== null && "
      "document.body.hasAttribute('data-popup-close-anywhere');",
      "  }",
      "  document.addEventListener('click', function (event) {",
      "    for (var node = event.target; node && node.nodeType === 1; node = node.parentNode) {",
      "      if (node.hasAttribute('data-popup-close')) {",
      "        event.preventDefault();",
      "        window.close();",
      "        return;",
      "      }",
      "    }",
      "    if (anywhere()) window.close();",
      "  });",
      "  window.addEventListener('blur', function () {",
      "    if (anywhere()) window.close();",
      "  });",
      "  window.addEventListener('load', function () {",
      "    var after = document.body && document.body.getAttribute('data-popup-close-after');",
      "    if (after === null) return;",
      "    var seconds = Number(after);",
      "    if (seconds > 0) setTimeout(function () { window.close(); }, seconds * 1000);",
      "    window.focus();",
      "  });",
      "})();",
  });
}

}  // namespace brisklet::generator
