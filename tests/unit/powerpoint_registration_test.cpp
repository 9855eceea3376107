/*
 * Tests the registry side of the PowerPoint add-in: the hive an installation writes and the hives
 * a search reads, the downward search through version keys, clearing one registration with its
 * error codes, the INSTALLINFO record of a folder given after -P, and the survey's linked flag.
 * Each case sets GlobalSettings and the fake OS version first, then calls the functions. The
 * fixture's Register and IsRegistered build the same key paths the assertions expect the code to
 * use.
 */
#include "powerpoint/powerpoint_registration.h"

#include <string>
#include <vector>

#include "coordination/survey.h"
#include "powerpoint/powerpoint_install_info.h"
#include "powerpoint_test.h"

namespace {

constexpr std::uint32_t kCu = platform::kHkeyCurrentUser;
constexpr std::uint32_t kLm = platform::kHkeyLocalMachine;
constexpr std::uint32_t kNt = platform::kPlatformWin32Nt;
// A platform id other than kNt, used for the non-NT rows.
constexpr std::uint32_t kWindows98 = 1;

using PowerPointRegistrationTest = PowerPointTest;

TEST_F(PowerPointRegistrationTest, TheTwoHiveRules) {
  struct Case {
    std::int16_t instType;
    const char* version;
    std::uint32_t platformId;
    bool cmdLineMode;
    const char* folderAfterP;
    std::uint32_t installHive, findingHive;
  };
  // Without a folder: InstType 1 or a non-NT platform gives HKLM, and InstType 0 on NT gives HKCU.
  // With a folder after -P in unattended mode, the installation goes to HKCU while the search
  // reads HKLM.
  const Case cases[] = {
      {0, "11.0", kNt, false, "", kCu, kCu},
      {0, "9.0", kNt, false, "", kCu, kCu},
      {0, "11.0", kWindows98, false, "", kLm, kLm},
      {1, "11.0", kNt, false, "", kLm, kLm},
      {0, "11.0", kNt, true, "", kCu, kCu},
      {1, "11.0", kNt, true, "", kLm, kLm},
      // A folder of its own is the user's, whatever else holds.
      {1, "11.0", kNt, true, "D:\\Own", kCu, kLm},
      {0, "11.0", kWindows98, true, "D:\\Own", kCu, kLm},
      // The folder counts only in unattended mode.
      {1, "11.0", kNt, false, "D:\\Own", kLm, kLm},
  };
  for (const auto& c : cases) {
    GlobalSettings.InstType = c.instType;
    GlobalSettings.PowerPointVersion = c.version;
    GlobalSettings.CmdLineMode = c.cmdLineMode;
    GlobalSettings.PowerPointInstallInfo = c.folderAfterP;
    machine.osVersion.info.platformId = c.platformId;
    const std::string shown = std::to_string(c.instType) + " " + c.version + " " +
                              std::to_string(c.platformId) + " " + c.folderAfterP;
    EXPECT_EQ(PowerPointInstallHive(), c.installHive) << shown;
    EXPECT_EQ(PowerPointFindingHives(PowerPointVersionNumber()),
              std::vector<std::uint32_t>{c.findingHive})
        << shown;
  }
  GlobalSettings.InstType = 0;
  machine.osVersion.info.platformId = kNt;
  // Version 8 is looked for in HKLM only, even for InstType 0 on NT.
  EXPECT_EQ(PowerPointFindingHives(8), std::vector<std::uint32_t>{kLm})
      << "PowerPoint 97 kept its add-ins for the machine";
  // A system that cannot tell its family: installed where every system
  // looks and the user may write, looked for in both hives.
  GlobalSettings.CmdLineMode = false;
  // When the OS version cannot be read, the installation goes to HKCU, version 11 is looked for in
  // HKCU then HKLM, and version 8 in HKLM alone.
  machine.faults.Fail(fakes::Operation::OsVersionGet);
  EXPECT_EQ(PowerPointInstallHive(), kCu);
  EXPECT_EQ(PowerPointFindingHives(11), (std::vector<std::uint32_t>{kCu, kLm}));
  EXPECT_EQ(PowerPointFindingHives(8), std::vector<std::uint32_t>{kLm});
}

TEST_F(PowerPointRegistrationTest, TheSearchGoesDownToPowerPoint97) {
  struct Case {
    std::int16_t instType;
    std::vector<std::pair<const char*, const char*>> registered;  // hive, version
    const char* found;                                            // "" when not found
  };
  // The search starts at 11.0 and stops at 8.0, so 12.0 and 7.0 are never found. For InstType 0 it
  // reads HKCU down to 9.0 and HKLM for 8.0; for InstType 1 it reads HKLM only.
  const Case cases[] = {
      {0, {}, ""},
      {0, {{"HKCU", "11.0"}, {"HKCU", "10.0"}}, "11.0"},
      {0, {{"HKCU", "10.0"}}, "10.0"},
      {0, {{"HKLM", "10.0"}}, ""},
      {0, {{"HKLM", "8.0"}}, "8.0"},
      {0, {{"HKCU", "8.0"}}, ""},
      {0, {{"HKCU", "12.0"}, {"HKCU", "7.0"}, {"HKLM", "7.0"}}, ""},
      {1, {{"HKLM", "9.0"}}, "9.0"},
      {1, {{"HKCU", "11.0"}}, ""},
  };
  for (const auto& c : cases) {
    machine.registry.Clear();
    GlobalSettings.InstType = c.instType;
    for (const auto& [hive, version] : c.registered) Register(hive, version);
    // "stale" shows the argument is always overwritten, and emptied when nothing is found.
    std::string version = "stale";
    EXPECT_EQ(FindPowerPointAddinRegistration(version), *c.found != '\0') << c.found;
    EXPECT_EQ(version, c.found);
    // Every key handle opened by the search is closed again, case by case.
    EXPECT_EQ(machine.registry.OpenHandleCount(), 0u);
  }
}

TEST_F(PowerPointRegistrationTest, ClearingTakesTheFirstRegistrationFound) {
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  Register("HKCU", "10.0");
  Register("HKCU", "9.0");
  Register("HKLM", "10.0");
  // Only HKCU 10.0, the highest registration in the hive searched, goes; its AddIns parent, HKCU
  // 9.0 and HKLM 10.0 all stay.
  EXPECT_EQ(RemovePowerPointAddinRegistration(), 0);
  EXPECT_FALSE(IsRegistered("HKCU", "10.0"));
  EXPECT_TRUE(
      machine.registry.HasKey("HKCU\\Software\\Microsoft\\Office\\10.0\\PowerPoint\\AddIns"));
  EXPECT_TRUE(IsRegistered("HKCU", "9.0"));
  EXPECT_TRUE(IsRegistered("HKLM", "10.0"));

  // InstType 1 moves the search to HKLM, so HKLM 10.0 goes next.
  GlobalSettings.InstType = 1;
  EXPECT_EQ(RemovePowerPointAddinRegistration(), 0);
  EXPECT_FALSE(IsRegistered("HKLM", "10.0"));
  EXPECT_TRUE(IsRegistered("HKCU", "9.0"));
}

TEST_F(PowerPointRegistrationTest, NothingRegisteredNothingChanged) {
  // Cleared so that only this call's key openings are checked.
  machine.registry.openings.clear();
  EXPECT_EQ(RemovePowerPointAddinRegistration(), 0);
  for (const auto& opening : machine.registry.openings) {
    EXPECT_EQ(opening.access & 0x2u, 0u) << opening.path << " was opened to be changed";
  }
}

// A registration that lost its values, or holds them in another type, is
// cleared all the same: PowerPoint would otherwise keep it for good.
TEST_F(PowerPointRegistrationTest, ARegistrationWithoutItsPathOrWithAnotherTypeIsCleared) {
  // A bare key with no values.
  machine.registry.AddKey(Registration("HKCU", "11.0"));
  EXPECT_EQ(RemovePowerPointAddinRegistration(), 0);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));

  // The key is gone after the previous step, so these calls create it again with a numeric "Path"
  // and a string "AutoLoad".
  machine.registry.SetDword(Registration("HKCU", "11.0"), "Path", 7);
  machine.registry.SetString(Registration("HKCU", "11.0"), "AutoLoad", "-1");
  EXPECT_EQ(RemovePowerPointAddinRegistration(), 0);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));

  machine.registry.SetDword(Registration("HKCU", "11.0"), "AutoLoad", 0xFFFFFFFF);
  EXPECT_EQ(RemovePowerPointAddinRegistration(), 0);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
}

