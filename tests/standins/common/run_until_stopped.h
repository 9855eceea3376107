#pragma once
// What the long-running stand-ins share: each stays until it is told to stop
// (its window closed, its stop event signalled) and never past its time
// limit, so that a failed test leaves no process behind; and each tells by
// a ready event when it is what it stands for, so that a test waits for
// exactly that moment instead of polling for it.
#include <windows.h>

#include <optional>
#include <string>

namespace standins {

inline constexpr DWORD kDefaultLifetimeSeconds = 120;

// The time limit written on a command line, in seconds (1 to 86400); the
// default when there is none, nullopt when it is no such number.
std::optional<DWORD> LifetimeSeconds(const wchar_t* text);

// A top-level window of the class that ends the message loop when it is
// closed, and lasts as long as the process; null when no window can be made
// (Wine without a display).
HWND CreateStopWindow(const wchar_t* className, const wchar_t* title, int showCommand);

// The named event that tells the running stand-in to stop; null on failure.
HANDLE CreateStopEvent(const std::wstring& name);
// Signals the named stop event; whether a stand-in was there to get it.
bool SignalStop(const std::wstring& name);

// The named event a stand-in sets once it is ready and resets as it stops;
// null on failure. Manual reset: it tells every waiter, however late.
HANDLE CreateReadyEvent(const std::wstring& name);
// Waits until the named ready event is set, at most the seconds; whether it
// was. A waiter that comes first makes the event, and the stand-in sets that one.
bool WaitUntilReady(const std::wstring& name, DWORD seconds);

// Pumps messages until WM_QUIT, until stopEvent (which may be null) is
// signalled, or until the time is up.
void PumpUntilStopped(HANDLE stopEvent, DWORD milliseconds);

}  // namespace standins
