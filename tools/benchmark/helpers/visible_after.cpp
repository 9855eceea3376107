// Times a program from its start until its first visible top-level window:
//   visible_after.exe PROGRAM [ARGUMENTS...]
// prints the milliseconds and the window's class, then ends the program. Exit codes: 0 timed,
// 1 bad command line or the program could not start, 2 it ended or showed
// nothing within the patience.
#include <windows.h>

#include <cstdio>

namespace {

constexpr ULONGLONG kPatienceMs = 30000;

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK LookAt(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

HWND ShownWindow(DWORD processId) {
  Search search{processId, nullptr};
  EnumWindows(LookAt, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What follows this program's own name on its command line.
wchar_t* CommandAfterOwnName() {
  wchar_t* rest = GetCommandLineW();
  if (*rest == L'"') {
    ++rest;
    while (*rest && *rest != L'"') ++rest;
    if (*rest) ++rest;
  } else {
    while (*rest && *rest != L' ' && *rest != L'\t') ++rest;
  }
  while (*rest == L' ' || *rest == L'\t') ++rest;
  return rest;
}

void Print(const char* text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, lstrlenA(text), &written, nullptr);
}

}  // namespace

int main() {
  wchar_t* command = CommandAfterOwnName();
  if (*command == L'\0') {
    Print("usage: visible_after.exe PROGRAM [ARGUMENTS...]\n");
    return 1;
  }
  LARGE_INTEGER frequency, started, now;
  QueryPerformanceFrequency(&frequency);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  QueryPerformanceCounter(&started);
  if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    Print("cannot start the program\n");
    return 1;
  }
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  HWND shown = nullptr;
  // Polled every millisecond: a wait for a window event would need a hook in the other process.
  while ((shown = ShownWindow(process.dwProcessId)) == nullptr && GetTickCount64() < deadline &&
         WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT) {
  }
  QueryPerformanceCounter(&now);
  if (shown) {
    char className[256] = {};
    GetClassNameA(shown, className, sizeof className);
    char line[320];
    std::snprintf(line, sizeof line, "%.1f %s\n",
                  1000.0 * static_cast<double>(now.QuadPart - started.QuadPart) /
                      static_cast<double>(frequency.QuadPart),
                  className);
    Print(line);
  } else {
    Print("no window\n");
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return shown ? 0 : 2;
}
