/*
 * Tests InstallPowerPointAddin on the PowerPointTest machine: which hive and folder the add-in is
 * registered from, for user-wide and machine-wide products, in the dialog and unattended. The
 * tests also cover how an unattended folder is copied into and recorded, and how a recorded
 * earlier copy and its registration are removed first. A table of failure rows checks that each
 * failing step returns false with its own English or Japanese text. Each row's arrange function is
 * applied once per language. Install empties message before each call, so each check sees only
 * that call's text.
 */
#include "powerpoint/powerpoint_install.h"

#include <string>

#include "powerpoint_test.h"

namespace {

// The platform id these tests use for Windows 98.
constexpr std::uint32_t kWindows98 = 1;

class PowerPointInstallTest : public PowerPointTest {
 protected:
  bool Install() {
    // Emptied before each call so message holds only this call's text; the failure test calls
    // Install twice in a row.
    message = "";
    return InstallPowerPointAddin(message);
  }
  std::string message;
};

TEST_F(PowerPointInstallTest, TheDialogRegistersTheShippedAddinForTheUser) {
  ASSERT_TRUE(Install());
  EXPECT_EQ(message, "");
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kShipped);
  EXPECT_EQ(AutoLoad("HKCU", "11.0"), 0xFFFFFFFFu);
  EXPECT_FALSE(IsRegistered("HKLM", "11.0"));
  EXPECT_FALSE(machine.registry.HasKey(kRecordKey))
      << "only an unattended installation is recorded";
  EXPECT_TRUE(IsAddin(kShipped));
  // Every registry handle the installation opened has been closed again.
  EXPECT_EQ(machine.registry.OpenHandleCount(), 0u);
}

// The program's folder is asked for once: when a later answer is none, the
// add-in registered is still the one that was found, never "\VELTA130.ppa".
TEST_F(PowerPointInstallTest, TheAddinFoundIsTheAddinRegistered) {
  int asked = 0;
  // The first ask is answered and every later one fails: asked becomes 1 on the first call, so no
  // fault, and 2 on the next, so the fault fires.
  machine.faults.FailWhen(fakes::Operation::FilesProgramFolder,
                          [&asked](const std::string&) { return ++asked > 1; });
  ASSERT_TRUE(Install()) << message;
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kShipped);
}

TEST_F(PowerPointInstallTest, AMachineWideProductRegistersForTheMachine) {
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  // InstType 1 makes the dialog register under HKLM; unattended into a folder, the registration
  // goes under HKCU even with this value.
  GlobalSettings.InstType = 1;
  ASSERT_TRUE(Install());
  EXPECT_EQ(RegisteredPath("HKLM", "11.0"), kShipped);
  EXPECT_EQ(AutoLoad("HKLM", "11.0"), 0xFFFFFFFFu);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
}

// PowerPoint makes its keys below the user's hive when it first runs; the
// add-in is registered before that as well.
TEST_F(PowerPointInstallTest, AUserWhoNeverRanPowerPointGetsTheKeysMade) {
  // Only HKCU\Software\Microsoft and the install root's Path are left, so the keys below them must
  // be created by Install for the registration to appear.
  machine.registry.Clear();
  machine.registry.AddKey("HKCU\\Software\\Microsoft");
  machine.registry.SetString(kInstallRootKey, "Path", kOfficeFolder);
  ASSERT_TRUE(Install()) << message;
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kShipped);
}

TEST_F(PowerPointInstallTest, UnattendedWithoutAFolderRegistersTheShippedAddinAndRecordsThat) {
  machine.registry.userIsAdministrator = true;  // the machine's keys are written too
  Unattended();
  machine.osVersion.info.platformId = kWindows98;
  ASSERT_TRUE(Install());
  EXPECT_EQ(RegisteredPath("HKLM", "11.0"), kShipped) << "the platform's hive";
  // With no folder the record is written empty; a missing record would read as nullopt instead.
  EXPECT_EQ(Record(), "");
}

