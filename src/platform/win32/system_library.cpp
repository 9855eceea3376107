/*
 * Loads a library from the system folder by its full path; null when that folder's path fails or
 * fills MAX_PATH.
 */
#include "platform/win32/system_library.h"

#include <string>

namespace win32 {

HMODULE LoadSystemLibrary(const wchar_t* name) {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  path.resize(length);
  return LoadLibraryW((path + L"\\" + name).c_str());
}

}  // namespace win32
