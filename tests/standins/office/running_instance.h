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
// Waits until an instance tells that it is registered, then asks the
// running-object table for its class as the program does; whether it runs.
bool WaitForInstance(const OfficeApp& app, DWORD seconds);

}  // namespace officestub
