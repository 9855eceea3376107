#pragma once
#include "platform/win32/win32.h"

namespace win32 {

// Loads a library of the system's by its full path in the system folder, so
// that no copy planted beside the program or in the current directory can
// stand in for it; null when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* name);

// The function of that name in a loaded library, as the given type; null when absent.
template <typename Function>
Function SystemFunction(HMODULE library, const char* name) {
  const FARPROC entry = library ? GetProcAddress(library, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(entry));
}

}  // namespace win32
