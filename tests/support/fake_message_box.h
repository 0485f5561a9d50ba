#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace brisklet::fakes {

// Records the text of every message box, in order; never blocks.
class FakeMessageBox : public platform::MessageBox {
 public:
  void Show(const std::string& text) override;

  std::vector<std::string> texts;
};

}  // namespace brisklet::fakes
