// The win32 adapter tests. Started by a test with kArgumentsReportVariable
// set, the program only reports its own command-line arguments and ends;
// console_child.h tells the other parts it may be started to play.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/win32/win32.h"
#include "platform/win32/win32_processes.h"
#include "console_child.h"
#include "test_support.h"

namespace {

int ReportArguments(const std::wstring& reportFile) {
  win32_tests::WriteBytes(win32::ToUtf8(reportFile),
                          win32::Win32Processes().CommandLineArguments());
  return 0;
}

std::wstring ArgumentsReportFile() {
  wchar_t file[MAX_PATH] = {};
  const DWORD length =
      GetEnvironmentVariableW(win32_tests::kArgumentsReportVariable, file, MAX_PATH);
  return length > 0 && length < MAX_PATH ? file : L"";
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::wstring reportFile = ArgumentsReportFile(); !reportFile.empty()) {
    return ReportArguments(reportFile);
  }
  if (const auto code = win32_tests::PlayConsolePart()) return *code;
  // What the contract tables measure strings in.
  std::printf("system code page %u\n", GetACP());
  // As in the program: one apartment-threaded COM thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  CoUninitialize();
  return result;
}