TEST_F(PowerPointRegistrationTest, ARegistrationThatStaysTellsWhichStepFailed) {
  Register("HKCU", "11.0");
  machine.faults.Fail(fakes::Operation::RegistryDeleteKey);
  machine.faults.Fail(fakes::Operation::RegistryDeleteValue);
  // With both deletions failing the code is -1; failing only the "AutoLoad" value gives -2.
  EXPECT_EQ(RemovePowerPointAddinRegistration(), -1);
  machine.faults.Clear(fakes::Operation::RegistryDeleteValue);
  machine.faults.FailWhen(fakes::Operation::RegistryDeleteValue,
                          [](const std::string& name) { return name == "AutoLoad"; });
  EXPECT_EQ(RemovePowerPointAddinRegistration(), -2);
  machine.faults.Clear(fakes::Operation::RegistryDeleteValue);
  // Both values are restored, so that only the key deletion, still failing, gives -3.
  Register("HKCU", "11.0");
  EXPECT_EQ(RemovePowerPointAddinRegistration(), -3);
  EXPECT_TRUE(IsRegistered("HKCU", "11.0"));
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), std::nullopt)
      << "its values went before the key failed";
}

TEST_F(PowerPointRegistrationTest, TheRecordIsKeptBesideTheOtherApplications) {
  std::string folder = "stale";
  // Without a record, reading fails and empties the argument.
  EXPECT_FALSE(GetPowerPointInstallInfo(folder));
  EXPECT_EQ(folder, "");
  EXPECT_FALSE(SetPowerPointInstallInfo("D:\\Own"))
      << "the product's key is the installer's to make";
  machine.registry.AddKey(kProductKey);
  ASSERT_TRUE(SetPowerPointInstallInfo("D:\\Own"));
  EXPECT_EQ(Record(), "D:\\Own");
  ASSERT_TRUE(GetPowerPointInstallInfo(folder));
  EXPECT_EQ(folder, "D:\\Own");
  // Deleting succeeds once and fails once the record is gone.
  EXPECT_TRUE(DeletePowerPointInstallInfo());
  EXPECT_FALSE(DeletePowerPointInstallInfo());
  EXPECT_EQ(Record(), std::nullopt);
}

TEST_F(PowerPointRegistrationTest, TheSurveyCountsARegistrationOfAnyVersionSearched) {
  // A registration of 8.0 in HKLM is enough for the linked flag.
  Register("HKLM", "8.0");
  SurveyLinkedState();
  EXPECT_TRUE(GlobalSettings.PowerPointLinked);
  machine.registry.Clear();
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PowerPointLinked);
  Register("HKCU", "11.0");
  // With no PowerPoint version, an HKCU 11.0 registration no longer counts.
  GlobalSettings.PowerPointVersion = "";
  SurveyLinkedState();
  EXPECT_FALSE(GlobalSettings.PowerPointLinked) << "PowerPoint is not installed";
}

}  // namespace
