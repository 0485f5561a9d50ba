#pragma once

// The modern output: code for pages whose Content-Security-Policy forbids inline script
// (`script-src 'self'`, or a nonce policy). The script has no inline handler and no
// javascript: address, defines no page-global name, and runs in strict mode; the launch
// snippet is plain markup whose data attributes carry the settings as data, never as code.
//
// The classic output (BuildPopupScript, BuildLaunchCode) stays the default; nothing here
// changes it.

#include <optional>
#include <string>
#include <string_view>

#include "generator/popup_settings.h"

namespace brisklet::generator {

enum class OutputProfile { Classic, Modern };

std::string_view OutputProfileName(OutputProfile profile);  // "classic", "modern"
std::optional<OutputProfile> OutputProfileNamed(std::string_view name);

// What the inline form's nonce attribute holds when the author has not given one: a mark to
// replace with the page's nonce.
inline constexpr std::string_view kNoncePlaceholder = "NONCE";

// The file name the external form refers to when none is given.
inline constexpr std::string_view kDefaultScriptFile = "popup.js";

// How the script reaches the page: a <script src> element naming a file served by the site
// itself (allowed by script-src 'self'), or the script inline with a nonce attribute.
struct ScriptPlacement {
  bool External = false;
  std::string Source{kDefaultScriptFile};  // External: the src attribute, as typed
  std::string Nonce{kNoncePlaceholder};    // inline: the nonce attribute
};

// A CSP nonce as a page would send it: base64 or base64url characters, "=" only at the end.
bool IsNonceText(std::string_view nonce);
std::string_view NonceMessage();

// Why the profile writes no code for this launch form, or nothing when it writes one: the
// modern code refuses the unload form, since browsers open no window while a page unloads; the
// classic code has every form. The one place that rule is decided.
std::optional<std::string> LaunchFormRefusal(OutputProfile profile, LaunchMode mode);
// LaunchFormRefusal of the modern profile for the settings' launch form.
std::optional<std::string> ModernRefusal(const PopupSettings& settings);
std::string_view ModernUnloadMessage();

// The script file's text for the popup named by settings.FunctionName: lines joined by CR LF,
// none after the last. It opens the popup from any element whose data-popup attribute is the
// function name: a plain click on the link or the button, or the page's load for a body that
// carries data-popup-open="load". A click with a modifier key or another button is left to the
// browser; when the popup is blocked, the link is followed as a link.
std::string BuildModernPopupSource(const PopupSettings& settings);

// The head element that brings `source` into the page: "<script src=...></script>" for the
// external form (the source is then served as its own file), or the inline form with its nonce.
std::string BuildModernScriptElement(std::string_view source, const ScriptPlacement& placement);

// The launch snippet: one line of markup, never a line break. The link's href is the address
// itself (the page keeps a working link without script); the button is a real
// <button type="button">; the load form is the body's opening tag. Refused settings
// (ModernRefusal) have none: calling it for them throws std::invalid_argument.
std::string BuildModernLaunchCode(const PopupSettings& settings);

// `text` as it can stand between double quotes in an HTML attribute and come back exactly as
// typed: & " < > and the control characters are written as character references.
std::string HtmlAttributeText(std::string_view text);

// The five closers in the same style: markup marked with data attributes, and one script that
// closes the popup for each of them.
enum class ModernCloser { Link, Image, Button, Page, Timer };

// The closer's markup for the popup's page. For the timer, `seconds` is the answer as typed
// (accepted by the closers window's rules); it travels as data.
std::string BuildModernCloserMarkup(ModernCloser closer, std::string_view seconds);

// The closers' script, for every closer alike: lines joined by CR LF, none after the last.
std::string BuildModernCloserSource();

// The file name the closers' script is served under when none is given.
inline constexpr std::string_view kDefaultCloserScriptFile = "popup-close.js";

}  // namespace brisklet::generator
