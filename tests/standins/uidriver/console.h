#pragma once
#include <windows.h>

#include <string>

// Which console the program under test finds when it starts.
enum class ConsoleMode {
  Inherited,  // whatever the driver was given
  Own,        // a new console of the driver's, as a command prompt the program is typed in
  None,       // none at all and no standard handles, as Explorer starts a program
};

// Makes the driver's console what the mode needs before the program starts;
// false when it cannot.
bool PrepareConsole(ConsoleMode mode);
// The creation flags and start-up information of a program started in the mode.
DWORD CreationFlags(ConsoleMode mode);
void PrepareStartup(ConsoleMode mode, STARTUPINFOW& startup);
// What the driver's own console shows: its rows up to the cursor, each
// without its trailing blanks, joined by "\r\n".
std::wstring ConsoleText();
