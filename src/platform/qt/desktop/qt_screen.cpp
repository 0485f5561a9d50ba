/*
 * Gives the primary screen's size in twips by multiplying its pixels, asked for on each call, by
 * the scale of the same axis.
 */
#include "platform/qt/desktop/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/base/twips_scale.h"

namespace brisklet::platform::qt {
namespace {

QSize screenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? QSize() : screen->size();
}

}  // namespace

// For example, 1080 pixels at 15 twips each give 16200.
double QtScreen::Height() const { return screenPixels().height() * TwipsPerPixelY(); }

double QtScreen::Width() const { return screenPixels().width() * TwipsPerPixelX(); }

double QtScreen::TwipsPerPixelX() const { return TwipsScale::ofPrimaryScreen().x; }

double QtScreen::TwipsPerPixelY() const { return TwipsScale::ofPrimaryScreen().y; }

}  // namespace brisklet::platform::qt
