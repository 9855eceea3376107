#pragma once
#include <windows.h>

#include <string>

// What the steps of a script do to a window, as a user would do it; each
// gives false, and says why in problem, when the user could not do it.

// Presses the shown, enabled push button named as a click step names it.
bool ClickButton(HWND window, const std::wstring& name, std::wstring& problem);
// Ticks or clears the shown, enabled check box whose caption begins with start.
bool SetTick(HWND window, const std::wstring& start, bool ticked, std::wstring& problem);
// Ticks (or clears) every shown, enabled check box of window.
void TickAll(HWND window, bool ticked);
// Presses and releases the key on the control that has the focus in window.
void PressKey(HWND window, unsigned keyCode);
