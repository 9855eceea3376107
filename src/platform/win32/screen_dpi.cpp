/*
 * Reads the screen's pixels per inch, keeping 96 on any axis the device does not report, and
 * scales between twips and pixels with MulDiv's rounded multiply-divide.
 */
#include "platform/win32/screen_dpi.h"

#include "platform/win32/win32.h"

namespace win32 {
namespace {

constexpr int kTwipsPerInch = 1440;

}  // namespace

ScreenDpi ReadScreenDpi() {
  ScreenDpi dpi;
  if (const HDC screen = GetDC(nullptr)) {
    dpi.x = GetDeviceCaps(screen, LOGPIXELSX) > 0 ? GetDeviceCaps(screen, LOGPIXELSX) : dpi.x;
    dpi.y = GetDeviceCaps(screen, LOGPIXELSY) > 0 ? GetDeviceCaps(screen, LOGPIXELSY) : dpi.y;
    ReleaseDC(nullptr, screen);
  }
  return dpi;
}

// For example, 720 twips at 120 dpi is 720 * 120 / 1440 = 60 pixels.
int TwipsToPixels(int twips, int dpi) { return MulDiv(twips, dpi, kTwipsPerInch); }

int PixelsToTwips(int pixels, int dpi) { return MulDiv(pixels, kTwipsPerInch, dpi); }

}  // namespace win32
