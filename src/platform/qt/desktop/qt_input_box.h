#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

// A modal QInputDialog with the prompt, title and default answer; an empty title shows
// "brisklet". Cancel gives the empty text.
class QtInputBox : public InputBox {
 public:
  std::string Ask(const std::string& prompt, const std::string& title,
                  const std::string& defaultAnswer) override;
};

}  // namespace brisklet::platform::qt
