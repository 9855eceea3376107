// Stands in for a program that takes the name of another program's mutex
// for an object of its own kind (here an event), as a user could to switch
// a single-instance guard off.
//   holdname.exe NAME [SECONDS]   holds an event named NAME until the event
//                                 LinkPrepStandIns.Stop.HoldName is signalled
//                                 or SECONDS (default 120) pass
//   holdname.exe /stop            signals that event
//   holdname.exe /wait NAME       waits until NAME is held (as long as a
//                                 scenario may take, 120 s at most)
// Exit code: 0 done, 1 bad command line, 2 not done (the name is taken, nothing to stop).
#include <cwchar>

#include "run_until_stopped.h"

namespace {

constexpr wchar_t kStopEvent[] = L"LinkPrepStandIns.Stop.HoldName";
constexpr DWORD kWaitMilliseconds = 120000;
constexpr DWORD kPollMilliseconds = 50;
constexpr int kBadArguments = 1;
constexpr int kNotDone = 2;

int Hold(const wchar_t* name, DWORD seconds) {
  const HANDLE stopEvent = standins::CreateStopEvent(kStopEvent);
  if (!stopEvent) return kNotDone;
  const HANDLE held = CreateEventW(nullptr, TRUE, FALSE, name);
  const bool ours = held && GetLastError() != ERROR_ALREADY_EXISTS;
  if (ours) WaitForSingleObject(stopEvent, seconds * 1000);
  if (held) CloseHandle(held);
  CloseHandle(stopEvent);
  return ours ? 0 : kNotDone;
}

int WaitUntilHeld(const wchar_t* name) {
  for (DWORD waited = 0; waited <= kWaitMilliseconds; waited += kPollMilliseconds) {
    if (const HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, name)) {
      CloseHandle(event);
      return 0;
    }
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