TEST_F(PowerPointInstallTest, UnattendedIntoAFolderCopiesAndRegistersFromThereForTheUser) {
  // The folder is typed with a trailing separator; the add-in path still gets a single one, as
  // D:\New becomes D:\New\VELTA130.ppa in the next test.
  Unattended("D:\\Own\\");
  GlobalSettings.InstType = 1;
  machine.osVersion.info.platformId = kWindows98;
  machine.files.AddFolder("D:\\Own");
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsAddin("D:\\Own\\VELTA130.ppa"));
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), "D:\\Own\\VELTA130.ppa");
  EXPECT_EQ(AutoLoad("HKCU", "11.0"), 0xFFFFFFFFu);
  // Even with InstType 1 and Windows 98, copying into a folder registers only for the user.
  EXPECT_FALSE(IsRegistered("HKLM", "11.0"));
  EXPECT_EQ(Record(), "D:\\Own\\") << "the folder as it was typed";
}

TEST_F(PowerPointInstallTest, UnattendedFirstTakesAwayTheRecordedCopyAndTheOldRegistration) {
  Unattended("D:\\New");
  machine.files.AddFolder("D:\\New");
  // An older add-in in the new folder is replaced, and the one in the recorded old folder is
  // deleted.
  machine.files.AddFile("D:\\New\\VELTA130.ppa", "older add-in");
  machine.files.AddFile("E:\\Old\\VELTA130.ppa", "older add-in");
  SetRecord("E:\\Old\\");
  // The old registration is under 10.0 while the new one goes under 11.0, so the removal reaches a
  // version other than the one being registered.
  Register("HKCU", "10.0", "VELTA130", "E:\\Old\\VELTA130.ppa");
  ASSERT_TRUE(Install());
  EXPECT_FALSE(machine.files.Exists("E:\\Old\\VELTA130.ppa"));
  EXPECT_FALSE(IsRegistered("HKCU", "10.0"));
  EXPECT_TRUE(IsAddin("D:\\New\\VELTA130.ppa"));
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), "D:\\New\\VELTA130.ppa");
  EXPECT_EQ(Record(), "D:\\New");
}

// "-P \" would put the add-in at the root of the current drive; an empty
// record would take it from there.
TEST_F(PowerPointInstallTest, AFolderThatIsOnlyASeparatorNamesNoFolder) {
  Unattended("\\");
  SetRecord("\\");
  // Install fails, nothing is looked up at a drive root, and the record that read "\" is gone
  // afterwards.
  EXPECT_FALSE(Install());
  EXPECT_EQ(message,
            "VELTA/PowerPoint Translation installation failed.\r\n"
            "Please refer to [Precaution on Installing Application Translation] in Help.");
  EXPECT_FALSE(LookedUpOffDrive());
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
  EXPECT_EQ(Record(), std::nullopt);
}

TEST_F(PowerPointInstallTest, OtherVersionsAreOfferedBeforeTheRegistrationAlsoUnattended) {
  Unattended();
  // The VELTA70 line names P70, which is registered under 11.0 just below; the single Yes answer
  // lets the offered removal go ahead.
  WriteVida("[Addin]\nVELTA130=VELTA130\nVELTA70=a,b,P70\n");
  Register("HKCU", "11.0", "P70", "C:\\Old\\P70.PPA");
  machine.messageBoxes.answers = {platform::kIdYes};
  ASSERT_TRUE(Install());
  EXPECT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_FALSE(IsRegistered("HKCU", "11.0", "P70"));
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), kShipped);
  // The error state is left clear after the offer.
  EXPECT_EQ(LastError().number, 0);
}

// A user key that may be read but not written keeps the registration as it was.
TEST_F(PowerPointInstallTest, AUserKeyThatCannotBeWrittenFailsAtThePath) {
  Register("HKCU", "11.0", "VELTA130", "D:\\Elsewhere\\VELTA130.ppa");
  // The existing key is added again as readable but not writable, so writing Path fails.
  machine.registry.AddKey(Registration("HKCU", "11.0"), false);
  EXPECT_FALSE(Install());
  EXPECT_EQ(message,
            "The registration of the installation pass of the VELTA/PowerPoint Translation "
            "failed.\r\nThe installation of the VELTA/PowerPoint Translation will be terminated.");
  EXPECT_EQ(RegisteredPath("HKCU", "11.0"), "D:\\Elsewhere\\VELTA130.ppa");
}

