// The log output against the real system: a file appended to, the console
// of whoever started the program, the clock and the temporary folder.
#include <gtest/gtest.h>

#include "console_child.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_log_output.h"
#include "test_support.h"

namespace {

using win32::ToUtf16;

// Writes into the pipe until it is full, then waits there until the pipe goes.
DWORD WINAPI FillPipe(void* pipe) {
  const std::string bytes(1 << 20, 'x');
  DWORD written = 0;
  WriteFile(static_cast<HANDLE>(pipe), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
            nullptr);
  return 0;
}

class LogOutputTest : public testing::Test {
 protected:
  // Starts this test program with the variable set; its exit code.
  DWORD RunChild(const wchar_t* variable, const std::string& value, HANDLE standardOutput) {
    SetEnvironmentVariableW(variable, ToUtf16(value).c_str());
    std::wstring command = ToUtf16("\"" + program_ + "\"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = standardOutput;
    PROCESS_INFORMATION started{};
    const BOOL ok = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                   DETACHED_PROCESS, nullptr, nullptr, &startup, &started);
    SetEnvironmentVariableW(variable, nullptr);
    if (!ok) return 99;
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, 60000);
    DWORD code = 98;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return code;
  }

  win32::Win32LogOutput output_;
  win32_tests::ScratchFolder scratch_;
  const std::string program_ = win32_tests::TestProgramFolder() + "\\linkprep_win32_tests.exe";
};

TEST_F(LogOutputTest, AppendAddsToTheEndByteForByte) {
  const std::string log = scratch_ / "ログ.log";
  const auto opened = output_.OpenLog(log, true);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(output_.AppendToLog(*opened, "first 連携翻訳\r\n"));
  // Another copy writing to the same log between two lines is never overwritten.
  const auto other = output_.OpenLog(log, false);
  ASSERT_TRUE(other);
  EXPECT_TRUE(output_.AppendToLog(*other, "other\r\n"));
  output_.CloseLog(*other);
  EXPECT_TRUE(output_.AppendToLog(*opened, "second\r\n"));
  output_.CloseLog(*opened);
  EXPECT_EQ(win32_tests::ReadBytes(log), "first 連携翻訳\r\nother\r\nsecond\r\n");
}

// While the run holds its log, nothing can be put in its place: the log can
// be neither moved away nor deleted, and every line goes to that one file.
TEST_F(LogOutputTest, NothingCanBePutInPlaceOfAnOpenLog) {
  const std::string log = scratch_ / "run.log";
  const auto opened = output_.OpenLog(log, true);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(output_.AppendToLog(*opened, "first\r\n"));
  EXPECT_FALSE(MoveFileW(ToUtf16(log).c_str(), ToUtf16(scratch_ / "moved.log").c_str()));
  EXPECT_FALSE(DeleteFileW(ToUtf16(log).c_str()));
  EXPECT_TRUE(output_.AppendToLog(*opened, "second\r\n"));
  output_.CloseLog(*opened);
  EXPECT_EQ(win32_tests::ReadBytes(log), "first\r\nsecond\r\n");
}

TEST_F(LogOutputTest, ALogHeldWithoutSharingIsRefused) {
  win32_tests::WriteBytes(scratch_ / "held.log", "kept");
  {
    const win32::UniqueFile held(CreateFileW(ToUtf16(scratch_ / "held.log").c_str(), GENERIC_READ,
                                             0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_FALSE(output_.OpenLog(scratch_ / "held.log", true));
  }
  EXPECT_EQ(win32_tests::ReadBytes(scratch_ / "held.log"), "kept");
}

TEST_F(LogOutputTest, TheTemporaryFolderExistsAndHasNoTrailingSeparator) {
  const auto temp = output_.TempFolder();
  ASSERT_TRUE(temp);
  EXPECT_FALSE(temp->ends_with('\\')) << *temp;
  const DWORD attributes = GetFileAttributesW(ToUtf16(*temp).c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << *temp;
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(LogOutputTest, NowIsTheLocalDate) {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  const platform::LocalTime now = output_.Now();
  EXPECT_EQ(now.year, local.wYear);
  EXPECT_EQ(now.month, local.wMonth);
  EXPECT_EQ(now.day, local.wDay);
  EXPECT_LT(now.millisecond, 1000);
}

// A deployment tool that catches the output gets the UTF-8 bytes.
TEST_F(LogOutputTest, ConsoleTextGoesToTheStandardOutputTheStarterRedirected) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const std::string out = scratch_ / "out.txt";
  win32::UniqueFile file(CreateFileW(ToUtf16(out).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                     &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file);
  EXPECT_EQ(RunChild(win32_tests::kConsoleTextVariable, "Word (-W)：連携済み\r\n", file.Get()), 0u);
  file.Reset();
  EXPECT_EQ(win32_tests::ReadBytes(out), "Word (-W)：連携済み\r\n");
}

// A starter that never reads the pipe it gave for the output: the write is
// given up after a few seconds, and the program goes on.
TEST_F(LogOutputTest, AWriteToAPipeNobodyReadsIsGivenUp) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, &inheritable, 0));
  const win32::UniqueHandle readEnd(reader);
  const win32::UniqueHandle writeEnd(writer);
  const win32::UniqueHandle filler(CreateThread(nullptr, 0, FillPipe, writer, 0, nullptr));
  ASSERT_TRUE(filler);
  EXPECT_EQ(WaitForSingleObject(filler.Get(), 1000), static_cast<DWORD>(WAIT_TIMEOUT))
      << "the pipe is full";
  const ULONGLONG started = GetTickCount64();
  EXPECT_EQ(RunChild(win32_tests::kConsoleTextVariable, "nobody reads this\r\n", writer), 1u);
  const ULONGLONG took = GetTickCount64() - started;
  EXPECT_GE(took, 4000u);
  EXPECT_LT(took, 30000u);
  CancelSynchronousIo(filler.Get());
}

// Started from a console, the program writes on it; started from none, the
// write goes nowhere and says so.
TEST_F(LogOutputTest, ConsoleTextGoesToTheStartersConsoleAndNowhereWithoutOne) {
  const std::string report = scratch_ / "host.txt";
  ASSERT_EQ(RunChild(win32_tests::kConsoleHostVariable, report, nullptr), 0u);
  EXPECT_EQ(win32_tests::ReadBytes(report), "1 0 状態 status");
}

}  // namespace
