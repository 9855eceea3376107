/*
 * Writes and removes the HKEY_LOCAL_MACHINE class keys through which COM finds this program: each
 * version gets a CLSID key with its LocalServer32 command line and ProgID names, and one version
 * also gets the unversioned ProgID with CurVer. Unregister reads the unversioned CLSID back so
 * that it removes that name only together with the class it leads to.
 */
#include "registration.h"

#include <windows.h>
#include <objbase.h>

#include <string>

#include "settings.h"

namespace officestub {
namespace {

// Measured under Wine 8: HKEY_CLASSES_ROOT there shows only the machine's
// classes to COM, so a class registered for the user alone is not found.
const HKEY kRoot = HKEY_LOCAL_MACHINE;
constexpr wchar_t kClasses[] = L"Software\\Classes\\";

std::wstring ClassIdText(const CLSID& classId) {
  wchar_t text[40] = {};
  // The braced text of a GUID takes 38 characters plus the terminator, which fits within the 40
  // given.
  StringFromGUID2(classId, text, 40);
  return text;
}

// Sets a text value (the key's default when name is null), making the key.
bool SetText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY opened = nullptr;
  if (RegCreateKeyExW(kRoot, (kClasses + key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &opened, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // The size includes the terminating null: "abc" is written as 8 bytes.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const bool set =
      RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     bytes) == ERROR_SUCCESS;
  RegCloseKey(opened);
  return set;
}

std::wstring GetText(const std::wstring& key) {
  wchar_t value[MAX_PATH] = {};
  // RegGetValueW takes the size in bytes; any failed read, including a value too long for the
  // buffer, gives an empty text.
  DWORD size = sizeof value;
  if (RegGetValueW(kRoot, (kClasses + key).c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS) {
    return L"";
  }
  return value;
}

void DeleteKey(const std::wstring& key) { RegDeleteTreeW(kRoot, (kClasses + key).c_str()); }

bool RegisterVersion(const OfficeApp& app) {
  const std::wstring classKey = L"CLSID\\" + ClassIdText(app.ClassId());
  const std::wstring description = L"LinkPrep stand-in for " + app.VersionedProgId();
  // The command line COM runs for this class, naming the application and version that main passes
  // to ServeAutomation.
  const std::wstring server = L"\"" + ProgramPath() + L"\" /automation " + app.Traits().name +
                              L" " + std::to_wstring(app.version);
  // Stops at the first key that cannot be written, leaving any keys already written in place.
  return SetText(classKey, nullptr, description) &&
         SetText(classKey + L"\\LocalServer32", nullptr, server) &&
         SetText(classKey + L"\\ProgID", nullptr, app.VersionedProgId()) &&
         SetText(classKey + L"\\VersionIndependentProgID", nullptr, app.ProgId()) &&
         SetText(app.VersionedProgId(), nullptr, description) &&
         SetText(app.VersionedProgId() + L"\\CLSID", nullptr, ClassIdText(app.ClassId()));
}

bool RegisterUnversioned(const OfficeApp& app) {
  return SetText(app.ProgId(), nullptr, L"LinkPrep stand-in for " + app.ProgId()) &&
         SetText(app.ProgId() + L"\\CLSID", nullptr, ClassIdText(app.ClassId())) &&
         SetText(app.ProgId() + L"\\CurVer", nullptr, app.VersionedProgId());
}

}  // namespace

bool Register(AppKind kind, const std::vector<int>& versions) {
  for (const int version : versions) {
    if (!RegisterVersion({kind, version})) return false;
  }
  // For versions 11 and 12, Word.Application gets 12's class id and CurVer Word.Application.12; an
  // empty list writes nothing and succeeds.
  return versions.empty() || RegisterUnversioned({kind, versions.back()});
}

void Unregister(AppKind kind, const std::vector<int>& versions) {
  // The unversioned ProgID does not depend on the version, so 0 serves here.
  const std::wstring unversionedClass = GetText(OfficeApp{kind, 0}.ProgId() + L"\\CLSID");
  for (const int version : versions) {
    const OfficeApp app{kind, version};
    const std::wstring classId = ClassIdText(app.ClassId());
    // The unversioned name goes only when it leads to this version's class, so removing version 11
    // leaves a name that leads to 12.
    if (_wcsicmp(unversionedClass.c_str(), classId.c_str()) == 0) DeleteKey(app.ProgId());
    DeleteKey(app.VersionedProgId());
    DeleteKey(L"CLSID\\" + classId);
  }
}

}  // namespace officestub
