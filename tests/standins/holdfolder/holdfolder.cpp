// Stands in for another program (a backup, an indexer) that holds a folder
// open without sharing it, so that nobody else can list the folder.
//   holdfolder.exe FOLDER [SECONDS]   holds FOLDER until the event
//                                     LinkPrepStandIns.Stop.HoldFolder is
//                                     signalled or SECONDS (default 120) pass
//   holdfolder.exe /stop              signals that event
//   holdfolder.exe /wait FOLDER       waits (10 s at most) until FOLDER is held,
//                                     so that a test does not race the holder
// Exit code: 0 done, 1 bad command line, 2 not done (no such folder, nothing to stop).
#include <cwchar>

#include "run_until_stopped.h"

namespace {

constexpr wchar_t kStopEvent[] = L"LinkPrepStandIns.Stop.HoldFolder";
constexpr DWORD kWaitMilliseconds = 10000;
constexpr DWORD kPollMilliseconds = 50;
constexpr int kBadArguments = 1;
constexpr int kNotDone = 2;

HANDLE OpenFolder(const wchar_t* folder, DWORD share) {
  return CreateFileW(folder, GENERIC_READ, share, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

int Hold(const wchar_t* folder, DWORD seconds) {
  const HANDLE stopEvent = standins::CreateStopEvent(kStopEvent);
  if (!stopEvent) return kNotDone;
  const HANDLE held = OpenFolder(folder, 0);
  if (held != INVALID_HANDLE_VALUE) {
    WaitForSingleObject(stopEvent, seconds * 1000);
    CloseHandle(held);
  }
  CloseHandle(stopEvent);
  return held == INVALID_HANDLE_VALUE ? kNotDone : 0;
}

int WaitUntilHeld(const wchar_t* folder) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (DWORD waited = 0; waited <= kWaitMilliseconds; waited += kPollMilliseconds) {
    const HANDLE probe = OpenFolder(folder, kShareAll);
    if (probe == INVALID_HANDLE_VALUE)
      return GetLastError() == ERROR_SHARING_VIOLATION ? 0 : kNotDone;
    CloseHandle(probe);
    Sleep(kPollMilliseconds);
  }
  return kNotDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && _wcsicmp(argv[1], L"/stop") == 0) {
    return standins::SignalStop(kStopEvent) ? 0 : kNotDone;
  }
  if (argc == 3 && _wcsicmp(argv[1], L"/wait") == 0) return WaitUntilHeld(argv[2]);
  if (argc < 2 || argc > 3 || argv[1][0] == L'/') return kBadArguments;
  const auto seconds = standins::LifetimeSeconds(argc == 3 ? argv[2] : nullptr);
  return seconds ? Hold(argv[1], *seconds) : kBadArguments;
}
