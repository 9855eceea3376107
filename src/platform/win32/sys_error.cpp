/*
 * Turns a system error code into that code plus the system's own text in UTF-8, and tells codes
 * meaning the thing looked for is not there from real failures.
 */
#include "platform/win32/sys_error.h"

#include "platform/win32/win32.h"

namespace win32 {

platform::SysError SystemError(std::uint32_t code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // When the system has no text for the code, FormatMessageW returns length zero and the message
  // stays empty.
  std::wstring message(text ? text : L"", length);
  LocalFree(text);
  // The system ends its texts with a line break that no caller wants.
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
    message.pop_back();
  }
  return {code, ToUtf8(message)};
}

// GetLastError is read as the argument, before any other call here can overwrite it.
platform::SysError LastError() { return SystemError(GetLastError()); }

bool MeansAbsent(std::uint32_t code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_NO_MORE_FILES:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return true;
    default:
      return false;
  }
}

}  // namespace win32
