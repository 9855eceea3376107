// linkprep.exe: binds the real services and hands over to the program.
#include "platform/win32/win32.h"

#include "platform/win32/com_apartment.h"
#include "platform/win32/system_library.h"
#include "platform/win32/win32_platform.h"
#include "startup/main.h"
#include "startup/unattended_run.h"

namespace {

// Before anything can load a library: only the system folder is searched, so
// no DLL planted beside the program or in the current directory is picked up
// by a library that loads another. A system without the call (one not
// updated since Vista) at least takes the current directory out of the search.
void RestrictDllSearch() {
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  const auto restrict = win32::SystemFunction<SetDefaultDllDirectoriesFunction>(
      GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (restrict == nullptr || !restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}

}  // namespace

// COM and the common controls are taken up when first needed, not here.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RestrictDllSearch();
  int exitCode = 0;
  {
    win32::Win32Platform real;
    platform::Install(&real.services);
    Main();
    real.formHost.RunUntilClosed();
    exitCode = FinishRun();
  }
  win32::LeaveComApartment();
  return exitCode;
}
