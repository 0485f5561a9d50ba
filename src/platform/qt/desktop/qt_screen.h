#pragma once

#include "platform/dialogs.h"

namespace brisklet::platform::qt {

// The primary screen, in twips at its logical DPI.
class QtScreen : public Screen {
 public:
  double Height() const override;
  double Width() const override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
};

}  // namespace brisklet::platform::qt
