#pragma once
#include <windows.h>

#include <string>

// Writes what the screen shows inside the window's rectangle as a 24-bit BMP.
bool SaveWindowBitmap(HWND window, const std::wstring& path);
