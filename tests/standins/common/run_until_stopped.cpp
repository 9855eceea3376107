#include "run_until_stopped.h"

#include <cwchar>

namespace standins {
namespace {

constexpr DWORD kMaxLifetimeSeconds = 86400;

// Closing ends the loop and leaves the window to go with the process: Wine
// under Xvfb waits two seconds for a window manager when a shown window is
// destroyed.
LRESULT CALLBACK StopWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_CLOSE) return DefWindowProcW(window, message, wParam, lParam);
  PostQuitMessage(0);
  return 0;
}

// Runs everything waiting in the queue; false once WM_QUIT has come.
bool DispatchWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace

std::optional<DWORD> LifetimeSeconds(const wchar_t* text) {
  if (text == nullptr) return kDefaultLifetimeSeconds;
  wchar_t* end = nullptr;
  const unsigned long seconds = std::wcstoul(text, &end, 10);
  if (end == text || *end != L'\0' || seconds < 1 || seconds > kMaxLifetimeSeconds) {
    return std::nullopt;
  }
  return static_cast<DWORD>(seconds);
}

HWND CreateStopWindow(const wchar_t* className, const wchar_t* title, int showCommand) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = StopWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = className;
  if (!RegisterClassW(&windowClass)) return nullptr;
  HWND window = CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  if (window) ShowWindow(window, showCommand);
  return window;
}

HANDLE CreateStopEvent(const std::wstring& name) {
  // Manual reset: one signal stops every stand-in waiting on the name.
  return CreateEventW(nullptr, TRUE, FALSE, name.c_str());
}

HANDLE CreateReadyEvent(const std::wstring& name) {
  return CreateEventW(nullptr, TRUE, FALSE, name.c_str());
}

bool WaitUntilReady(const std::wstring& name, DWORD seconds) {
  const HANDLE ready = CreateReadyEvent(name);
  if (!ready) return false;
  const bool set = WaitForSingleObject(ready, seconds * 1000) == WAIT_OBJECT_0;
  CloseHandle(ready);
  return set;
}

bool SignalStop(const std::wstring& name) {
  HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
  if (!event) return false;
  const bool signalled = SetEvent(event);
  CloseHandle(event);
  return signalled;
}

void PumpUntilStopped(HANDLE stopEvent, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  const DWORD handleCount = stopEvent ? 1 : 0;
  while (DispatchWaitingMessages()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return;
    // Input already seen but left in the queue by a nested loop still counts.
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(handleCount, &stopEvent, static_cast<DWORD>(deadline - now),
                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke != WAIT_OBJECT_0 + handleCount) return;
  }
}

}  // namespace standins
