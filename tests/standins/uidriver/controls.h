#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A window's controls as a user finds them: by what they say.

// The window's own children, in the order the dialog manager's Tab walks them.
std::vector<HWND> ChildControls(HWND window);

bool IsCheckBox(HWND control);
bool IsPushButton(HWND control);
// Whether the control itself is shown or enabled, whatever its parent is.
bool IsShown(HWND control);
bool IsEnabled(HWND control);
// Asked of the check box itself; a box that does not answer reads unticked.
bool IsTicked(HWND checkBox);

// The caption as it reads on screen: "&Help" reads "Help", "&&" reads "&".
std::wstring ReadCaption(const std::wstring& caption);

// The shown push button whose caption reads caption; null when there is none.
HWND PushButtonReading(HWND window, const std::wstring& caption);
// The shown check box whose caption begins with start; null when there is none.
HWND CheckBoxBeginning(HWND window, const std::wstring& start);
