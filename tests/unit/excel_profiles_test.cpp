/*
 * Tests RemoveExcelAddinFromAllProfiles, which deletes the add-in from the XLStart folder under
 * each profile in the system's profiles folder. It returns a shortfall (folder and error number)
 * when a removal fell short or the folders cannot be named, and nothing otherwise. AddinOf builds
 * one profile's add-in path on a chosen drive, and Place seeds files with chosen attributes.
 * lookedUp shows which paths the sweep probed.
 */
#include "excel/excel_profiles.h"

#include <string>
#include <vector>

#include "excel_test.h"

namespace {

const std::string kProfiles = "C:\\Documents and Settings";
const std::string kTail = "\\Application Data\\Microsoft\\Excel\\XLStart\\VELTA130.xla";

class ExcelProfilesTest : public ExcelTest {
 protected:
  // The drive letter replaces the first character of kProfiles, so 'D' gives "D:\Documents and
  // Settings\<profile>\Application Data\...".
  std::string AddinOf(const std::string& profile, char drive = 'C') const {
    return std::string(1, drive) + kProfiles.substr(1) + "\\" + profile + kTail;
  }
  void Place(const std::vector<std::string>& paths,
             std::uint32_t attributes = platform::kAttrArchive) {
    for (const auto& path : paths) machine.files.AddFile(path, "", attributes);
  }
};

// Copies in ordinary profiles are deleted. The default and all-users profiles are skipped, with
// the name matched regardless of case. The read-only copy stays and is reported with error 75.
// Files outside XLStart and the machine-wide copy are untouched, and a plain file next to the
// profiles is not entered.
TEST_F(ExcelProfilesTest, EveryUserProfileLosesItsAddin) {
  machine.shellFolders.profiles = kProfiles + "\\";
  Place({AddinOf("user"), AddinOf("alice"), AddinOf("zed"), AddinOf("Default User"),
         AddinOf("all USERS"), kMachineAddin});
  Place({AddinOf("bob")}, platform::kAttrReadOnly);
  const std::string alice = kProfiles + "\\alice\\Application Data\\Microsoft\\Excel";
  const std::vector<std::string> kept = {alice + "\\VELTA130.xla", alice + "\\XLStart\\B70.XLA"};
  Place(kept);
  Place({kProfiles + "\\carol"});

  const auto shortfall = RemoveExcelAddinFromAllProfiles();

  ASSERT_TRUE(shortfall) << "bob's read-only add-in stays";
  EXPECT_EQ(shortfall->folder, kProfiles + "\\bob\\Application Data\\Microsoft\\Excel\\XLStart");
  EXPECT_EQ(shortfall->error.number, 75);
  for (const char* gone : {"user", "alice", "zed"}) {
    EXPECT_FALSE(machine.files.Exists(AddinOf(gone))) << gone;
  }
  for (const char* stays : {"Default User", "all USERS", "bob"}) {
    EXPECT_TRUE(machine.files.Exists(AddinOf(stays))) << stays;
  }
  for (const auto& path : kept) EXPECT_TRUE(machine.files.Exists(path)) << path;
  EXPECT_TRUE(machine.files.Exists(kMachineAddin)) << "only XLStart folders in profiles";
  for (const std::string& path : lookedUp) {
    EXPECT_NE(path.rfind(kProfiles + "\\carol\\", 0), 0u) << "a plain file is no profile";
  }
  EXPECT_EQ(Excel().starts, 0);
}

// The profiles folder is on D: while application data is on C:. A profile's copy is deleted on D:
// if present there, otherwise on C:. Profiles without a D: copy, or without a D: folder, are swept
// on C:, and nothing falls short.
TEST_F(ExcelProfilesTest, ApplicationDataOnAnotherDriveIsSweptThereToo) {
  machine.shellFolders.profiles = "D" + kProfiles.substr(1);
  machine.files.AddFolder("D" + kProfiles.substr(1) + "\\bob");
  Place({AddinOf("user", 'C'), AddinOf("alice", 'D'), AddinOf("alice", 'C'), AddinOf("bob", 'C')});

  EXPECT_FALSE(RemoveExcelAddinFromAllProfiles());

  EXPECT_FALSE(machine.files.Exists(AddinOf("user", 'C')));
  EXPECT_FALSE(machine.files.Exists(AddinOf("alice", 'D')));
  EXPECT_TRUE(machine.files.Exists(AddinOf("alice", 'C')))
      << "the other drive only when the profiles drive has none";
  EXPECT_FALSE(machine.files.Exists(AddinOf("bob", 'C')));
}

// With InstType 1 only the machine-wide copy is deleted; copies in profiles stay.
TEST_F(ExcelProfilesTest, TheMachineWideLayoutTakesOnlyItsOwnCopy) {
  GlobalSettings.InstType = 1;
  Place({kMachineAddin, AddinOf("user"), AddinOf("alice")});
  EXPECT_FALSE(RemoveExcelAddinFromAllProfiles());
  EXPECT_FALSE(machine.files.Exists(kMachineAddin));
  EXPECT_TRUE(machine.files.Exists(AddinOf("user")));
  EXPECT_TRUE(machine.files.Exists(AddinOf("alice")));
}

// A missing or empty profiles folder, or missing or root-only application data, gives a shortfall
// with an empty folder and error 76. Nothing is deleted and nothing is looked up off the drive.
TEST_F(ExcelProfilesTest, SettingsThatLeadNowhereDeleteNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> profiles;
    std::optional<std::string> appData;
  };
  const Case cases[] = {
      {"no profiles folder", std::nullopt, kAppData},
      {"empty profiles folder", "", kAppData},
      {"no application data", kProfiles, std::nullopt},
      {"empty application data", kProfiles, "\\"},
  };
  const std::vector<std::string> everywhere = {
      AddinOf("user"), AddinOf("alice"), kProfiles + "\\alice\\VELTA130.xla", "C:\\VELTA130.xla",
      "C:\\Microsoft\\Excel\\XLStart\\VELTA130.xla"};
  Place(everywhere);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    machine.shellFolders.profiles = c.profiles;
    machine.shellFolders.appData = c.appData;
    lookedUp.clear();
    const auto shortfall = RemoveExcelAddinFromAllProfiles();
    ASSERT_TRUE(shortfall) << "a folder the system did not name is a removal that fell short";
    EXPECT_EQ(shortfall->folder, "");
    EXPECT_EQ(shortfall->error.number, 76);
    for (const auto& path : everywhere) EXPECT_TRUE(machine.files.Exists(path)) << path;
    EXPECT_FALSE(LookedUpOffDrive());
  }
}

// When a profile's XLStart is the program folder itself, the shipped add-in there is kept.
TEST_F(ExcelProfilesTest, TheShippedAddinInAProfileStays) {
  const std::string inAlice = kProfiles + "\\alice\\Application Data\\Microsoft\\Excel\\XLStart";
  machine.files.SetProgramFolder(inAlice);
  machine.files.AddFile(inAlice + "\\VELTA130.xla", kShippedText);
  EXPECT_FALSE(RemoveExcelAddinFromAllProfiles());
  EXPECT_TRUE(IsAddin(inAlice + "\\VELTA130.xla"));
}

}  // namespace
