#include "wine_host.h"

#include "platform/win32/win32.h"

namespace win32_tests {

namespace {

using UnixFileName = char*(CDECL*)(const wchar_t*);

UnixFileName UnixFileNameEntry() {
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (!kernel) return nullptr;
  return reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")));
}

}  // namespace

bool UnderWine() { return UnixFileNameEntry() != nullptr; }

std::optional<std::string> UnixPath(const std::string& path) {
  const UnixFileName entry = UnixFileNameEntry();
  if (!entry) return std::nullopt;
  char* unixPath = entry(win32::ToUtf16(path).c_str());
  if (!unixPath) return std::nullopt;
  std::string result = unixPath;
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

// Wine runs a Unix program started by its path; the shell's handle tells
// nothing about its end, so callers look for what it leaves behind.
bool StartUnixShell(const std::string& command) {
  std::wstring line = L"/bin/sh -c \"" + win32::ToUtf16(command) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace win32_tests
