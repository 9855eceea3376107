#include "settings.h"

namespace officestub {
namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\LinkPrepStandIns\\Office";

}  // namespace

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit comes back truncated with the length equal to the buffer size, so
    // the buffer doubles (260, 520, ...) until it fits.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring StateFolder() {
  wchar_t folder[MAX_PATH] = {};
  DWORD size = sizeof folder;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"StateFolder", RRF_RT_REG_SZ, nullptr, folder,
                   &size) == ERROR_SUCCESS &&
      folder[0] != L'\0') {
    return folder;
  }
  const std::wstring program = ProgramPath();
  return program.substr(0, program.find_last_of(L'\\'));
}

std::optional<HRESULT> RefusalOf(const OfficeApp& app) {
  DWORD refuse = 0;
  DWORD size = sizeof refuse;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, app.Traits().refuseValue, RRF_RT_REG_DWORD,
                   nullptr, &refuse, &size) != ERROR_SUCCESS ||
      refuse == 0) {
    return std::nullopt;
  }
  const auto code = static_cast<HRESULT>(refuse);
  // A value of 1 does not count as FAILED, so it becomes CO_E_SERVER_EXEC_FAILURE, while any
  // failing code is returned as it is.
  return FAILED(code) ? code : CO_E_SERVER_EXEC_FAILURE;
}

}  // namespace officestub
