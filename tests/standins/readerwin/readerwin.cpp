// Stands in for a running Adobe Reader: a process owning a top-level window
// of the class the real one uses.
//   readerwin.exe [SECONDS]   stays until its window is closed, the event
//                             LinkPrepStandIns.Stop.Reader is signalled or
//                             SECONDS (default 120) have passed
//   readerwin.exe /stop       signals that event
// Exit code: 0 done, 1 bad command line, 2 not done (no window, nothing to stop).
#include <cwchar>

#include "run_until_stopped.h"

namespace {

constexpr wchar_t kStopEvent[] = L"LinkPrepStandIns.Stop.Reader";
constexpr int kBadArguments = 1;
constexpr int kNotDone = 2;

int Stay(DWORD seconds) {
  HANDLE stopEvent = standins::CreateStopEvent(kStopEvent);
  // Shown, as the real one is, but without taking the focus from the program under test.
  const HWND window =
      standins::CreateStopWindow(L"AdobeAcrobat", L"Adobe Reader", SW_SHOWNOACTIVATE);
  if (!window) return kNotDone;
  standins::PumpUntilStopped(stopEvent, seconds * 1000);
  if (stopEvent) CloseHandle(stopEvent);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && _wcsicmp(argv[1], L"/stop") == 0) {
    return standins::SignalStop(kStopEvent) ? 0 : kNotDone;
  }
  if (argc > 2) return kBadArguments;
  const auto seconds = standins::LifetimeSeconds(argc == 2 ? argv[1] : nullptr);
  return seconds ? Stay(*seconds) : kBadArguments;
}
