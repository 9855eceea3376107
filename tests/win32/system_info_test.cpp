// The system's own answers: version record and the users' folders.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_os_version.h"
#include "platform/win32/win32_shell_folders.h"

namespace {

// Only the platform id, a major version of at least 5 and a nonzero build number are checked,
// since these hold on any system the suite runs on.
TEST(OsVersionTest, ReportsAnNtSystemOfVersionFiveOrLater) {
  const platform::OsVersionInfo version = win32::Win32OsVersion().Get();
  EXPECT_EQ(version.platformId, platform::kPlatformWin32Nt);
  EXPECT_GE(version.majorVersion, 5u);
  EXPECT_GT(version.buildNumber, 0u);
}

TEST(ShellFoldersTest, AppDataLiesInAProfileBelowTheProfilesDirectory) {
  win32::Win32ShellFolders folders;
  win32::Win32FileSystem files;
  const auto appData = folders.AppDataFolder();
  const auto profiles = folders.ProfilesDirectory();
  ASSERT_TRUE(appData);
  ASSERT_TRUE(profiles);
  for (const std::string& folder : {*appData, *profiles}) {
    SCOPED_TRACE(folder);
    const auto attributes = files.FindEntry(folder);
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(*attributes & platform::kAttrDirectory);
  }
  // The prefix is compared ordinally and ignoring case (the TRUE argument), because the two
  // folders may spell the same path in a different case.
  EXPECT_EQ(CompareStringOrdinal(win32::ToUtf16(appData->substr(0, profiles->size())).c_str(), -1,
                                 win32::ToUtf16(*profiles).c_str(), -1, TRUE),
            CSTR_EQUAL);
  // The next character has to be a backslash, so a sibling such as "Users2" could not pass as
  // lying below "Users".
  EXPECT_EQ((*appData)[profiles->size()], '\\');
}

}  // namespace
