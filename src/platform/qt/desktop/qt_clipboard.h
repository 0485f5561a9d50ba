#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

// The system clipboard. Under X11 the program serves the text while its event loop runs.
class QtClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
};

}  // namespace brisklet::platform::qt
