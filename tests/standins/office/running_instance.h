#pragma once
#include <windows.h>

#include "office_app.h"

namespace officestub {

// Plays an instance the user has open: registered as the running object of
// its versioned class until its stop event is signalled, its window is
// closed, Quit is called or the seconds have passed. The exit code: 0, or 2
// when it could not be registered.
int RunInstance(const OfficeApp& app, DWORD seconds);
// Tells the running instance to stop; whether one was there.
bool StopInstance(const OfficeApp& app);
// Waits until an instance runs as the program finds it, by its class in the
// running-object table; whether one did within the seconds.
bool WaitForInstance(const OfficeApp& app, DWORD seconds);

}  // namespace officestub
