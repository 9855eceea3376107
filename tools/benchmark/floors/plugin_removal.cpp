// What a silent removal of Reader's plug-in cannot do without, and nothing
// more: Reader's folder from Adobe's key, the product's plug-in folder below
// it deleted with the files in it (one level: the product puts only files
// there), and the product's record of installed plug-ins told.
// Exit codes: 0 done, 1 a step failed.
#include <windows.h>

#include <cwchar>

namespace {

constexpr wchar_t kReaderKey[] = L"Software\\Adobe\\Acrobat Reader\\7.0\\InstallPath";
constexpr wchar_t kPluginTail[] = L"\\plug_ins\\VELTA";
constexpr wchar_t kRecordKey[] = L"SOFTWARE\\Meridon\\VELTA\\V13.0\\SYSTEM INFO";
constexpr wchar_t kRecordValue[] = L"INSTALLED PLUGINS";
constexpr DWORD kReaderBit = 2;
// Plain buffers: a string library would make the floor larger than what it must do.
constexpr DWORD kPathRoom = 2 * MAX_PATH;

bool PluginFolder(wchar_t (&folder)[kPathRoom]) {
  DWORD size = MAX_PATH * sizeof(wchar_t);
  if (RegGetValueW(HKEY_LOCAL_MACHINE, kReaderKey, nullptr, RRF_RT_REG_SZ, nullptr, folder,
                   &size) != ERROR_SUCCESS) {
    return false;
  }
  std::wcscat(folder, kPluginTail);
  return true;
}

bool DeleteFolder(const wchar_t* folder) {
  wchar_t path[kPathRoom];
  std::wcscpy(path, folder);
  std::wcscat(path, L"\\*");
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path, &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      std::wcscpy(path, folder);
      std::wcscat(path, L"\\");
      std::wcscat(path, found.cFileName);
      DeleteFileW(path);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  return RemoveDirectoryW(folder) != FALSE;
}

bool ClearRecordBit() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRecordKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  DWORD bits = 0;
  DWORD size = sizeof bits;
  LONG done =
      RegQueryValueExW(key, kRecordValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&bits), &size);
  if (done == ERROR_SUCCESS) {
    bits &= ~kReaderBit;
    done = RegSetValueExW(key, kRecordValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&bits),
                          sizeof bits);
  }
  RegCloseKey(key);
  return done == ERROR_SUCCESS;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t folder[kPathRoom];
  const bool done = PluginFolder(folder) && DeleteFolder(folder) && ClearRecordBit();
  return done ? 0 : 1;
}
