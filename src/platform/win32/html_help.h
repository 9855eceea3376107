#pragma once
#include "platform/win32/win32.h"

namespace win32 {

inline constexpr UINT kHelpContext = 15;   // HH_HELP_CONTEXT
inline constexpr UINT kHelpCloseAll = 18;  // HH_CLOSE_ALL

// HtmlHelpW from the system's hhctrl.ocx, loaded on first use so that the
// program starts where HTML Help is missing; null when it cannot be had.
using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
HtmlHelpFunction HtmlHelpEntry();
// Whether HTML Help has been loaded by this process.
bool HtmlHelpLoaded();

}  // namespace win32
