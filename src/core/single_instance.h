#pragma once
#include <string>

#include "platform/handles.h"

// Keeps the program to one running copy: a named mutex says that a copy runs,
// a property of the same name marks that copy's window so it can be found.

// True when this is the only copy (it now holds the mutex); False when
// another copy runs, which has been brought to the front if its window is
// marked. The window of this copy is marked when it is made.
[[nodiscard]] bool CheckSingleInstance(const std::string& name);
// Marks this copy's window, once it has found itself to be the only copy.
void MarkInstanceWindow(platform::WindowHandle window);
// Per-window step of the search for the other copy: False stops the search.
[[nodiscard]] bool FindPrevInstanceWindow(platform::WindowHandle window, long value);
// Brings window to the foreground even from a background process.
[[nodiscard]] bool ForceForegroundWindow(platform::WindowHandle window);
// Lets go of the mutex when the dialog is unloaded.
void ReleaseSingleInstance();
