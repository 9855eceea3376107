#include "platform/win32/win32_os_version.h"

#include "platform/win32/win32.h"

namespace win32 {

// The manifest declares the systems we know, so the answer is not capped at
// the version of an older compatibility mode.
platform::OsVersionInfo Win32OsVersion::Get() noexcept {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExW(&info)) return {};
  return {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, info.dwPlatformId,
          ToUtf8(info.szCSDVersion)};
}

}  // namespace win32
