// Starts a program twice at the same moment, again and again, and tells
// what each copy did: for the test that two copies started together never
// both go on.
//   startpairs.exe COUNT REPORT PROGRAM LINE
// Each of COUNT rounds creates two processes of PROGRAM, both suspended, with
// LINE as their arguments ("%n" in it becomes the round's number, "%c" the
// copy's letter, a or b), and lets them run together. A round ends when both
// copies have ended, or when one has ended and the other shows a window, or
// both show one; the windows still shown are then closed as a user closes
// them, and a copy still running after that is ended. One JSON line a round
// is appended to REPORT (UTF-8):
//   {"round":1,"copies":[{"code":0,"window":true},{"code":1618,"window":false}]}
// "code" is null for a copy that had to be ended.
// Exit code: 0 every round ran, 1 bad command line, 2 a copy did not start.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPollMilliseconds = 20;
// A round's time, as long as a scenario's run may take; a copy closed as a
// user closes it has as long to end, however busy the machine.
constexpr DWORD kRoundMilliseconds = 30000;
constexpr DWORD kCloseMilliseconds = kRoundMilliseconds;
constexpr int kBadArguments = 1;
constexpr int kNotStarted = 2;

struct Copy {
  PROCESS_INFORMATION process{};
  bool window = false;
  bool ended = false;
  bool terminated = false;
};

std::wstring Expanded(std::wstring line, int round, wchar_t letter) {
  for (std::size_t at = line.find(L'%'); at != std::wstring::npos && at + 1 < line.size();
       at = line.find(L'%', at)) {
    const wchar_t what = line[at + 1];
    if (what != L'n' && what != L'c') {
      ++at;
      continue;
    }
    const std::wstring by = what == L'n' ? std::to_wstring(round) : std::wstring(1, letter);
    line.replace(at, 2, by);
    at += by.size();
  }
  return line;
}

bool StartSuspended(const std::wstring& program, const std::wstring& line, Copy& copy) {
  std::wstring commandLine = L"\"" + program + L"\" " + line;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  return CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED, nullptr, nullptr, &startup, &copy.process) != FALSE;
}

struct WindowSearch {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window)) search.found.push_back(window);
  return TRUE;
}

std::vector<HWND> ShownWindows(DWORD processId) {
  WindowSearch search{processId, {}};
  EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Look(Copy& copy) {
  if (copy.ended) return;
  copy.ended = WaitForSingleObject(copy.process.hProcess, 0) == WAIT_OBJECT_0;
  if (!copy.ended && !ShownWindows(copy.process.dwProcessId).empty()) copy.window = true;
}

bool Settled(const Copy& a, const Copy& b) {
  const bool aDone = a.ended || a.window;
  const bool bDone = b.ended || b.window;
  return aDone && bDone;
}

void Close(Copy& copy) {
  if (copy.ended) return;
  for (HWND window : ShownWindows(copy.process.dwProcessId)) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(copy.process.hProcess, kCloseMilliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(copy.process.hProcess, 1);
    WaitForSingleObject(copy.process.hProcess, kCloseMilliseconds);
    copy.terminated = true;
  }
  copy.ended = true;
}

std::string Json(int round, const Copy (&copies)[2]) {
  std::string line = "{\"round\":" + std::to_string(round) + ",\"copies\":[";
  for (int i = 0; i < 2; ++i) {
    DWORD code = 0;
    GetExitCodeProcess(copies[i].process.hProcess, &code);
    line += i ? ",{\"code\":" : "{\"code\":";
    line += copies[i].terminated ? "null" : std::to_string(code);
    line += copies[i].window ? ",\"window\":true}" : ",\"window\":false}";
  }
  return line + "]}\r\n";
}

void Append(const std::wstring& report, const std::string& line) {
  const HANDLE file = CreateFileW(report.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

// Both copies are made before either runs, then let go one right after the other.
bool RunRound(int round, const std::wstring& program, const std::wstring& line,
              const std::wstring& report) {
  Copy copies[2];
  if (!StartSuspended(program, Expanded(line, round, L'a'), copies[0])) return false;
  if (!StartSuspended(program, Expanded(line, round, L'b'), copies[1])) {
    TerminateProcess(copies[0].process.hProcess, 1);
    return false;
  }
  ResumeThread(copies[0].process.hThread);
  ResumeThread(copies[1].process.hThread);
  for (DWORD waited = 0; waited < kRoundMilliseconds; waited += kPollMilliseconds) {
    Look(copies[0]);
    Look(copies[1]);
    if (Settled(copies[0], copies[1])) break;
    Sleep(kPollMilliseconds);
  }
  Close(copies[0]);
  Close(copies[1]);
  Append(report, Json(round, copies));
  for (Copy& copy : copies) {
    CloseHandle(copy.process.hThread);
    CloseHandle(copy.process.hProcess);
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return kBadArguments;
  const int count = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
  if (count <= 0) return kBadArguments;
  for (int round = 1; round <= count; ++round) {
    if (!RunRound(round, argv[3], argv[4], argv[2])) return kNotStarted;
  }
  return 0;
}
