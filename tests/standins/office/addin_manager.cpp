/*
 * Keeps Excel's Add-in Manager registry key and an AddInList in step. ValueNames reads the key's
 * value names, RecallUninstalledAddIns reconciles the list with them, and
 * RememberUninstalledAddIns writes them back from the list. NeedsValue chooses which entries the
 * key should carry: those not installed and not directly in the user's add-in folder. Both
 * directions use HKEY_CURRENT_USER and a key named by version; for example, 16 gives
 * "...\Office\16.0\Excel\Add-in Manager".
 */
#include "addin_manager.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

namespace officestub {
namespace {

// Value names may be up to 16383 characters long.
constexpr DWORD kLongestValueName = 16384;

std::wstring AddInManagerKey(int version) {
  return L"Software\\Microsoft\\Office\\" + std::to_wstring(version) + L".0\\Excel\\Add-in Manager";
}

// Only the folder that directly holds the file is compared, in any case, so a file in a subfolder
// of the add-in folder does not count. An empty UserAddInFolder makes this false.
bool InUserAddInFolder(const std::wstring& fullName) {
  const std::wstring folder = UserAddInFolder();
  const size_t slash = fullName.find_last_of(L'\\');
  return !folder.empty() && slash != std::wstring::npos &&
         _wcsicmp(fullName.substr(0, slash).c_str(), folder.c_str()) == 0;
}

bool NeedsValue(const AddInEntry& entry) {
  return !entry.installed && !InUserAddInFolder(entry.fullName);
}

// The names of the key's values; none when there is no key.
std::vector<std::wstring> ValueNames(const std::wstring& keyPath) {
  std::vector<std::wstring> names;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS) {
    return names;
  }
  // One buffer serves every value. length is reset each round because RegEnumValueW overwrites it
  // with the name's length, not counting the terminator.
  std::wstring name(kLongestValueName, L'\0');
  // Enumeration stops at the first failure, which includes ERROR_NO_MORE_ITEMS after the last
  // value.
  for (DWORD index = 0;; ++index) {
    DWORD length = kLongestValueName;
    if (RegEnumValueW(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    names.emplace_back(name.data(), length);
  }
  RegCloseKey(key);
  return names;
}

}  // namespace

std::wstring UserAddInFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
    return L"";
  }
  return std::wstring(folder) + L"\\Microsoft\\AddIns";
}

bool RecallUninstalledAddIns(int version, AddInList& list) {
  const std::vector<std::wstring> remembered = ValueNames(AddInManagerKey(version));
  const auto isRemembered = [&](const std::wstring& fullName) {
    return std::any_of(remembered.begin(), remembered.end(), [&](const std::wstring& name) {
      return _wcsicmp(name.c_str(), fullName.c_str()) == 0;
    });
  };
  // Names are gathered first and removed afterwards, because Remove changes the vector that
  // Entries() returns while the loop walks it.
  std::vector<std::wstring> forgotten;
  for (const AddInEntry& entry : list.Entries()) {
    if (NeedsValue(entry) && !isRemembered(entry.fullName)) forgotten.push_back(entry.fullName);
  }
  bool saved = true;
  // The call comes before && so it is never skipped: every removal and addition is tried, and
  // saved stays false once any save fails.
  for (const std::wstring& fullName : forgotten) saved = list.Remove(fullName) && saved;
  for (const std::wstring& fullName : remembered) {
    // Each remembered name that is not listed in any case is added as not installed.
    if (!list.Find(fullName)) saved = list.Add(fullName, false) && saved;
  }
  return saved;
}

void RememberUninstalledAddIns(int version, const AddInList& list) {
  const auto& entries = list.Entries();
  const bool anyValue = std::any_of(entries.begin(), entries.end(), NeedsValue);
  HKEY key = nullptr;
  // The key is created only when some entry needs a value. Otherwise an existing key is only
  // opened, to delete stale values, and with no key there is nothing to do.
  const LONG opened = anyValue
                          ? RegCreateKeyExW(HKEY_CURRENT_USER, AddInManagerKey(version).c_str(), 0,
                                            nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
                          : RegOpenKeyExW(HKEY_CURRENT_USER, AddInManagerKey(version).c_str(), 0,
                                          KEY_SET_VALUE, &key);
  if (opened != ERROR_SUCCESS) return;
  for (const AddInEntry& entry : entries) {
    if (NeedsValue(entry)) {
      // The data is an empty string whose size is one wchar_t, the terminator; only the value's
      // name carries the path.
      RegSetValueExW(key, entry.fullName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(L""),
                     sizeof(wchar_t));
    } else {
      // Installed entries and those in the add-in folder lose their value. Deleting a value that
      // is absent fails, and the failure is ignored.
      RegDeleteValueW(key, entry.fullName.c_str());
    }
  }
  RegCloseKey(key);
}

}  // namespace officestub
