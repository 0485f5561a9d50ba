#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace brisklet::fakes {

// Records every text put on the clipboard. While failing is set, SetText throws
// PlatformError(kErrClipboard) and records nothing.
class FakeClipboard : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override;

  // The text last put, "" when none was.
  std::string text() const;

  std::vector<std::string> texts;
  bool failing = false;
};

}  // namespace brisklet::fakes
