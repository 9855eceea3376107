#pragma once
// The screen's resolution, and forms designed in twips (1/1440 inch) laid out
// in its pixels.

namespace win32 {

struct ScreenDpi {
  int x = 96;
  int y = 96;
};

// The resolution of the primary screen; 96 by 96 when there is no screen to ask.
ScreenDpi ReadScreenDpi();

// Twips to pixels at dpi dots per inch, rounded to the nearest pixel.
int TwipsToPixels(int twips, int dpi);
// Pixels to twips at dpi dots per inch, rounded to the nearest twip.
int PixelsToTwips(int pixels, int dpi);

}  // namespace win32