struct InstallFailure {
  const char* name;
  // arrange gets both the machine and the settings, so a row can change either; the two texts are
  // what message must equal in each language.
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  std::string english;
  std::string japanese;
};

// Sends Install down the unattended path into D:\Own\, with that folder present; the rows that use
// it fail at a step of that path.
void IntoOwnFolder(fakes::FakeMachine& m, GlobalSettingsRecord& s) {
  s.CmdLineMode = true;
  s.PowerPointInstallInfo = "D:\\Own\\";
  m.files.AddFolder("D:\\Own");
  m.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
}

void FailOn(fakes::FakeMachine& m, fakes::Operation operation, const std::string& argument) {
  // The predicate keeps its own copy of argument, since the fault stays registered after FailOn
  // returns.
  m.faults.FailWhen(operation, [argument](const std::string& a) { return a == argument; });
}

// The folder shows as D:\Own, without the separator it was typed with.
const std::string kNoWriteEnglish =
    "VELTA/PowerPoint Translation cannot be installed because you do not have write privileges "
    "\r\nto the following folders.\r\n"
    "Please ask your system administrator to set the write privilege, \r\n"
    "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
    "  Folder: D:\\Own";
const std::string kNoWriteJapanese =
    "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/PowerPoint 連携翻訳をｲﾝｽﾄｰﾙ\r\n"
    "することができません。\r\n"
    "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator \r\n"
    "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。\r\n"
    "  ﾌｫﾙﾀﾞ: D:\\Own";
const std::string kFailedEnglish =
    "VELTA/PowerPoint Translation installation failed.\r\n"
    "Please refer to [Precaution on Installing Application Translation] in Help.";
const std::string kFailedJapanese =
    "VELTA/PowerPoint 連携のｲﾝｽﾄｰﾙに失敗しました。\r\n"
    "ﾍﾙﾌﾟ「連携翻訳のｲﾝｽﾄｰﾙに関する注意」をご確認ください。";
// This line is appended to the key, value, Path and AutoLoad texts, but not to the record text.
const std::string kTerminatedEnglish =
    "\r\nThe installation of the VELTA/PowerPoint Translation will be terminated.";
const std::string kTerminatedJapanese = "\r\nVELTA/PowerPoint 連携翻訳のｲﾝｽﾄｰﾙを中止します。";

