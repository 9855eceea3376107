/*
 * Tests UninstallPowerPointAddin against the fake machine of the PowerPointTest fixture, whose
 * helpers place the add-in's registrations by hive and Office version, the record of an
 * installation folder, files and injected faults. Each test arranges the machine, calls the
 * removal once or in a loop, and checks the returned flag, the message it fills, what is left in
 * the registry and on disk, and GlobalSettings. Interactive runs are the fixture's default and
 * Unattended() switches to unattended ones. The failure texts, in English and Japanese, are
 * collected in kRemovalFailures and run as one parameterized suite.
 */
#include "powerpoint/powerpoint_uninstall.h"

#include <string>

#include "powerpoint_test.h"

namespace {

// Platform id given to the fake system in the ReadOnlyBeforeNt case, which selects the older
// system's wording of the read-only message.
constexpr std::uint32_t kWindows98 = 1;
// The copy under the recorded folder: a record of either "D:\\Own" or "D:\\Own\\" leads the
// removal to this file.
const std::string kCopy = "D:\\Own\\VELTA130.ppa";

class PowerPointUninstallTest : public PowerPointTest {
 protected:
  // Clears the message before each call so that a loop that calls twice checks only the text of
  // its own call.
  bool Uninstall() {
    message = "";
    return UninstallPowerPointAddin(message);
  }
  std::string message;
};

// An interactive removal deletes only the registration: the AddIns key, the copy, the record and
// the shipped add-in all stay, and PowerPointInstallInfo stays empty.
TEST_F(PowerPointUninstallTest, TheDialogClearsTheRegistrationAndNeverReadsTheRecord) {
  Register("HKCU", "11.0");
  SetRecord("D:\\Own");
  machine.files.AddFile(kCopy, "copy");
  ASSERT_TRUE(Uninstall());
  EXPECT_EQ(message, "");
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_TRUE(
      machine.registry.HasKey("HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns"));
  EXPECT_TRUE(machine.files.Exists(kCopy));
  EXPECT_EQ(Record(), "D:\\Own");
  EXPECT_EQ(GlobalSettings.PowerPointInstallInfo, "");
  EXPECT_TRUE(IsAddin(kShipped));
}

// A system that does not tell its version does not say which hive holds the
// registration: a zeroed record is no older system, and both hives are cleared.
TEST_F(PowerPointUninstallTest, AnUnknownSystemClearsTheRegistrationInBothHives) {
  // The interactive pass runs first, and Unattended() carries over to the second; both passes
  // register again because the first pass removed the registrations.
  for (const bool unattended : {false, true}) {
    if (unattended) Unattended();
    Register("HKCU", "11.0");
    Register("HKLM", "10.0");
    // Lets the HKLM registration be deleted as well as the HKCU one.
    machine.registry.userIsAdministrator = true;
    machine.faults.Fail(fakes::Operation::OsVersionGet);
    ASSERT_TRUE(Uninstall()) << message;
    EXPECT_EQ(message, "");
    EXPECT_FALSE(IsRegistered("HKCU", "11.0")) << unattended;
    EXPECT_FALSE(IsRegistered("HKLM", "10.0")) << unattended;
  }
}

// The record keeps its trailing backslash, and PowerPointInstallInfo receives the record's text
// unchanged, backslash included.
TEST_F(PowerPointUninstallTest, UnattendedRemovesTheRecordedCopyTheRegistrationAndTheRecord) {
  Unattended("ignored");
  SetRecord("D:\\Own\\");
  machine.files.AddFile(kCopy, "copy");
  Register("HKCU", "11.0", "VELTA130", kCopy);
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(kCopy));
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_EQ(Record(), std::nullopt);
  EXPECT_EQ(GlobalSettings.PowerPointInstallInfo, "D:\\Own\\") << "the record's folder";
}

// The registration of an installation into a folder of its own is the
// user's, even for a machine-wide product.
TEST_F(PowerPointUninstallTest, TheRecordedFolderLeadsToTheUsersHive) {
  // Even with InstType 1 the HKCU registration goes and the HKLM one stays.
  Unattended();
  GlobalSettings.InstType = 1;
  SetRecord("D:\\Own");
  Register("HKCU", "11.0", "VELTA130", kCopy);
  Register("HKLM", "11.0");
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_TRUE(IsRegistered("HKLM", "11.0"));
}

// With no registration to remove, the copy is still deleted but the record is not.
TEST_F(PowerPointUninstallTest, NothingRegisteredKeepsTheRecordButTheCopyGoes) {
  Unattended();
  SetRecord("D:\\Own");
  machine.files.AddFile(kCopy, "copy");
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(kCopy));
  EXPECT_EQ(Record(), "D:\\Own");
}

