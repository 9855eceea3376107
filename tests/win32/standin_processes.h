#pragma once
// Starting the stand-ins (the Office automation server, the Reader window)
// from a test, and waiting for what they do.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace win32_tests {

// Command lines that run the stand-ins with the arguments.
std::string OfficeStubCommand(const std::string& arguments);
std::string ReaderWindowCommand(const std::string& arguments);

// A process started by the test; ended by its handle if it is still running
// when the object goes, so that a failed test leaves nothing behind.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& commandLine);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  bool Started() const { return process_ != nullptr; }
  // Its exit code once it has ended; nullopt when it is still running after the time.
  std::optional<DWORD> WaitForExit(DWORD milliseconds);

 private:
  HANDLE process_ = nullptr;
};

// Runs a command to its end; its exit code, nullopt when it does not start
// or does not end within 10 seconds.
std::optional<DWORD> RunToEnd(const std::string& commandLine);

// Whether a process of this program file name ("officestub.exe") runs.
bool ProgramRunning(const std::wstring& fileName);

// Asks until the answer is yes or the time is up; the last answer.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds);

}  // namespace win32_tests
