// What a silent Word installation cannot do without, and nothing more: COM,
// to ask the running-object table whether Word 2003 runs; the shell, for the
// user's application-data folder below which Word's Startup folder lies; the
// template copied there from beside the program; the record value written.
// With the argument U it is the removal: the template and the value deleted.
// Exit codes: 0 done, 1 a step failed, 2 Word runs and nothing was done.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shlobj.h>

#include <cwchar>

namespace {

constexpr wchar_t kWordClass[] = L"Word.Application.11";
constexpr wchar_t kTemplate[] = L"\\VELTA130.dot";
constexpr wchar_t kStartupTail[] = L"\\Microsoft\\Word\\Startup";
constexpr wchar_t kRecordKey[] = L"SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";
constexpr wchar_t kRecordValue[] = L"MS-Word";
// Room for a folder, Word's part and the file name; plain buffers, because a
// string library would make the floor larger than what it must do.
constexpr DWORD kPathRoom = 2 * MAX_PATH;

enum ExitCode { kDone = 0, kFailed = 1, kWordRuns = 2 };

bool WordRuns() {
  CLSID classId{};
  if (FAILED(CLSIDFromProgID(kWordClass, &classId))) return false;
  IUnknown* running = nullptr;
  if (FAILED(GetActiveObject(classId, nullptr, &running)) || running == nullptr) return false;
  running->Release();
  return true;
}

bool ShippedTemplate(wchar_t (&path)[kPathRoom]) {
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  wchar_t* name = std::wcsrchr(path, L'\\');
  if (name == nullptr) return false;
  *name = L'\0';
  std::wcscat(path, kTemplate);
  return true;
}

// False when the shell does not know the application-data folder.
bool PlacedTemplate(wchar_t (&path)[kPathRoom]) {
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) {
    return false;
  }
  std::wcscat(path, kStartupTail);
  std::wcscat(path, kTemplate);
  return true;
}

bool Install(const wchar_t* target) {
  wchar_t source[kPathRoom];
  if (!ShippedTemplate(source) || !CopyFileW(source, target, FALSE)) return false;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRecordKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  static constexpr wchar_t kNoFolder[] = L"";
  const LONG written = RegSetValueExW(key, kRecordValue, 0, REG_SZ,
                                      reinterpret_cast<const BYTE*>(kNoFolder), sizeof kNoFolder);
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

bool Remove(const wchar_t* target) {
  if (!DeleteFileW(target)) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRecordKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) {
    return false;
  }
  const LONG deleted = RegDeleteValueW(key, kRecordValue);
  RegCloseKey(key);
  return deleted == ERROR_SUCCESS;
}

ExitCode SetUp(bool remove) {
  if (WordRuns()) return kWordRuns;
  wchar_t target[kPathRoom];
  if (!PlacedTemplate(target)) return kFailed;
  return (remove ? Remove(target) : Install(target)) ? kDone : kFailed;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const bool remove = std::wcscmp(commandLine, L"U") == 0;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const ExitCode code = SUCCEEDED(com) ? SetUp(remove) : kFailed;
  if (SUCCEEDED(com)) CoUninitialize();
  return code;
}
