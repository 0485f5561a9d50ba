#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

// A modal QMessageBox with OK only, titled "brisklet", over the active window.
class QtMessageBox : public MessageBox {
 public:
  void Show(const std::string& text) override;
};

}  // namespace brisklet::platform::qt