const InstallFailure kInstallFailures[] = {
    {"PowerPoint97",
     [](fakes::FakeMachine&, GlobalSettingsRecord& s) { s.PowerPointVersion = "8.0"; },
     "PowerPoint2000 or later is necessary to use the VELTA/PowerPoint Translation.\r\n"
     "Please check the version of your PowerPoint.",
     "VELTA/PowerPoint 連携翻訳を使用するには、PowerPoint2000 以降が必要です。\r\n"
     "お使いの PowerPoint のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {"FilesMissing",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       static_cast<void>(m.files.DeleteFile("C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.ppa"));
     },
     "Files necessary for installation cannot be found.\r\n"
     "Please reinstall following the steps in the VELTA Users Guide.",
     "ｲﾝｽﾄｰﾙに必要なﾌｧｲﾙが見つかりません。\r\n"
     "VELTA ﾕｰｻﾞｰｽﾞ･ｶﾞｲﾄﾞの手順に従って、ｲﾝｽﾄｰﾙを再実行してください。"},
    {"AddInsKeyNotMade",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // Only the key creation whose argument is AddIns fails; other key creations succeed.
       FailOn(m, fakes::Operation::RegistryCreateKey, "AddIns");
     },
     "Creation of the registry key failed." + kTerminatedEnglish,
     "ﾚｼﾞｽﾄﾘｷｰの作成に失敗しました。" + kTerminatedJapanese},
    {"RegistrationKeyNotMade",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       FailOn(m, fakes::Operation::RegistryCreateKey, "VELTA130");
     },
     "Creation of the registry value failed." + kTerminatedEnglish,
     "ﾚｼﾞｽﾄﾘ値の作成に失敗しました。" + kTerminatedJapanese},
    {"PathNotWritten",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       FailOn(m, fakes::Operation::RegistrySetValue, "Path");
     },
     "The registration of the installation pass of the VELTA/PowerPoint Translation failed." +
         kTerminatedEnglish,
     "VELTA/PowerPoint 連携翻訳のﾊﾟｽの登録に失敗しました。" + kTerminatedJapanese},
    {"AutoLoadNotWritten",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       FailOn(m, fakes::Operation::RegistrySetValue, "AutoLoad");
     },
     "The setting of the VELTA/PowerPoint Translation failed." + kTerminatedEnglish,
     "VELTA/PowerPoint 連携翻訳の設定に失敗しました。" + kTerminatedJapanese},
    {"RecordNotWritten",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       IntoOwnFolder(m, s);
       // A failed record write gives the record text without the terminated line.
       FailOn(m, fakes::Operation::RegistrySetValue, "MS-PowerPoint");
     },
     "The registration of the installation pass of the VELTA/PowerPoint Translation failed.",
     "VELTA/PowerPoint 連携翻訳のｲﾝｽﾄｰﾙﾊﾟｽの登録に失敗しました。"},
    {"ReadOnlyTargetOnNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       IntoOwnFolder(m, s);
       m.files.AddFile("D:\\Own\\VELTA130.ppa", "older add-in", platform::kAttrReadOnly);
     },
     kNoWriteEnglish, kNoWriteJapanese},
    {"ReadOnlyTargetBeforeNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       IntoOwnFolder(m, s);
       m.files.AddFile("D:\\Own\\VELTA130.ppa", "older add-in", platform::kAttrReadOnly);
       // On Windows 98 the read-only target gives the same text as on NT.
       m.osVersion.info.platformId = kWindows98;
     },
     kNoWriteEnglish, kNoWriteJapanese},
    {"HiddenTarget",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       IntoOwnFolder(m, s);
       // A hidden target gives the same no-write text as a read-only one.
       m.files.AddFile("D:\\Own\\VELTA130.ppa", "older add-in", platform::kAttrHidden);
     },
     kNoWriteEnglish, kNoWriteJapanese},
    {"DiskFull",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       IntoOwnFolder(m, s);
       // A copy that fails with code 112 gives the general failure text, not the no-write text.
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, 112);
     },
     kFailedEnglish, kFailedJapanese},
    {"TargetFolderMissing",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       IntoOwnFolder(m, s);
       // The typed folder was never created, while D:\Own was.
       s.PowerPointInstallInfo = "D:\\Gone";
     },
     kFailedEnglish, kFailedJapanese},
};

class PowerPointInstallFailureTest : public PowerPointInstallTest,
                                     public ::testing::WithParamInterface<InstallFailure> {};

TEST_P(PowerPointInstallFailureTest, TellsWhyInEitherLanguage) {
  const InstallFailure& failure = GetParam();
  for (const bool japanese : {false, true}) {
    GlobalSettings.Lang = japanese ? "JPN" : "ENG";
    // arrange runs again for the second language on the same machine, so each row must give the
    // same failure when applied twice.
    failure.arrange(machine, GlobalSettings);
    EXPECT_FALSE(Install());
    EXPECT_EQ(message, japanese ? failure.japanese : failure.english);
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, PowerPointInstallFailureTest,
                         ::testing::ValuesIn(kInstallFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerPointInstallTest, WithoutTheShippedAddinTheOldRegistrationIsAlreadyCleared) {
  Register("HKCU", "11.0");
  // With the shipped add-in gone, Install fails, yet the 11.0 registration made above has already
  // been removed, so removal comes before the check for the file.
  static_cast<void>(machine.files.DeleteFile(kShipped));
  EXPECT_FALSE(Install());
  EXPECT_FALSE(IsRegistered("HKCU", "11.0"));
}

}  // namespace
