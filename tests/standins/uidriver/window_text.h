#pragma once
#include <windows.h>

#include <string>

// A window's text, asked of the window itself, as GetWindowText does not for
// another process's controls; "" when the window does not answer in time.
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
