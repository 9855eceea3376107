// Processes: the program's own arguments, and starting and waiting for others.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_processes.h"
#include "test_support.h"

namespace {

using win32::ToUtf16;

TEST(ArgumentsOfTest, DropsTheProgramNameAndTheBlanksAfterItOnly) {
  struct Case {
    std::wstring_view commandLine;
    std::wstring_view arguments;
  };
  const Case cases[] = {
      {L"linkprep.exe", L""},
      {L"linkprep.exe -W", L"-W"},
      {L"linkprep.exe  \t U  -W \"C:\\My Folder\" ", L"U  -W \"C:\\My Folder\" "},
      {L"\"C:\\Program Files\\VELTA\\linkprep.exe\" A", L"A"},
      {L"\"C:\\Program Files\\VELTA\\linkprep.exe\"", L""},
      {L"\"C:\\Program Files\\VELTA\\linkprep.exe\"   U-All", L"U-All"},
      {L"\"C:\\unterminated linkprep.exe -W", L""},
      {L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(win32::ToUtf8(c.commandLine));
    EXPECT_EQ(win32::ArgumentsOf(c.commandLine), c.arguments);
  }
}

class ProcessesTest : public testing::Test {
 protected:
  // Runs this test program as a child that reports its arguments.
  std::string ArgumentsSeenBy(const std::string& commandLine) {
    SetEnvironmentVariableW(win32_tests::kArgumentsReportVariable, ToUtf16(report_).c_str());
    const auto child = processes_.Start(commandLine);
    SetEnvironmentVariableW(win32_tests::kArgumentsReportVariable, nullptr);
    if (!child) return "(did not start)";
    processes_.Wait(*child);
    processes_.Close(*child);
    return win32_tests::ReadBytes(report_);
  }

  win32::Win32Processes processes_;
  win32_tests::ScratchFolder scratch_;
  const std::string report_ = scratch_ / "arguments.txt";
  const std::string program_ = win32_tests::TestProgramFolder() + "\\linkprep_win32_tests.exe";
};

TEST_F(ProcessesTest, ChildSeesItsArgumentsAsTyped) {
  EXPECT_EQ(ArgumentsSeenBy("\"" + program_ + "\"  U  -W \"C:\\My Folder\"  "),
            "U  -W \"C:\\My Folder\"  ");
  ASSERT_EQ(program_.find(' '), std::string::npos)
      << "the unquoted case needs a path without blanks";
  EXPECT_EQ(ArgumentsSeenBy(program_ + "\t-E 翻訳"), "-E 翻訳");
}

TEST_F(ProcessesTest, StartFindsTheProgramAndWaitReturnsWhenItHasEnded) {
  const auto child = processes_.Start("cmd.exe /c exit 7");
  ASSERT_TRUE(child);
  processes_.Wait(*child);
  DWORD exitCode = 0;
  EXPECT_TRUE(GetExitCodeProcess(reinterpret_cast<HANDLE>(*child), &exitCode));
  EXPECT_EQ(exitCode, 7u);
  processes_.Close(*child);
}

TEST_F(ProcessesTest, MissingProgramDoesNotStart) {
  EXPECT_FALSE(processes_.Start("linkprep-no-such-program.exe -S"));
}

}  // namespace
