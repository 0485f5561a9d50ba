/*
 * Works out the size in twips from the pixel fields at each call: 1024 pixels at 15 give a width
 * of 15360.
 */
#include "support/fake_screen.h"

namespace brisklet::fakes {

double FakeScreen::Height() const { return heightPixels * twipsPerPixelY; }

double FakeScreen::Width() const { return widthPixels * twipsPerPixelX; }

double FakeScreen::TwipsPerPixelX() const { return twipsPerPixelX; }

double FakeScreen::TwipsPerPixelY() const { return twipsPerPixelY; }

}  // namespace brisklet::fakes
