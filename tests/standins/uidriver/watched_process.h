#pragma once
#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include "console.h"

// The process whose windows the driver reports: one it starts itself, one
// given by id, or every process with a given executable name.
class WatchedProcess {
 public:
  // Starts the command line in the folder given, or in the driver's own
  // current directory, with the console the mode gives it.
  static std::optional<WatchedProcess> Start(const std::wstring& commandLine,
                                             const std::wstring& folder,
                                             ConsoleMode console = ConsoleMode::Inherited);
  static std::optional<WatchedProcess> ById(DWORD processId);
  static WatchedProcess ByExeName(const std::wstring& exeName);
  // Nothing in particular: every process's message boxes are reported.
  static WatchedProcess Anyone() { return WatchedProcess(); }

  WatchedProcess(WatchedProcess&& other) noexcept;
  WatchedProcess& operator=(WatchedProcess&&) = delete;
  WatchedProcess(const WatchedProcess&) = delete;
  WatchedProcess& operator=(const WatchedProcess&) = delete;
  ~WatchedProcess();

  // Refreshes what is known about the process; call once per poll.
  void Poll();
  // Waits at most the milliseconds for a process of one handle to end; Ended() then tells.
  void WaitForEnd(DWORD milliseconds);
  bool Owns(DWORD processId) const;
  bool Ended() const { return ended_; }
  // The process's id; 0 when the driver watches processes by name or everyone's.
  DWORD Id() const { return processId_; }
  // The exit code, when the process is one handle and has ended.
  std::optional<DWORD> ExitCode() const;
  // Ends a process that the driver started itself and that outlived the timeout.
  void TerminateIfStarted();

 private:
  WatchedProcess() = default;

  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  bool started_ = false;
  std::wstring exeName_;
  std::set<DWORD> namedProcesses_;  // every process of exeName_ seen so far
  bool ended_ = false;
};
