/*
 * Names a message box's icon by comparing pixels. The icon static's area is copied from the screen
 * into an off-screen 32-bit canvas. Each of the four system icons is then drawn by this process at
 * the same size, on the background colour taken from that copy. The icon whose pixels differ
 * least, below a threshold, wins. Canvas owns the memory DC and the DIB section that both the copy
 * and the drawings go through.
 */
#include "icon_match.h"

#include <cstdlib>
#include <vector>

namespace {

// Icon handles are not shared between processes under Wine, so the icon is
// recognised by its pixels: what the screen shows is compared with each
// system icon drawn by this process on the same background.
using Pixels = std::vector<DWORD>;

// The canvas is a 32-bit DIB selected into a memory DC, and bits points straight at its pixels.
struct Canvas {
  explicit Canvas(int width, int height) : width(width), height(height) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from top to bottom, so the first pixel is the top-left
    // corner.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap =
        CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    // The previous object is kept so that the destructor can select it back before deleting the
    // bitmap.
    previous = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pixels Read() {
    // GDI may batch drawing. Flushing makes sure BitBlt and DrawIconEx have reached the bits
    // before they are copied.
    GdiFlush();
    return Pixels(bits, bits + static_cast<size_t>(width) * height);
  }

  int width, height;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  DWORD* bits = nullptr;
};

Pixels Rendered(HICON icon, int width, int height, DWORD background) {
  Canvas canvas(width, height);
  // The canvas is filled first, so the icon's transparent pixels show the same colour as the
  // screen around the real icon.
  std::fill(canvas.bits, canvas.bits + static_cast<size_t>(width) * height, background);
  DrawIconEx(canvas.dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  return canvas.Read();
}

// This is the sum of the absolute differences of the three low bytes of each pixel; the top byte
// is skipped. For example, 0x00FF0000 and 0x00FE0102 differ by 1 + 1 + 2 = 4.
long Difference(const Pixels& a, const Pixels& b) {
  long total = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      total += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                        static_cast<int>((b[i] >> shift) & 0xFF));
    }
  }
  return total;
}

}  // namespace

std::wstring RecogniseIcon(HWND iconStatic) {
  struct Candidate {
    LPCWSTR resource;
    const wchar_t* name;
  };
  static const Candidate kIcons[] = {{IDI_EXCLAMATION, L"exclamation"},
                                     {IDI_ASTERISK, L"information"},
                                     {IDI_QUESTION, L"question"},
                                     {IDI_HAND, L"error"}};
  // A static with no icon handle set shows no icon at all.
  if (!SendMessageW(iconStatic, STM_GETICON, 0, 0)) return L"none";

  RECT rect{};
  GetClientRect(iconStatic, &rect);
  POINT origin{0, 0};
  ClientToScreen(iconStatic, &origin);
  // The client rectangle's left and top are 0, so its right and bottom are the width and height.
  Canvas shown(rect.right, rect.bottom);
  HDC screen = GetDC(nullptr);
  BitBlt(shown.dc, 0, 0, shown.width, shown.height, screen, origin.x, origin.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
  const Pixels onScreen = shown.Read();
  // A zero-sized static gives no pixels, so there is nothing to compare.
  if (onScreen.empty()) return L"unknown";

  // The icons' corners are transparent: there the screen shows the background.
  const DWORD background = onScreen.front();
  const wchar_t* best = L"unknown";
  // Anti-aliased edges may differ a little; a different icon differs a lot.
  long bestDifference = static_cast<long>(onScreen.size()) * 8;
  for (const Candidate& candidate : kIcons) {
    const long difference = Difference(onScreen, Rendered(LoadIconW(nullptr, candidate.resource),
                                                          shown.width, shown.height, background));
    // The test is strictly less, so on a tie the earlier candidate in the list is kept.
    if (difference < bestDifference) {
      bestDifference = difference;
      best = candidate.name;
    }
  }
  return best;
}