// Whatever an earlier Office left registered would still count as the
// coordination after a removal; every version's registration goes.
TEST_F(PowerPointUninstallTest, RegistrationsInSeveralVersionsAllGo) {
  // Afterwards HKCU 11.0, 10.0 and 9.0 and HKLM 8.0 are gone, while HKCU 8.0, HKLM 10.0 and HKCU
  // 12.0 remain.
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  Register("HKCU", "11.0");
  Register("HKCU", "10.0");
  Register("HKCU", "9.0");
  Register("HKLM", "8.0");
  Register("HKCU", "8.0");   // PowerPoint 97 kept its add-ins for the machine only
  Register("HKLM", "10.0");  // not where this machine's rule looks
  Register("HKCU", "12.0");  // newer than the installed PowerPoint
  ASSERT_TRUE(Uninstall());
  for (const char* version : {"11.0", "10.0", "9.0"}) {
    EXPECT_FALSE(IsRegistered("HKCU", version)) << version;
  }
  EXPECT_FALSE(IsRegistered("HKLM", "8.0"));
  EXPECT_TRUE(IsRegistered("HKCU", "8.0"));
  EXPECT_TRUE(IsRegistered("HKLM", "10.0"));
  EXPECT_TRUE(IsRegistered("HKCU", "12.0"));
}

TEST_F(PowerPointUninstallTest, AnOlderRegistrationWithoutItsPathGoesToo) {
  // The key holds only an AutoLoad value and no Path, yet it is still removed.
  machine.registry.SetDword(Registration("HKCU", "10.0"), "AutoLoad", 0xFFFFFFFF);
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(IsRegistered("HKCU", "10.0"));
}

// A removal that leaves PowerPoint loading the add-in has failed; the
// record stays, so that it can be run again.
TEST_F(PowerPointUninstallTest, ARegistrationThatCannotBeDeletedIsAFailure) {
  // AddKey with false makes the registration key one this user cannot delete, so both language
  // passes fail the same way.
  Unattended();
  SetRecord("D:\\Own");
  Register("HKCU", "11.0", "VELTA130", kCopy);
  machine.registry.AddKey(Registration("HKCU", "11.0"), false);
  // An empty Lang gives the English text and "JPN" gives the Japanese one.
  for (const bool japanese : {false, true}) {
    GlobalSettings.Lang = japanese ? "JPN" : "";
    EXPECT_FALSE(Uninstall());
    EXPECT_EQ(message, japanese ? "VELTA/PowerPoint 連携翻訳の登録の削除に失敗しました。\r\n"
                                  "処理を中止します。"
                                : "The deletion of the registration of the VELTA/PowerPoint "
                                  "Translation failed.\r\nProcessing will be terminated.");
  }
  // After two failed runs the registration still points at the copy and the record is still there.
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kCopy);
  EXPECT_EQ(Record(), "D:\\Own");
}

TEST_F(PowerPointUninstallTest, ARecordOfNoFolderDeletesNoFile) {
  // Clearing lookedUp makes LookedUpOffDrive see only this call's lookups; an empty record deletes
  // the registration and the record but looks up no file.
  for (const char* recorded : {""}) {
    Unattended();
    SetRecord(recorded);
    Register("HKCU", "11.0");
    lookedUp.clear();
    ASSERT_TRUE(Uninstall()) << recorded;
    EXPECT_TRUE(IsAddin(kShipped)) << recorded;
    EXPECT_FALSE(LookedUpOffDrive()) << recorded;
    EXPECT_FALSE(IsRegistered("HKCU", "11.0")) << recorded;
    EXPECT_EQ(Record(), std::nullopt) << recorded;
  }
}

// A record that cannot be read, or names a root where no copy was ever put,
// may hide a copy the removal cannot find: it says so, as Word's and
// Excel's do, and keeps the record and the registration for the next run.
TEST_F(PowerPointUninstallTest, ARecordThatLeadsToNoFolderIsToldAndKept) {
  // Both a record that cannot be read and a record of "\\" stop with "76 Path not found" and keep
  // the registration and the record.
  for (const bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "a root");
    Unattended();
    SetRecord(unreadable ? "D:\\Own" : "\\");
    Register("HKCU", "11.0");
    if (unreadable) machine.faults.Fail(fakes::Operation::RegistryQueryValue);
    lookedUp.clear();
    EXPECT_FALSE(Uninstall());
    EXPECT_EQ(message, "76 Path not found\r\nProcessing will be terminated.");
    EXPECT_FALSE(LookedUpOffDrive());
    EXPECT_TRUE(IsRegistered("HKCU", "11.0"));
    // The query fault is lifted before Record() reads the record, so that read can succeed; the
    // unreadable case runs second, so the first pass is never faulted.
    machine.faults.Clear(fakes::Operation::RegistryQueryValue);
    EXPECT_NE(Record(), std::nullopt);
  }
}

