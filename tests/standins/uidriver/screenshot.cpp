/*
 * Captures the screen pixels under a window's rectangle and writes them to a 24-bit BMP file.
 * SaveWindowBitmap copies that area of the screen into a DIB section through a memory DC, then
 * hands the section's raw bytes to WriteBmp, which puts the file and info headers in front of
 * them. The row layout that RowBytes computes has to match the layout GDI uses for the section, so
 * the bytes can be written unchanged.
 */
#include "screenshot.h"

#include <vector>

namespace {

// BMP rows run bottom-up and are padded to four bytes.
constexpr int RowBytes(int width) { return (width * 3 + 3) & ~3; }

// Example: a width of 101 gives RowBytes (303 + 3) & ~3 = 304 bytes per row. The positive height
// makes the image bottom-up, which matches the section's own layout. bfOffBits is 14 + 40 = 54
// bytes.
bool WriteBmp(const std::wstring& path, int width, int height, const std::vector<BYTE>& pixels) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(pixels.size());
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;

  // CREATE_ALWAYS replaces any existing file. A share mode of 0 keeps other handles off the file
  // while it is written.
  HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // The && stops at the first write that fails, and the handle is closed either way.
  const bool ok = WriteFile(out, &file, sizeof file, &written, nullptr) &&
                  WriteFile(out, &info, sizeof info, &written, nullptr) &&
                  WriteFile(out, pixels.data(), info.biSizeImage, &written, nullptr);
  CloseHandle(out);
  return ok;
}

}  // namespace

bool SaveWindowBitmap(HWND window, const std::wstring& path) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // bits points into memory owned by the bitmap. It must be copied before DeleteObject frees it.
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = bitmap != nullptr;
  if (ok) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The screen DC spans the whole screen, so the window's screen coordinates are used as the
    // source origin.
    ok = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // Makes GDI finish the blit before the bits are read through the pointer.
    GdiFlush();
    if (ok) {
      const auto* start = static_cast<const BYTE*>(bits);
      ok =
          WriteBmp(path, width, height, std::vector<BYTE>(start, start + RowBytes(width) * height));
    }
    // The previous object is selected back first, because a bitmap still selected into a DC should
    // not be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}
