#pragma once

namespace win32 {

// COM for the program's one thread, entered when it is first asked for (the
// running check, automation, the scripting component) rather than at the
// start: a run that needs none does without it, and an apartment-threaded
// start is dear, since it makes a window and with it starts the display.
// Calls that follow a failed entry fail with COM's own error, as they would
// have without it.
void EnterComApartment() noexcept;
// At the end of the run: leaves the apartment if it was entered.
void LeaveComApartment() noexcept;

}  // namespace win32
