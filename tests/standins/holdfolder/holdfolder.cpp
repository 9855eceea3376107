// Stands in for another program (a backup, an indexer) that holds a folder
// open without sharing it, so that nobody else can list the folder.
//   holdfolder.exe FOLDER [SECONDS]   holds FOLDER until the event
//                                     LinkPrepStandIns.Stop.HoldFolder is
//                                     signalled or SECONDS (default 120) pass
//   holdfolder.exe /stop              signals that event
//   holdfolder.exe /wait FOLDER [SECONDS]
//                                     waits until FOLDER is held (at most
//                                     SECONDS, default 120), so that a test
//                                     does not race the holder
// Exit code: 0 done, 1 bad command line, 2 not done (no such folder, nothing to stop).
#include <cwchar>

#include "run_until_stopped.h"

namespace {

constexpr wchar_t kStopEvent[] = L"LinkPrepStandIns.Stop.HoldFolder";
constexpr wchar_t kReadyEvent[] = L"LinkPrepStandIns.Ready.HoldFolder";
constexpr int kBadArguments = 1;
constexpr int kNotDone = 2;

HANDLE OpenFolder(const wchar_t* folder, DWORD share) {
  return CreateFileW(folder, GENERIC_READ, share, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

int Hold(const wchar_t* folder, DWORD seconds) {
  const HANDLE stopEvent = standins::CreateStopEvent(kStopEvent);
  const HANDLE readyEvent = standins::CreateReadyEvent(kReadyEvent);
  if (!stopEvent || !readyEvent) return kNotDone;
  const HANDLE held = OpenFolder(folder, 0);
  if (held != INVALID_HANDLE_VALUE) {
    SetEvent(readyEvent);
    WaitForSingleObject(stopEvent, seconds * 1000);
    ResetEvent(readyEvent);
    CloseHandle(held);
  }
  CloseHandle(readyEvent);
  CloseHandle(stopEvent);
  return held == INVALID_HANDLE_VALUE ? kNotDone : 0;
}

// The holder tells when it holds a folder; the folder itself then shows
// whether it is the one asked about.
int WaitUntilHeld(const wchar_t* folder, DWORD seconds) {
  if (!standins::WaitUntilReady(kReadyEvent, seconds)) return kNotDone;
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE probe = OpenFolder(folder, kShareAll);
  if (probe == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_SHARING_VIOLATION ? 0 : kNotDone;
  CloseHandle(probe);
  return kNotDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && _wcsicmp(argv[1], L"/stop") == 0) {
    return standins::SignalStop(kStopEvent) ? 0 : kNotDone;
  }
  if (argc >= 3 && argc <= 4 && _wcsicmp(argv[1], L"/wait") == 0) {
    const auto seconds = standins::LifetimeSeconds(argc == 4 ? argv[3] : nullptr);
    return seconds ? WaitUntilHeld(argv[2], *seconds) : kBadArguments;
  }
  if (argc < 2 || argc > 3 || argv[1][0] == L'/') return kBadArguments;
  const auto seconds = standins::LifetimeSeconds(argc == 3 ? argv[2] : nullptr);
  return seconds ? Hold(argv[1], *seconds) : kBadArguments;
}
