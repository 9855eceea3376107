// Stands in for a starter that catches a program's output and never reads
// it: the program's standard output and error are a pipe that is full before
// the program starts, so that every write to it waits for a reader that
// never comes.
//   deafpipe.exe SECONDS PROGRAM [ARGUMENTS...]
//                 starts PROGRAM with the ARGUMENTS as written and waits at
//                 most SECONDS for it to end
// Exit code: the program's own; 1 bad command line; 2 the program did not
// start; 3 it did not end in time (it is ended then).
#include <windows.h>

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace {

constexpr int kBadArguments = 1;
constexpr int kNotStarted = 2;
constexpr int kTooLate = 3;
constexpr DWORD kFillBytes = 1 << 20;  // more than any pipe holds
constexpr DWORD kFillMilliseconds = 1000;

// Writes into the pipe until it is full, and then waits there for ever.
DWORD WINAPI Fill(void* pipe) {
  std::vector<char> bytes(kFillBytes, 'x');
  DWORD written = 0;
  WriteFile(static_cast<HANDLE>(pipe), bytes.data(), kFillBytes, &written, nullptr);
  return 0;
}

// The argument quoted as the C runtime reads it back.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || !std::iswdigit(argv[1][0])) return kBadArguments;
  const DWORD seconds = std::wcstoul(argv[1], nullptr, 10);
  std::wstring commandLine = Quoted(argv[2]);
  for (int i = 3; i < argc; ++i) commandLine += L" " + Quoted(argv[i]);

  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  if (!CreatePipe(&reader, &writer, &inheritable, 0)) return kNotStarted;
  SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
  const HANDLE filler = CreateThread(nullptr, 0, Fill, writer, 0, nullptr);
  if (filler) WaitForSingleObject(filler, kFillMilliseconds);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writer;
  startup.hStdError = writer;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
  line.push_back(L'\0');
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return kNotStarted;
  }
  CloseHandle(process.hThread);
  DWORD code = kTooLate;
  if (WaitForSingleObject(process.hProcess, seconds * 1000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &code);
  } else {
    TerminateProcess(process.hProcess, kTooLate);
  }
  CloseHandle(process.hProcess);
  // The reader stays open to the end: the pipe is never broken, only unread.
  ExitProcess(code);
}
