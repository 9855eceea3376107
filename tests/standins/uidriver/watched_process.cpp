/*
 * Tracks the program whose windows are reported, in one of several ways. It can hold a handle to a
 * process it started (Start) or opened by id (ById), or match an executable name against process
 * snapshots (ByExeName). Anyone holds neither a handle nor a name. Poll refreshes ended_, and Owns
 * filters windows by their process id. ExitCode and TerminateIfStarted act only when there is a
 * handle. The object is move-only and closes its handle when destroyed.
 */
#include "watched_process.h"

#include <tlhelp32.h>

#include <vector>

namespace {

// The name is compared case-insensitively against the snapshot's executable name. A failed
// snapshot gives an empty set, which Poll reads as no process running.
std::set<DWORD> RunningProcessesNamed(const std::wstring& exeName) {
  std::set<DWORD> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, exeName.c_str()) == 0) found.insert(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace

std::optional<WatchedProcess> WatchedProcess::Start(const std::wstring& commandLine,
                                                    const std::wstring& folder,
                                                    ConsoleMode console) {
  // CreateProcessW may write into its command-line buffer, so the line is copied into a writable,
  // null-terminated vector.
  std::vector<wchar_t> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PrepareStartup(console, startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, CreationFlags(console),
                      nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    return std::nullopt;
  }
  // Only the process handle is kept, so the thread handle is closed right away.
  CloseHandle(info.hThread);
  WatchedProcess watched;
  watched.process_ = info.hProcess;
  watched.processId_ = info.dwProcessId;
  // Only Start sets started_, so TerminateIfStarted never ends a process opened by ById.
  watched.started_ = true;
  return watched;
}

std::optional<WatchedProcess> WatchedProcess::ById(DWORD processId) {
  // SYNCHRONIZE allows the waits, and limited query rights allow GetExitCodeProcess. The call
  // returns nullopt when the id cannot be opened.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return std::nullopt;
  WatchedProcess watched;
  watched.process_ = process;
  watched.processId_ = processId;
  return watched;
}

WatchedProcess WatchedProcess::ByExeName(const std::wstring& exeName) {
  WatchedProcess watched;
  watched.exeName_ = exeName;
  return watched;
}

WatchedProcess::WatchedProcess(WatchedProcess&& other) noexcept
    : process_(other.process_),
      processId_(other.processId_),
      started_(other.started_),
      exeName_(std::move(other.exeName_)),
      namedProcesses_(std::move(other.namedProcesses_)),
      ended_(other.ended_) {
  // The moved-from object's handle is cleared so that its destructor does not close the handle now
  // owned here.
  other.process_ = nullptr;
}

WatchedProcess::~WatchedProcess() {
  if (process_) CloseHandle(process_);
}

void WatchedProcess::Poll() {
  if (process_) {
    // A zero timeout makes this a check that does not block.
    ended_ = WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
  } else if (!exeName_.empty()) {
    // Ended once the name was seen running and no process of it is left.
    const std::set<DWORD> running = RunningProcessesNamed(exeName_);
    // Ids seen are collected across polls. Example: the first poll sees none, so not ended. Later
    // polls see {412}, then nothing, so ended.
    namedProcesses_.insert(running.begin(), running.end());
    ended_ = !namedProcesses_.empty() && running.empty();
  }
}

void WatchedProcess::WaitForEnd(DWORD milliseconds) {
  if (process_) ended_ = WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

bool WatchedProcess::Owns(DWORD processId) const {
  // Watching with no handle and no name (Anyone) owns every id.
  if (process_) return processId == processId_;
  if (!exeName_.empty()) return namedProcesses_.contains(processId);
  return true;
}

std::optional<DWORD> WatchedProcess::ExitCode() const {
  DWORD code = 0;
  if (!ended_ || !process_ || !GetExitCodeProcess(process_, &code)) return std::nullopt;
  return code;
}

void WatchedProcess::TerminateIfStarted() {
  if (started_ && process_ && !ended_) TerminateProcess(process_, 1);
}
