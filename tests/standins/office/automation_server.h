#pragma once
#include "office_app.h"

namespace officestub {

// Serves the application's class to COM clients, one client per process, as
// COM starts it (/automation); ends when the client lets go of it. The exit
// code: 0, or 2 when the class could not be offered.
int ServeAutomation(const OfficeApp& app);

}  // namespace officestub