// One failure case: name becomes the test's suffix, arrange sets up the machine and the settings,
// and the two strings are the expected messages.
struct RemovalFailure {
  const char* name;
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  std::string english;
  std::string japanese;
};

// Command-line mode with a record of "D:\\Own\\" and a read-only copy; the expected messages show
// the folder as "D:\\Own", without the trailing backslash.
void ReadOnlyCopy(fakes::FakeMachine& m, GlobalSettingsRecord& s) {
  s.CmdLineMode = true;
  m.registry.SetString("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO",
                       "MS-PowerPoint", "D:\\Own\\");
  m.files.AddFile(kCopy, "copy", platform::kAttrReadOnly);
}

const RemovalFailure kRemovalFailures[] = {
    {"PowerPoint97",
     [](fakes::FakeMachine&, GlobalSettingsRecord& s) { s.PowerPointVersion = "8.0"; },
     "When you are not using PowerPoint2000 or later, the VELTA/PowerPoint Translation cannot "
     "be uninstalled.\r\nPlease check the version of your PowerPoint.",
     "PowerPoint2000 以降を使用していない場合は、VELTA/PowerPoint 連携のｱﾝｲﾝｽﾄｰﾙは行えません。\r\n"
     "お使いの PowerPoint のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {"ReadOnlyOnNt", ReadOnlyCopy,
     "VELTA/PowerPoint Translation cannot be uninstalled because you do not have write "
     "privileges \r\n"
     " to the following folders. \r\n"
     "Please ask your system administrator to set the write privilege,\r\n"
     "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
     "  Folder: D:\\Own",
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/PowerPoint 連携翻訳をｱﾝｲﾝｽﾄｰﾙ\r\n"
     "することができません。\r\n"
     "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator \r\n"
     "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。\r\n"
     "  ﾌｫﾙﾀﾞ: D:\\Own"},
    {"ReadOnlyBeforeNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       ReadOnlyCopy(m, s);
       // The only difference from ReadOnlyOnNt, and it yields a different English and Japanese
       // text.
       m.osVersion.info.platformId = kWindows98;
     },
     "VELTA/PowerPoint Translation cannot be uninstalled because you do not have write "
     "privileges\r\n"
     "to the following folders.\r\n"
     "If VELTA Toolbar is registered as add-in, please delete the add-in.\r\n"
     "If other applications are running, quit them then uninstall.\r\n"
     "   Folder: D:\\Own",
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/PowerPoint 連携翻訳をｱﾝｲﾝｽﾄｰﾙ\r\n"
     "することができません。 \r\n"
     "VELTA Toolbar がｱﾄﾞｲﾝに登録されている場合は、ｱﾄﾞｲﾝを削除してください。または、\r\n"
     "他のｱﾌﾟﾘｹｰｼｮﾝを実行している場合は､終了させてからｱﾝｲﾝｽﾄｰﾙを行ってください。\r\n"
     "  ﾌｫﾙﾀﾞ: D:\\Own"},
    {"DiskNotReady",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       ReadOnlyCopy(m, s);
       // The read-only setup with a failing delete that returns this code; the expected message is
       // the disk-not-ready text instead of the read-only one.
       m.faults.FailWithCode(fakes::Operation::FilesDeleteFile, 21);
     },
     "71 Disk not ready\r\nProcessing will be terminated.",
     "71 Disk not ready\r\n処理を中止します。"},
};

class PowerPointRemovalFailureTest : public PowerPointUninstallTest,
                                     public ::testing::WithParamInterface<RemovalFailure> {};

// arrange runs again in each language pass, so it must give the same setup when repeated; in every
// case both registrations survive both failures.
TEST_P(PowerPointRemovalFailureTest, TellsWhyInEitherLanguageAndLeavesTheRegistration) {
  const RemovalFailure& failure = GetParam();
  Register("HKCU", "11.0");
  Register("HKLM", "8.0");
  for (const bool japanese : {false, true}) {
    GlobalSettings.Lang = japanese ? "JPN" : "ENG";
    failure.arrange(machine, GlobalSettings);
    EXPECT_FALSE(Uninstall());
    EXPECT_EQ(message, japanese ? failure.japanese : failure.english);
  }
  EXPECT_TRUE(IsRegistered("HKCU", "11.0"));
  EXPECT_TRUE(IsRegistered("HKLM", "8.0"));
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Messages, PowerPointRemovalFailureTest,
                         ::testing::ValuesIn(kRemovalFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
