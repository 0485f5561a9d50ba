#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisklet::cli {

// The five snippets of the closers window, by the name the command line gives them.
enum class CloserKind { Link, Image, Button, Page, Timer };

struct CloserName {
  CloserKind Kind;
  std::string_view Name;  // "link", "image", "button", "page", "timer"
};
std::span<const CloserName> CloserNames();
std::optional<CloserKind> CloserKindNamed(std::string_view name);

// The timer's answer when none is given: the closers window's default answer.
inline constexpr std::string_view kDefaultSeconds = "12";

// The text the closers window writes into its text area for that box; the timer's answer goes
// in as typed, so generator::JudgeSeconds must have accepted it.
std::string CloserSnippet(CloserKind kind, std::string_view seconds);

}  // namespace brisklet::cli
