#pragma once

#include "platform/dialogs.h"

namespace brisklet::fakes {

// A screen of settable size in pixels and twips per pixel; 1024 x 768 at 15 unless told.
class FakeScreen : public platform::Screen {
 public:
  double Height() const override;
  double Width() const override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;

  int widthPixels = 1024;
  int heightPixels = 768;
  double twipsPerPixelX = 15;
  double twipsPerPixelY = 15;
};

}  // namespace brisklet::fakes
