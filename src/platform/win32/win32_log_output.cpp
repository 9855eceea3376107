#include "platform/win32/win32_log_output.h"

#include "platform/win32/win32.h"

namespace win32 {
namespace {

// A console gets UTF-16, so that every character shows whatever its code
// page; a file or a pipe gets the UTF-8 bytes.
bool WriteAll(HANDLE output, const std::string& text) {
  DWORD written = 0;
  DWORD mode = 0;
  if (GetConsoleMode(output, &mode)) {
    const std::wstring wide = ToUtf16(text);
    const auto length = static_cast<DWORD>(wide.size());
    return WriteConsoleW(output, wide.data(), length, &written, nullptr) && written == length;
  }
  const auto length = static_cast<DWORD>(text.size());
  return WriteFile(output, text.data(), length, &written, nullptr) && written == length;
}

// A standard output the starter gave this program: a file, a pipe or a console.
bool IsGiven(HANDLE output) {
  return output != nullptr && output != INVALID_HANDLE_VALUE &&
         GetFileType(output) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// Every line opens the file afresh and appends at its end: what was written
// stays written whatever comes after, and two copies never overwrite each
// other. Windows will not open a read-only file for writing; Wine, run by a
// user whom the file system lets write anyway, does: refusing here keeps the
// two the same.
bool Win32LogOutput::AppendToFile(const std::string& path, const std::string& text) noexcept {
  const std::wstring target = ToUtf16(path);
  const DWORD existing = GetFileAttributesW(target.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_READONLY)) return false;
  const UniqueFile file(CreateFileW(target.c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.Get(), text);
}

bool Win32LogOutput::WriteToConsole(const std::string& text) noexcept {
  const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
  if (IsGiven(given)) return WriteAll(given, text);
  if (!HasParentConsole()) return false;
  const UniqueFile console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       0, nullptr));
  return console && WriteAll(console.Get(), text);
}

// A program without a console of its own (this one has a window) may use
// its starter's; access denied means that it has one already.
bool Win32LogOutput::HasParentConsole() noexcept {
  if (console_ == Console::NotAsked) {
    const bool attached =
        AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
    console_ = attached ? Console::Attached : Console::None;
  }
  return console_ == Console::Attached;
}

platform::LocalTime Win32LogOutput::Now() noexcept {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::optional<std::string> Win32LogOutput::TempFolder() noexcept {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, path);
  if (length == 0 || length > MAX_PATH) return std::nullopt;
  std::wstring_view folder(path, length);
  if (folder.size() > 3 && folder.ends_with(L'\\')) folder.remove_suffix(1);
  return ToUtf8(folder);
}

}  // namespace win32
