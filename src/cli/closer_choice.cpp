/*
 * Ties each closer kind to its command-line name and to the generator's snippet for it. One table
 * serves both the list of names and the lookup, so the two cannot drift apart.
 */
#include "cli/closer_choice.h"

#include <array>
#include <stdexcept>

#include "generator/closer_texts.h"

namespace brisklet::cli {

namespace gen = brisklet::generator;

namespace {

constexpr std::array<CloserName, 5> kCloserNames{{
    {CloserKind::Link, "link"},
    {CloserKind::Image, "image"},
    {CloserKind::Button, "button"},
    {CloserKind::Page, "page"},
    {CloserKind::Timer, "timer"},
}};

}  // namespace

std::span<const CloserName> CloserNames() { return kCloserNames; }

// The match is exact and case-sensitive: "timer" gives Timer, while "Timer" gives nullopt.
std::optional<CloserKind> CloserKindNamed(std::string_view name) {
  for (const CloserName& entry : kCloserNames) {
    if (entry.Name == name) return entry.Kind;
  }
  return std::nullopt;
}

std::string CloserSnippet(CloserKind kind, std::string_view seconds) {
  switch (kind) {
    case CloserKind::Link:
      return gen::LinkSnippet();
    case CloserKind::Image:
      return gen::ImageSnippet();
    case CloserKind::Button:
      return gen::ButtonSnippet();
    case CloserKind::Page:
      return gen::AnywhereSnippet();
    case CloserKind::Timer:
      return gen::TimerScript(seconds);
  }
  // Reached only with a value outside the enumerators, since each case above returns.
  throw std::invalid_argument("CloserSnippet: not a CloserKind value");
}

}  // namespace brisklet::cli
