/*
 * Looks up closer kinds by name, judges a timer answer and fetches the closers window's snippet
 * for a kind. For the timer, JudgeSeconds has to come before CloserSnippet, which passes the
 * answer on to the script without judging it again.
 */
#include "cli/closer_choice.h"

#include <array>
#include <stdexcept>

#include "platform/conversions.h"
#include "windows/closers/closer_texts.h"

namespace brisklet::cli {

namespace closers = windows::closers;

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

std::optional<CloserKind> CloserKindNamed(std::string_view name) {
  for (const CloserName& entry : kCloserNames) {
    if (entry.Name == name) return entry.Kind;
  }
  return std::nullopt;
}

SecondsVerdict JudgeSeconds(std::string_view answer) {
  // LeadingNumber is reached only with a text that is not empty and that IsNumeric accepts.
  if (answer.empty() || !platform::IsNumeric(answer)) return SecondsVerdict::NotANumber;
  const double seconds = platform::LeadingNumber(answer);
  // An answer equal to the limit goes on to the next test; only a greater one is too long. An
  // answer of 0 passes neither comparison and ends as NotPositive.
  if (seconds > closers::kLongestStaySeconds) return SecondsVerdict::TooLong;
  if (seconds > 0) return SecondsVerdict::Accepted;
  return SecondsVerdict::NotPositive;
}

std::string_view NotPositiveMessage() { return closers::NotPositiveMessage(); }

std::string_view TooLongMessage() { return closers::TooLongMessage(); }

std::string CloserSnippet(CloserKind kind, std::string_view seconds) {
  switch (kind) {
    case CloserKind::Link:
      return closers::LinkSnippet();
    case CloserKind::Image:
      return closers::ImageSnippet();
    case CloserKind::Button:
      return closers::ButtonSnippet();
    case CloserKind::Page:
      return closers::AnywhereSnippet();
    case CloserKind::Timer:
      return closers::TimerScript(seconds);
  }
  // Reached only by a value cast from outside the enum, since each named kind returns above.
  throw std::invalid_argument("CloserSnippet: not a CloserKind value");
}

}  // namespace brisklet::cli
