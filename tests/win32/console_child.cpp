/*
 * Lets the test executable play one of two roles, chosen by environment variable, instead of
 * running the tests: a writer that sends text through Win32LogOutput's console write, or a host
 * that runs such writers and reports on them. PlayConsolePart checks the text variable before the
 * host variable. As host, the program first gives up its console and starts itself as a detached
 * writer with no standard handles. It then allocates a console and starts a second writer. Finally
 * it writes both exit codes and the first row of its console to the file named by its variable.
 */
#include "console_child.h"

#include <string>

#include "platform/win32/win32.h"
#include "platform/win32/win32_log_output.h"
#include "test_support.h"

namespace win32_tests {
namespace {

std::wstring Variable(const wchar_t* name) {
  // 32768 wide characters is the largest environment value, so a single call always fits.
  std::wstring value(32768, L'\0');
  const DWORD length =
      GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  // The call returns 0 for an unset variable and the needed size when the value does not fit. Both
  // cases end as an empty string, which PlayConsolePart treats as unset.
  value.resize(length < value.size() ? length : 0);
  return value;
}

// Starts this program as the writer, as a window program is started: no
// console of its own, no standard handles. Its exit code.
DWORD RunWriter(const std::wstring& text) {
  // The child inherits this environment, so only the text variable is left set for it.
  SetEnvironmentVariableW(kConsoleHostVariable, nullptr);
  SetEnvironmentVariableW(kConsoleTextVariable, text.c_str());
  std::wstring command =
      L"\"" + win32::ToUtf16(TestProgramFolder()) + L"\\linkprep_win32_tests.exe\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // With STARTF_USESTDHANDLES and zeroed handles, the child gets null standard handles;
  // DETACHED_PROCESS gives it no console.
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                      nullptr, &startup, &started)) {
    // 99 here and 98 below are outside the writer's 0 or 1. The report then shows a failed start
    // or an unread exit code.
    return 99;
  }
  CloseHandle(started.hThread);
  // Waits at most 30 seconds. A writer still running after that reports STILL_ACTIVE as its exit
  // code.
  WaitForSingleObject(started.hProcess, 30000);
  DWORD code = 98;
  GetExitCodeProcess(started.hProcess, &code);
  CloseHandle(started.hProcess);
  return code;
}

// The first row of the console's screen, as far as it was written.
std::wstring FirstRow() {
  // CONOUT$ opens this process's active console screen buffer whatever the standard handles are.
  // It fails when there is no console.
  const win32::UniqueFile console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!console || !GetConsoleScreenBufferInfo(console.Get(), &info)) return L"(no screen)";
  std::wstring row(info.dwSize.X, L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(console.Get(), row.data(), static_cast<DWORD>(row.size()), {0, 0},
                              &read);
  row.resize(read);
  // Trailing blanks are cut. For an all-blank row find_last_not_of gives npos, npos + 1 wraps to
  // 0, and the result is empty.
  return row.substr(0, row.find_last_not_of(L' ') + 1);
}

int Host(const std::wstring& report) {
  FreeConsole();
  const DWORD without = RunWriter(L"nobody reads this");
  // The second writer runs while this host has a console; FirstRow then shows what reached it.
  AllocConsole();
  const DWORD with = RunWriter(L"状態 status");
  const std::wstring shown = FirstRow();
  // The report is "<without> <with> <row>"; for exit codes 1 and 0 it reads "1 0 状態 status".
  WriteBytes(win32::ToUtf8(report),
             std::to_string(without) + " " + std::to_string(with) + " " + win32::ToUtf8(shown));
  return 0;
}

}  // namespace

std::optional<int> PlayConsolePart() {
  // The text variable wins, so a writer started by Host plays the writer part.
  if (const std::wstring text = Variable(kConsoleTextVariable); !text.empty()) {
    return win32::Win32LogOutput().WriteToConsole(win32::ToUtf8(text)) ? 0 : 1;
  }
  if (const std::wstring report = Variable(kConsoleHostVariable); !report.empty()) {
    return Host(report);
  }
  return std::nullopt;
}

}  // namespace win32_tests
