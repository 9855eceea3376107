#include "platform/win32/win32_processes.h"

#include <algorithm>
#include <vector>

#include "platform/win32/win32.h"

namespace win32 {

std::wstring_view ArgumentsOf(std::wstring_view commandLine) {
  constexpr std::wstring_view kBlanks = L" \t";
  std::size_t end = 0;
  if (commandLine.starts_with(L'"')) {
    end = commandLine.find(L'"', 1);
    end = end == std::wstring_view::npos ? commandLine.size() : end + 1;
  } else {
    end = std::min(commandLine.find_first_of(kBlanks), commandLine.size());
  }
  const std::size_t start = commandLine.find_first_not_of(kBlanks, end);
  return start == std::wstring_view::npos ? std::wstring_view() : commandLine.substr(start);
}

std::string Win32Processes::CommandLineArguments() noexcept {
  return ToUtf8(ArgumentsOf(GetCommandLineW()));
}

std::optional<platform::KernelHandle> Win32Processes::Start(
    const std::string& commandLine) noexcept {
  // CreateProcessW may write into the command line, so it gets its own copy.
  const std::wstring text = ToUtf16(commandLine);
  std::vector<wchar_t> writable(text.begin(), text.end());
  writable.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return std::nullopt;
  }
  CloseHandle(process.hThread);
  return reinterpret_cast<platform::KernelHandle>(process.hProcess);
}

void Win32Processes::Wait(platform::KernelHandle process) noexcept {
  WaitForSingleObject(reinterpret_cast<HANDLE>(process), INFINITE);
}

void Win32Processes::Close(platform::KernelHandle process) noexcept {
  CloseHandle(reinterpret_cast<HANDLE>(process));
}

}  // namespace win32
