#include "platform/win32/win32_shell_folders.h"

#include "platform/win32/win32.h"

#include <shlobj.h>

#include "platform/win32/system_library.h"

namespace win32 {

std::optional<std::string> Win32ShellFolders::AppDataFolder() noexcept {
  wchar_t path[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) {
    return std::nullopt;
  }
  return ToUtf8(path);
}

// userenv.dll is no known DLL: linked statically, a copy beside the program
// would be loaded before it. It is taken from the system folder when needed.
std::optional<std::string> Win32ShellFolders::ProfilesDirectory() noexcept {
  using GetProfilesDirectoryFunction = BOOL(WINAPI*)(LPWSTR, LPDWORD);
  const UniqueModule userenv(LoadSystemLibrary(L"userenv.dll"));
  const auto GetProfilesDirectoryW =
      SystemFunction<GetProfilesDirectoryFunction>(userenv.Get(), "GetProfilesDirectoryW");
  if (GetProfilesDirectoryW == nullptr) return std::nullopt;
  DWORD size = 0;
  GetProfilesDirectoryW(nullptr, &size);
  std::wstring path(size, L'\0');
  if (size == 0 || !GetProfilesDirectoryW(path.data(), &size)) return std::nullopt;
  return ToUtf8(path.c_str());
}

}  // namespace win32
