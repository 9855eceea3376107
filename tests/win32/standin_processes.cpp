#include "standin_processes.h"

#include "platform/win32/win32.h"

#include <tlhelp32.h>
#include "test_support.h"

namespace win32_tests {
namespace {

// Ten seconds, used both as RunToEnd's limit and as the wait after TerminateProcess in the
// destructor.
constexpr DWORD kLongestCommand = 10000;
constexpr DWORD kPollMilliseconds = 10;

// Built piece by piece: GCC 12 gives a false -Wrestrict for "\"" + text.
std::string CommandLine(const char* buildPath, const std::string& arguments) {
  std::string command = "\"";
  command += HostPath(buildPath);
  command += "\" ";
  command += arguments;
  return command;
}

}  // namespace

std::string OfficeStubCommand(const std::string& arguments) {
  return CommandLine(LINKPREP_OFFICE_STUB, arguments);
}

std::string ReaderWindowCommand(const std::string& arguments) {
  return CommandLine(LINKPREP_READER_WINDOW, arguments);
}

ChildProcess::ChildProcess(const std::string& commandLine) {
  // CreateProcessW may write into its command-line buffer, so it gets a mutable copy rather than a
  // constant string.
  std::wstring command = win32::ToUtf16(commandLine);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &started)) {
    // Only the process handle is kept; the thread handle would otherwise stay open for the test's
    // whole run.
    CloseHandle(started.hThread);
    process_ = started.hProcess;
  }
}

ChildProcess::~ChildProcess() {
  if (!process_) return;
  // A zero timeout only asks whether the process has ended; a process that already exited is left
  // alone and only its handle is closed.
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kLongestCommand);
  }
  CloseHandle(process_);
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD milliseconds) {
  DWORD exitCode = 0;
  if (!process_ || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process_, &exitCode)) {
    return std::nullopt;
  }
  return exitCode;
}

std::optional<DWORD> RunToEnd(const std::string& commandLine) {
  return ChildProcess(commandLine).WaitForExit(kLongestCommand);
}

bool ProgramRunning(const std::wstring& fileName) {
  const win32::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot || snapshot.Get() == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more;
       more = Process32NextW(snapshot.Get(), &entry)) {
    if (_wcsicmp(entry.szExeFile, fileName.c_str()) == 0) return true;
  }
  return false;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  while (!condition()) {
    // The condition is asked once more at the deadline, so a change during the last sleep still
    // counts as success.
    if (GetTickCount64() >= deadline) return condition();
    Sleep(kPollMilliseconds);
  }
  return true;
}

}  // namespace win32_tests
