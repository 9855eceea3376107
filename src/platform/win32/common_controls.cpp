#include "platform/win32/common_controls.h"

#include "platform/win32/system_library.h"
#include "platform/win32/win32.h"

#include <commctrl.h>

namespace win32 {
namespace {

bool g_loaded = false;

}  // namespace

// Loaded by name, not by its path in the system folder: the manifest binds
// the name to the system's side-by-side copy of version 6, and every other
// place is kept out of the search from the start of the process.
void LoadCommonControls() noexcept {
  if (g_loaded) return;
  g_loaded = true;
  using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  const auto initialise =
      SystemFunction<InitFunction>(LoadLibraryW(L"comctl32.dll"), "InitCommonControlsEx");
  if (initialise == nullptr) return;  // the system's own controls still work
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  initialise(&controls);
}

}  // namespace win32
