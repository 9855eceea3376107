#pragma once
#include <windows.h>

#include <string>

// Which system icon a message box's icon static shows: exclamation,
// information, question, error; "none" without an icon, "unknown" otherwise.
std::wstring RecogniseIcon(HWND iconStatic);
