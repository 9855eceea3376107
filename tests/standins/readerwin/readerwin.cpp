// Stands in for a running Adobe Reader: a process owning a top-level window
// of the class the real one uses.
//   readerwin.exe [SECONDS]   stays until its window is closed, the event
//                             LinkPrepStandIns.Stop.Reader is signalled or
//                             SECONDS (default 120) have passed
//   readerwin.exe /stop       signals that event
//   readerwin.exe /wait [SECONDS]
//                             waits until the window is shown (at most
//                             SECONDS, default 120), so that a test does not
//                             race the one it started
// Exit code: 0 done, 1 bad command line, 2 not done (no window, nothing to stop).
#include <cwchar>

#include "run_until_stopped.h"

namespace {

constexpr wchar_t kStopEvent[] = L"LinkPrepStandIns.Stop.Reader";
constexpr wchar_t kReadyEvent[] = L"LinkPrepStandIns.Ready.Reader";
constexpr wchar_t kClass[] = L"AdobeAcrobat";
constexpr int kBadArguments = 1;
constexpr int kNotDone = 2;

int Stay(DWORD seconds) {
  HANDLE stopEvent = standins::CreateStopEvent(kStopEvent);
  HANDLE readyEvent = standins::CreateReadyEvent(kReadyEvent);
  // Shown, as the real one is, but without taking the focus from the program under test.
  const HWND window = standins::CreateStopWindow(kClass, L"Adobe Reader", SW_SHOWNOACTIVATE);
  if (!window || !readyEvent) return kNotDone;
  SetEvent(readyEvent);
  standins::PumpUntilStopped(stopEvent, seconds * 1000);
  ResetEvent(readyEvent);
  CloseHandle(readyEvent);
  if (stopEvent) CloseHandle(stopEvent);
  return 0;
}

// The window, once the stand-in tells it is shown, is there as the program looks for it.
int WaitForWindow(DWORD seconds) {
  if (!standins::WaitUntilReady(kReadyEvent, seconds)) return kNotDone;
  return FindWindowW(kClass, nullptr) ? 0 : kNotDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && _wcsicmp(argv[1], L"/stop") == 0) {
    return standins::SignalStop(kStopEvent) ? 0 : kNotDone;
  }
  if (argc >= 2 && argc <= 3 && _wcsicmp(argv[1], L"/wait") == 0) {
    const auto seconds = standins::LifetimeSeconds(argc == 3 ? argv[2] : nullptr);
    return seconds ? WaitForWindow(*seconds) : kBadArguments;
  }
  if (argc > 2) return kBadArguments;
  const auto seconds = standins::LifetimeSeconds(argc == 2 ? argv[1] : nullptr);
  return seconds ? Stay(*seconds) : kBadArguments;
}
