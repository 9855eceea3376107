#include "platform/win32/win32_log_output.h"

#include <cwctype>
#include <new>

#include "platform/win32/win32.h"

namespace win32 {
namespace {

// How long a console or a pipe may take to accept a text before it is given up.
constexpr DWORD kConsolePatienceMilliseconds = 5000;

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

// A colon after the drive names a stream of a file ("C:\Logs\a.log:more"),
// which no one reading the log would look in.
bool NamesStream(const std::wstring& path) {
  const bool drive = path.size() >= 2 && std::iswalpha(path[0]) && path[1] == L':';
  return path.find(L':', drive ? 2 : 0) != std::wstring::npos;
}

// The last name of a path, as the system knows it (its long name, not an 8.3 alias).
std::wstring LastName(std::wstring_view path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  return std::wstring(separator == std::wstring_view::npos ? path : path.substr(separator + 1));
}

std::wstring LongLastName(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = GetLongPathNameW(path.c_str(), full.data(), static_cast<DWORD>(full.size()));
  if (length > full.size()) {
    full.resize(length);
    length = GetLongPathNameW(path.c_str(), full.data(), length);
  }
  full.resize(length <= full.size() ? length : 0);
  return LastName(full.empty() ? path : full);
}

// The file opened is the file named: a system that opens a link as its
// target (Wine does, for a link to a file) shows the target's name here.
bool IsFileNamed(HANDLE file, const std::wstring& path) {
  std::wstring final(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                           FILE_NAME_NORMALIZED);
  if (length >= final.size()) {
    final.resize(length + 1);
    length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                       FILE_NAME_NORMALIZED);
  }
  if (length == 0 || length >= final.size()) return false;
  final.resize(length);
  return CompareStringOrdinal(LastName(final).c_str(), -1, LongLastName(path).c_str(), -1, TRUE) ==
         CSTR_EQUAL;
}

// A file of its own on a disk, told by the handle: not a device, not a link
// (the handle is the link itself when there is one), not a folder, not
// read-only (which Windows refuses to open for writing, and Wine may not),
// and known by no other name.
bool IsOwnDiskFile(HANDLE file, const std::wstring& path) {
  if (GetFileType(file) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return false;
  constexpr DWORD kRefused =
      FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY;
  return (information.dwFileAttributes & kRefused) == 0 && information.nNumberOfLinks == 1 &&
         IsFileNamed(file, path);
}

// One write to the console, made on a thread of its own so that the run
// never waits on it for ever. Both the thread and the caller hold it; the
// last to let go frees it, with the text and the output handle it owns.
struct ConsoleWrite {
  HANDLE output = INVALID_HANDLE_VALUE;
  bool ownsOutput = false;
  std::string text;
  bool written = false;
  LONG holders = 2;
};

void LetGo(ConsoleWrite* write) {
  if (InterlockedDecrement(&write->holders) != 0) return;
  if (write->ownsOutput) CloseHandle(write->output);
  delete write;
}

DWORD WINAPI WriteOnItsOwn(void* context) {
  auto* write = static_cast<ConsoleWrite*>(context);
  write->written = WriteAll(write->output, write->text);
  LetGo(write);
  return 0;
}

// A write that has not ended in time is cancelled when the system can; when
// it cannot, its thread waits on alone and the process ends without it.
bool WriteWithPatience(HANDLE output, bool ownsOutput, const std::string& text, bool& givenUp) {
  auto* write = new (std::nothrow) ConsoleWrite;
  bool ready = write != nullptr;
  if (ready) {
    write->output = output;
    write->ownsOutput = ownsOutput;
  }
  try {
    if (ready) write->text = text;
  } catch (...) {
    ready = false;
  }
  const UniqueHandle thread(ready ? CreateThread(nullptr, 0, WriteOnItsOwn, write, 0, nullptr)
                                  : nullptr);
  if (!thread) {  // nobody else holds the write yet
    if (ownsOutput) CloseHandle(output);
    delete write;
    return false;
  }
  const bool ended =
      WaitForSingleObject(thread.Get(), kConsolePatienceMilliseconds) == WAIT_OBJECT_0;
  const bool written = ended && write->written;
  if (!ended) {
    givenUp = true;
    CancelSynchronousIo(thread.Get());
  }
  LetGo(write);
  return written;
}

}  // namespace

// The log is opened once, as the very file named: the last name is opened as
// itself even when it is a link, and what the handle shows decides. Every
// line then goes through this handle, appended at the end of the file as it
// is at that moment, so that two copies never overwrite each other and a
// link put in place of the log later changes nothing.
std::optional<platform::KernelHandle> Win32LogOutput::OpenLog(const std::string& path,
                                                              bool create) noexcept {
  const std::wstring target = ToUtf16(path);
  if (NamesStream(target)) return std::nullopt;
  UniqueFile file(CreateFileW(target.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              create ? OPEN_ALWAYS : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file || !IsOwnDiskFile(file.Get(), target)) return std::nullopt;
  return reinterpret_cast<platform::KernelHandle>(file.Release());
}

bool Win32LogOutput::AppendToLog(platform::KernelHandle log, const std::string& text) noexcept {
  return WriteAll(reinterpret_cast<HANDLE>(log), text);
}

void Win32LogOutput::CloseLog(platform::KernelHandle log) noexcept {
  CloseHandle(reinterpret_cast<HANDLE>(log));
}

bool Win32LogOutput::WriteToConsole(const std::string& text) noexcept {
  if (consoleGivenUp_) return false;
  const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
  if (IsGiven(given)) return WriteWithPatience(given, false, text, consoleGivenUp_);
  if (!HasParentConsole()) return false;
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  return WriteWithPatience(console, true, text, consoleGivenUp_);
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
