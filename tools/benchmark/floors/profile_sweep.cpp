// The bare sweep over every user profile: list the profiles folder and look
// for the Word template in each profile's Startup folder, at the place that
// folder has below the current user's profile. It deletes nothing and exits
// with the number of templates found (at most 250), so that a run can be
// checked; 255 when the folders cannot be asked for.
#include <windows.h>
#include <shlobj.h>
#include <userenv.h>

#include <cwchar>

namespace {

constexpr wchar_t kStartupTail[] = L"\\Microsoft\\Word\\Startup\\VELTA130.dot";
constexpr int kMostCounted = 250;
constexpr int kNoFolders = 255;
// Plain buffers: a string library would make the floor larger than what it must do.
constexpr DWORD kPathRoom = 3 * MAX_PATH;

bool IsProfile(const WIN32_FIND_DATAW& entry) {
  if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  const wchar_t* name = entry.cFileName;
  return lstrcmpW(name, L".") != 0 && lstrcmpW(name, L"..") != 0 &&
         lstrcmpiW(name, L"Default User") != 0 && lstrcmpiW(name, L"All Users") != 0;
}

// A plain file: hidden and system files, and folders, do not count.
bool FileExists(const wchar_t* path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  constexpr DWORD kNotPlain =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (found.dwFileAttributes & kNotPlain) == 0;
}

// The template's place below a profile: what follows the user's own profile
// folder in the application-data folder, then Word's part. Null when the
// application-data folder does not lie below the profiles folder.
const wchar_t* TailBelowProfile(const wchar_t* profiles, const wchar_t* appData,
                                wchar_t (&tail)[kPathRoom]) {
  const std::size_t profilesLength = std::wcslen(profiles);
  if (std::wcslen(appData) <= profilesLength + 1) return nullptr;
  const wchar_t* userEnd = std::wcschr(appData + profilesLength + 1, L'\\');
  if (userEnd == nullptr) return nullptr;
  std::wcscpy(tail, userEnd);
  std::wcscat(tail, kStartupTail);
  return tail;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t profiles[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  wchar_t appData[MAX_PATH] = {};
  wchar_t tail[kPathRoom];
  if (!GetProfilesDirectoryW(profiles, &size) ||
      SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK ||
      TailBelowProfile(profiles, appData, tail) == nullptr) {
    return kNoFolders;
  }
  wchar_t path[kPathRoom];
  std::wcscpy(path, profiles);
  std::wcscat(path, L"\\*");
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(path, &entry);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int found = 0;
  do {
    if (!IsProfile(entry)) continue;
    std::wcscpy(path, profiles);
    std::wcscat(path, L"\\");
    std::wcscat(path, entry.cFileName);
    std::wcscat(path, tail);
    if (FileExists(path)) ++found;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found < kMostCounted ? found : kMostCounted;
}
