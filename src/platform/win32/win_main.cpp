// linkprep.exe: binds the real services and hands over to the program.
#include "platform/win32/win32.h"

#include <commctrl.h>

#include "platform/win32/win32_platform.h"
#include "startup/main.h"

namespace {

// Before anything can load a library: only the system folder is searched, so
// no DLL planted beside the program or in the current directory is picked up.
// Older systems without this call keep their own search order.
void RestrictDllSearch() {
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const FARPROC entry = kernel ? GetProcAddress(kernel, "SetDefaultDllDirectories") : nullptr;
  if (entry == nullptr) return;
  reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void (*)()>(entry))(
      LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  RestrictDllSearch();
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  {
    win32::Win32Platform real;
    platform::Install(&real.services);
    Main();
    real.formHost.RunUntilClosed();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
