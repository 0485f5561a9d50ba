/*
 * The failure check precedes the push, so after a failed SetText text() still returns the last
 * text that was stored.
 */
#include "support/fake_clipboard.h"

#include "platform/platform_error.h"

namespace brisklet::fakes {

void FakeClipboard::SetText(const std::string& text) {
  if (failing) {
    throw platform::PlatformError(platform::kErrClipboard, "Can't open Clipboard");
  }
  texts.push_back(text);
}

std::string FakeClipboard::text() const { return texts.empty() ? std::string() : texts.back(); }

}  // namespace brisklet::fakes
