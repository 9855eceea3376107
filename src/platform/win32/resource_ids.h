#pragma once
// The resources of linkprep.exe, named for the resource script and the code
// alike: macros, since the resource compiler reads this file too.

// The program's icon: the first in the file, so the one Explorer and the
// taskbar show, and the one the dialog shows in its title bar.
#define IDI_LINKPREP 1
