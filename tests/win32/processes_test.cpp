// Processes: the program's own arguments, and starting and waiting for others.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_processes.h"
#include "test_support.h"

namespace {

using win32::ToUtf16;

// ArgumentsOf cuts off a quoted program name at its closing quote, or an unquoted one at the first
// blank or tab. It then skips the blanks and tabs that follow and keeps the rest as typed,
// trailing blanks included. A quote that is never closed makes the whole line the program name,
// which leaves no arguments.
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
    // The variable is set only around Start, so only this child inherits it and later children
    // write no report.
    SetEnvironmentVariableW(win32_tests::kArgumentsReportVariable, ToUtf16(report_).c_str());
    const auto child = processes_.Start(program_, commandLine);
    SetEnvironmentVariableW(win32_tests::kArgumentsReportVariable, nullptr);
    // This text never equals an expected argument string, so a failed start shows up in the test's
    // output.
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
  // Blanks between the arguments and at the end must reach the child unchanged.
  EXPECT_EQ(ArgumentsSeenBy("\"" + program_ + "\"  U  -W \"C:\\My Folder\"  "),
            "U  -W \"C:\\My Folder\"  ");
  // The unquoted program name ends at its first blank or tab, so the path must contain none.
  ASSERT_EQ(program_.find(' '), std::string::npos)
      << "the unquoted case needs a path without blanks";
  // A tab after the program name separates it from the arguments just as a blank does.
  EXPECT_EQ(ArgumentsSeenBy(program_ + "\t-E 翻訳"), "-E 翻訳");
}

TEST_F(ProcessesTest, StartRunsTheProgramAtItsPathAndWaitReturnsWhenItHasEnded) {
  wchar_t system[MAX_PATH] = {};
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  // The path picks the program. The first word of the command line is only text the child sees.
  // Exit code 7 shows that Wait returned only after the child ended.
  const auto child = processes_.Start(win32::ToUtf8(system) + "\\cmd.exe", "cmd.exe /c exit 7");
  ASSERT_TRUE(child);
  processes_.Wait(*child);
  DWORD exitCode = 0;
  EXPECT_TRUE(GetExitCodeProcess(reinterpret_cast<HANDLE>(*child), &exitCode));
  EXPECT_EQ(exitCode, 7u);
  processes_.Close(*child);
}

TEST_F(ProcessesTest, NothingIsSearchedForAProgramThatIsNotThere) {
  // The command line names cmd.exe, which the system could find, yet Start fails because the given
  // path is missing.
  EXPECT_FALSE(processes_.Start(scratch_ / "pinstall.exe", "cmd.exe /c exit 0"));
}

// Given the program's path, the system reads no program name out of the
// command line: a folder with blanks can never start "Folder.exe" beside
// it, and the program sees the command line exactly as given.
TEST_F(ProcessesTest, TheProgramAtThePathRunsWithTheCommandLineAsGiven) {
  const std::string installer = win32_tests::HostPath(LINKPREP_PELIX_INSTALLER);
  const std::string folder = scratch_ / "Folder With Blanks";
  ASSERT_TRUE(CreateDirectoryW(ToUtf16(folder).c_str(), nullptr));
  // If the system split the unquoted path at its first blank, it would start scratch_\Folder.exe,
  // which would write its log in scratch_.
  for (const std::string& copy : {folder + "\\pinstall.exe", scratch_ / "Folder.exe"}) {
    ASSERT_TRUE(CopyFileW(ToUtf16(installer).c_str(), ToUtf16(copy).c_str(), FALSE));
  }
  const auto child = processes_.Start(folder + "\\pinstall.exe", "pinstall.exe -S -u");
  ASSERT_TRUE(child);
  processes_.Wait(*child);
  processes_.Close(*child);
  EXPECT_EQ(win32_tests::ReadBytes(folder + "\\pinstall.log"), "pinstall.exe -S -u\r\n");
  EXPECT_EQ(GetFileAttributesW(ToUtf16(scratch_ / "pinstall.log").c_str()), INVALID_FILE_ATTRIBUTES)
      << "Folder.exe never ran";
}

TEST_F(ProcessesTest, ExpandEnvironmentReplacesTheNamesTheProcessHas) {
  // More than 300 characters, so the expansion must go beyond a MAX_PATH-sized buffer. The
  // non-ASCII text also checks the UTF-8 round trip.
  const std::wstring longValue = L"C:\\翻訳 " + std::wstring(300, L'x');
  SetEnvironmentVariableW(L"LINKPREP_EXPAND_TEST", longValue.c_str());
  const auto expanded =
      processes_.ExpandEnvironment("%linkprep_expand_test%\\a;%LINKPREP_GONE%;100%");
  SetEnvironmentVariableW(L"LINKPREP_EXPAND_TEST", nullptr);
  EXPECT_EQ(expanded, win32::ToUtf8(longValue) + "\\a;%LINKPREP_GONE%;100%");
  EXPECT_EQ(processes_.ExpandEnvironment(""), "");
}

TEST_F(ProcessesTest, TheSystemFoldersAreTheSystemsOwn) {
  wchar_t system[MAX_PATH] = {};
  wchar_t windows[MAX_PATH] = {};
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  ASSERT_NE(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
  const platform::SystemFolderSet folders = processes_.SystemFolders();
  EXPECT_EQ(folders.system, win32::ToUtf8(system));
  // system16 is taken as the Windows folder with "\System" appended.
  EXPECT_EQ(folders.system16, win32::ToUtf8(windows) + "\\System");
  EXPECT_EQ(folders.windows, win32::ToUtf8(windows));
}

// The account as the system names it, its domain or machine first: the
// name alone is what GetUserNameW gives.
TEST(ProcessIdentityTest, TheUserIsTheAccountTheProcessRunsAs) {
  const auto user = win32::Win32Processes().UserName();
  ASSERT_TRUE(user);
  wchar_t name[257] = {};
  DWORD size = 257;
  ASSERT_TRUE(GetUserNameW(name, &size));
  const std::string alone = win32::ToUtf8(name);
  // A user name of the form "DOMAIN\name" must end with a backslash and the name, and be longer
  // than those, so that something comes before the backslash.
  EXPECT_TRUE(user->ends_with("\\" + alone)) << *user;
  EXPECT_GT(user->size(), alone.size() + 1) << *user;
}

// Elevated exactly when the token counts the Administrators group: under
// UAC a filtered token holds it for denying only, which the check passes over.
TEST(ProcessIdentityTest, ElevatedExactlyWhenTheTokenCountsTheAdministrators) {
  const auto elevated = win32::Win32Processes().IsElevated();
  ASSERT_TRUE(elevated);
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  // The built-in Administrators group's SID, made of two subauthorities.
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                       0, 0, 0, 0, 0, 0, &administrators));
  BOOL member = FALSE;
  // A null token checks the caller's effective token. A group held for denying only reports member
  // as FALSE.
  const BOOL answered = CheckTokenMembership(nullptr, administrators, &member);
  FreeSid(administrators);
  ASSERT_TRUE(answered);
  EXPECT_EQ(*elevated, member != FALSE);
}

}  // namespace
