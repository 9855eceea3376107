/*
 * Tests InstallExcelAddin, which copies the shipped add-in into an XLStart folder. In unattended
 * mode with a folder, it copies into that folder instead and lists the add-in in Excel through
 * automation. Install() clears message before each call, so each expectation sees only that call's
 * text. The positive tests check where the copy lands, what record is written, how earlier copies
 * and other versions are cleaned up, and how often Excel is started, quit or given a workbook. The
 * parameterised suite maps each arranged failure to its English and then Japanese message on the
 * same machine.
 */
#include "excel/excel_install.h"

#include <algorithm>
#include <string>

#include "excel_test.h"

namespace {

class ExcelInstallTest : public ExcelTest {
 protected:
  // Resets message so that text from an earlier call in the same test cannot satisfy a later
  // expectation.
  bool Install() {
    message = "";
    return InstallExcelAddin(message);
  }
  std::string message;
};

// In interactive mode the older user copy is overwritten and the machine-wide copy stays. Once the
// user copy is deleted, a second install removes the machine-wide copy too. No record key is
// written and Excel is never started.
TEST_F(ExcelInstallTest, InteractiveInstallOnlyPutsTheAddinIntoTheUsersXlStart) {
  machine.files.AddFile(kUserAddin, "older add-in");
  machine.files.AddFile(kMachineAddin);
  ASSERT_TRUE(Install());
  EXPECT_EQ(message, "");
  EXPECT_TRUE(IsAddin(kUserAddin));
  EXPECT_TRUE(machine.files.Exists(kMachineAddin))
      << "the machine-wide copy goes only when the XLStart folder held none";
  EXPECT_FALSE(machine.registry.HasKey(kRecordKey));
  EXPECT_EQ(Excel().starts, 0);

  machine.files.DeleteFile(kUserAddin);
  ASSERT_TRUE(Install());
  EXPECT_FALSE(machine.files.Exists(kMachineAddin));
  EXPECT_TRUE(IsAddin(kUserAddin));
}

// With InstType 1 the target is the machine-wide XLStart, and no user copy is made.
TEST_F(ExcelInstallTest, InstType1InstallsIntoTheMachineWideXlStart) {
  GlobalSettings.InstType = 1;
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsAddin(kMachineAddin));
  EXPECT_FALSE(machine.files.Exists(kUserAddin));
}

// Unattended without a folder: the add-in is copied into the user XLStart, an empty record marks
// that no folder was given, and Excel is not started.
TEST_F(ExcelInstallTest, UnattendedInstallWithoutAFolderRecordsThatAndLeavesExcelAlone) {
  Unattended();
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsAddin(kUserAddin));
  EXPECT_EQ(Record(), "");
  EXPECT_EQ(Excel().starts, 0);
}

// With a folder, the copy goes there instead of XLStart and the record keeps the trailing
// backslash. Excel is started once and a workbook added. The add-in is appended after the existing
// entry and checked, then Excel quits. The Add-in Manager keeps no value for the new path.
TEST_F(ExcelInstallTest, UnattendedInstallIntoAFolderOfItsOwnInstallsItInExcel) {
  Unattended("D:\\Add ins\\");
  machine.files.AddFolder("D:\\Add ins");
  Excel().addIns = {{"Other.xla", true, "E:\\Other.xla"}};
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsAddin("D:\\Add ins\\VELTA130.xla"));
  EXPECT_FALSE(machine.files.Exists(kUserAddin));
  EXPECT_EQ(Record(), "D:\\Add ins\\") << "the folder as it was typed";
  ASSERT_EQ(Excel().addIns.size(), 2u);
  EXPECT_EQ(Excel().addIns[1].file, "D:\\Add ins\\VELTA130.xla");
  EXPECT_TRUE(Excel().addIns[1].installed);
  EXPECT_FALSE(Remembered("D:\\Add ins\\VELTA130.xla"));
  EXPECT_EQ(Excel().starts, 1);
  EXPECT_EQ(Excel().workbooksAdded, 1);
  EXPECT_EQ(Excel().quits, 1);
}

// An add-in of the same name already listed is uninstalled and Excel is
// restarted; the one at this path is forgotten once Excel has quit.
TEST_F(ExcelInstallTest, AListedAddinOfTheSameNameMakesWayFirst) {
  // The listed entry matches the add-in's name only when case is ignored. Making way for it costs
  // a second start, workbook and quit, and the entry ends up with the new file's spelling.
  Unattended("D:\\Addins");
  machine.files.AddFolder("D:\\Addins");
  Excel().addIns = {{"velta130.XLA", true, "D:\\Addins\\velta130.XLA"}};
  ASSERT_TRUE(Install());
  ASSERT_EQ(Excel().addIns.size(), 1u);
  EXPECT_EQ(Excel().addIns[0].file, "D:\\Addins\\VELTA130.xla");
  EXPECT_TRUE(Excel().addIns[0].installed);
  EXPECT_FALSE(Remembered("D:\\Addins\\VELTA130.xla"));
  EXPECT_EQ(Excel().starts, 2);
  EXPECT_EQ(Excel().workbooksAdded, 2);
  EXPECT_EQ(Excel().quits, 2);

  // This time the listed copy lies in another folder. It stays listed but unchecked and is
  // remembered in the manager key, while the new add-in becomes a second, checked entry.
  Excel().addIns = {{"VELTA130.xla", true, "E:\\Elsewhere\\VELTA130.xla"}};
  ASSERT_TRUE(Install());
  ASSERT_EQ(Excel().addIns.size(), 2u);
  EXPECT_FALSE(Excel().addIns[0].installed) << "only uninstalled: it lies elsewhere";
  EXPECT_TRUE(Remembered("E:\\Elsewhere\\VELTA130.xla"));
  EXPECT_TRUE(Excel().addIns[1].installed);
}

// The folder from an earlier run is cleaned before the new install: the file is deleted and its
// entry unchecked and forgotten, with no workbook added. The record is then reset to empty for the
// XLStart install.
TEST_F(ExcelInstallTest, UnattendedInstallFirstTakesAwayTheRecordedOne) {
  Unattended();
  SetRecord("E:\\Old\\");
  machine.files.AddFile("E:\\Old\\VELTA130.xla");
  Excel().addIns = {{"VELTA130.xla", true, "E:\\Old\\VELTA130.xla"}};
  ASSERT_TRUE(Install());
  EXPECT_FALSE(machine.files.Exists("E:\\Old\\VELTA130.xla"));
  ASSERT_EQ(Excel().addIns.size(), 1u);
  EXPECT_FALSE(Excel().addIns[0].installed);
  EXPECT_FALSE(Remembered("E:\\Old\\VELTA130.xla")) << "Excel forgets it when it next starts";
  EXPECT_EQ(Excel().workbooksAdded, 0) << "taking it out needs no workbook";
  EXPECT_EQ(Record(), "");
  EXPECT_TRUE(IsAddin(kUserAddin));
}

// A record that names no folder names no add-in for Excel to forget: the
// one listed under the add-in's name is still unchecked.
TEST_F(ExcelInstallTest, ARecordOfNoFolderHasExcelForgetNothing) {
  for (const char* recorded : {"C:\\", "CON"}) {
    SCOPED_TRACE(recorded);
    Unattended();
    SetRecord(recorded);
    Excel().addIns = {{"VELTA130.xla", true, "E:\\Old\\VELTA130.xla"}};
    // Seeds a manager value for the add-in name with no folder in front. It must still be there
    // afterwards, while the listed entry is unchecked and the record reset.
    machine.registry.SetString(kAddinManagerKey, "\\VELTA130.xla", "");
    ASSERT_TRUE(Install());
    EXPECT_TRUE(Remembered("\\VELTA130.xla"));
    EXPECT_FALSE(Excel().addIns[0].installed);
    EXPECT_EQ(Record(), "");
    EXPECT_TRUE(IsAddin(kUserAddin));
  }
}

// With the shipped file deleted the install fails, yet the earlier recorded installation is still
// removed. The record is deleted outright (nullopt), not left empty.
TEST_F(ExcelInstallTest, WithoutTheShippedAddinTheRecordedInstallationIsStillRemoved) {
  Unattended("D:\\New");
  SetRecord("E:\\Old");
  machine.files.AddFile("E:\\Old\\VELTA130.xla");
  Excel().addIns = {{"VELTA130.xla", true, "E:\\Old\\VELTA130.xla"}};
  machine.files.DeleteFile(kShipped);
  EXPECT_FALSE(Install());
  EXPECT_FALSE(machine.files.Exists("E:\\Old\\VELTA130.xla"));
  EXPECT_EQ(Record(), std::nullopt);
  EXPECT_FALSE(Excel().addIns[0].installed);
}

// Without application data there is no XLStart path. The install fails without looking up anything
// off the drive, without keeping the record and without copying into the drive root.
TEST_F(ExcelInstallTest, WithoutAnXlStartFolderNothingGoesToTheDriveRoot) {
  Unattended();
  SetRecord("");
  machine.shellFolders.appData = std::nullopt;
  EXPECT_FALSE(Install());
  EXPECT_FALSE(LookedUpOffDrive());
  EXPECT_EQ(Record(), std::nullopt);
  EXPECT_FALSE(machine.files.Exists("C:\\VELTA130.xla"));
}

// The old version listed in the data file is the second field, B70. It is probed only after the
// stale machine-wide copy has been looked up, and it is gone before the add-in is copied. One
// question box appears and LastError stays 0.
TEST_F(ExcelInstallTest, TheOtherVersionsAreOfferedAfterTheStaleCopyGoesAndBeforeTheCopy) {
  Unattended();
  WriteVida("[Addin]\nVELTA130=VELTA130\nVELTA70=a,B70,c\n");
  machine.files.AddFile(std::string(kUserXlStart) + "\\B70.XLA");
  machine.files.AddFile(kMachineAddin);
  ASSERT_TRUE(Install());
  EXPECT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_FALSE(machine.files.Exists(std::string(kUserXlStart) + "\\B70.XLA"));
  // Returns the index of the first lookup of path, or lookedUp.size() if it was never looked up,
  // so a missing lookup compares as last.
  const auto at = [&](const std::string& path) {
    return std::find(lookedUp.begin(), lookedUp.end(), path) - lookedUp.begin();
  };
  EXPECT_LT(at(kMachineAddin), at(std::string(kUserXlStart) + "\\B70.XLA"));
  EXPECT_EQ(LastError().number, 0);
  EXPECT_TRUE(IsAddin(kUserAddin));
}

// One row of the parameterised suite: the case name, a function that breaks the fixture's machine
// or settings, and the message expected in each language.
struct InstallFailure {
  const char* name;
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  std::string english;
  std::string japanese;
};

// Lets gtest print a parameter as its case name instead of the struct's raw bytes.
void PrintTo(const InstallFailure& failure, std::ostream* out) { *out << failure.name; }

// User XLStart under the fixture's application data; every write-privilege message ends with this
// folder.
const std::string kXlStart =
    "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";
const std::string kTarget = kXlStart + "\\VELTA130.xla";

// The variant with the administrator advice, expected for the NT cases; the pre-NT row below
// expects the text without those lines.
const std::string kNoWriteNtEnglish =
    "VELTA/Excel Translation cannot be installed because you do not have write privileges \r\n"
    "to the following folders.\r\n"
    "Please ask your system administrator to set the write privilege, \r\n"
    "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
    "  Folder: " +
    kXlStart;
const std::string kNoWriteNtJapanese =
    "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Excel 連携翻訳をｲﾝｽﾄｰﾙ\r\n"
    "することができません。\r\n"
    "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator \r\n"
    "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。\r\n"
    "  ﾌｫﾙﾀﾞ: " +
    kXlStart;
const std::string kFailedEnglish =
    "VELTA/Excel Translation installation failed.\r\n"
    "Please refer to [Precaution on Installing Application Translation] in Help.";
const std::string kFailedJapanese =
    "VELTA/Excel 連携のｲﾝｽﾄｰﾙに失敗しました。\r\n"
    "ﾍﾙﾌﾟ「連携翻訳のｲﾝｽﾄｰﾙに関する注意」をご確認ください。";

// Puts a read-only older copy at the target; used as a failure row and again by
// AReadOnlyTargetIsNeitherDeletedNorOverwritten.
void ReadOnlyTarget(fakes::FakeMachine& m, GlobalSettingsRecord&) {
  m.files.AddFile(kTarget, "older add-in", platform::kAttrReadOnly);
}

// Switches to command-line mode with an existing folder and creates the product key under HKCU.
// The RecordFailed row sets only CmdLineMode, creates no key, and expects the registration
// message.
void UnattendedInto(fakes::FakeMachine& m, GlobalSettingsRecord& s, const char* folder) {
  s.CmdLineMode = true;
  s.ExcelInstallInfo = folder;
  m.files.AddFolder(folder);
  m.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
}

// Codes handed to FailWithCode make the file copy fail. Codes 32 and 5 are expected to give the
// write-privilege message, and 112 the general installation failure.
const InstallFailure kInstallFailures[] = {
    {"Excel97", [](fakes::FakeMachine&, GlobalSettingsRecord& s) { s.ExcelVersion = "8.0"; },
     "Excel2000 or later is necessary to use the VELTA/Excel Translation.\r\n"
     "Please check the version of your Excel.",
     "VELTA/Excel 連携翻訳を使用するには、Excel2000 以降が必要です。\r\n"
     "お使いの Excel のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {"FilesMissing",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.files.DeleteFile("C:\\Program Files\\Meridon\\LinkPrep\\VELTA130.xla");
     },
     "Files necessary for installation cannot be found.\r\n"
     "Please reinstall following the steps in the VELTA Users Guide.",
     "ｲﾝｽﾄｰﾙに必要なﾌｧｲﾙが見つかりません。\r\n"
     "VELTA ﾕｰｻﾞｰｽﾞ･ｶﾞｲﾄﾞの手順に従って、ｲﾝｽﾄｰﾙを再実行してください。"},
    {"NoXlStartFolder",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) { m.shellFolders.appData = std::nullopt; },
     kFailedEnglish, kFailedJapanese},
    {"ReadOnlyTargetOnNt", ReadOnlyTarget, kNoWriteNtEnglish, kNoWriteNtJapanese},
    {"LockedTargetOnNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.files.AddFile(kTarget);
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, 32);
     },
     kNoWriteNtEnglish, kNoWriteNtJapanese},
    {"HiddenTargetOnNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.files.AddFile(kTarget, "older add-in", platform::kAttrHidden);
     },
     kNoWriteNtEnglish, kNoWriteNtJapanese},
    {"FolderNotWritableOnNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, 5);
     },
     kNoWriteNtEnglish, kNoWriteNtJapanese},
    {"ReadOnlyTargetBeforeNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       ReadOnlyTarget(m, s);
       // platformId 1 selects the shorter write-privilege text without the administrator advice.
       m.osVersion.info.platformId = 1;
     },
     "VELTA/Excel Translation cannot be installed because you do not have write privileges \r\n"
     "to the following folders.\r\n"
     "  Folder: " +
         kXlStart,
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Excel 連携翻訳をｲﾝｽﾄｰﾙ\r\n"
     "することができません。\r\n"
     "  ﾌｫﾙﾀﾞ: " +
         kXlStart},
    {"DiskFull",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, 112);
     },
     kFailedEnglish, kFailedJapanese},
    {"FolderAfterOptionMissing",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Gone");
       // The created folder exists, but the configured folder is one level below it and does not.
       s.ExcelInstallInfo = "D:\\Gone\\Deeper";
     },
     kFailedEnglish, kFailedJapanese},
    {"RecordFailed", [](fakes::FakeMachine&, GlobalSettingsRecord& s) { s.CmdLineMode = true; },
     "The registration of the installation pass of the VELTA/Excel Translation failed.",
     "VELTA/Excel 連携翻訳のｲﾝｽﾄｰﾙﾊﾟｽの登録に失敗しました。"},
    {"ExcelDidNotStart",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       // Makes the automation start fail. The expected text carries that failure's number and
       // description.
       m.automation.apps["Excel.Application"].startFailure = fakes::kServerExecutionFailed;
     },
     "Because the Excel failed to start, the add-in for VELTA/Excel Translation cannot be "
     "registered.\r\nError：-2146959355 Server execution failed",
     "Excel の起動に失敗したため、VELTA/Excel 連携ｱﾄﾞｲﾝの登録ができません。\r\n"
     "ｴﾗｰ：-2146959355 Server execution failed"},
    {"AddinNotRegistered",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       // Failing AddAddIn and failing the installed flag both expect the same 1004 text.
       m.faults.Fail(fakes::Operation::AutomationAddAddIn);
     },
     "The registration of the add-in for VELTA/Excel Translation failed.\r\n"
     "Error：1004 The server refused the call.",
     "VELTA/Excel 連携ｱﾄﾞｲﾝの登録に失敗しました。\r\n"
     "ｴﾗｰ：1004 The server refused the call."},
    // Listed but not checked, Excel does not load it: not registered either.
    {"AddinNotInstalled",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       m.faults.Fail(fakes::Operation::AutomationSetInstalled);
     },
     "The registration of the add-in for VELTA/Excel Translation failed.\r\n"
     "Error：1004 The server refused the call.",
     "VELTA/Excel 連携ｱﾄﾞｲﾝの登録に失敗しました。\r\n"
     "ｴﾗｰ：1004 The server refused the call."},
};

class ExcelInstallFailureTest : public ExcelInstallTest,
                                public ::testing::WithParamInterface<InstallFailure> {};

// Each failure in English, then again in Japanese on the same machine.
TEST_P(ExcelInstallFailureTest, TellsWhyInEitherLanguage) {
  // The Japanese round runs on the same broken machine; only Lang changes between the two calls.
  GetParam().arrange(machine, GlobalSettings);
  EXPECT_FALSE(Install());
  EXPECT_EQ(message, GetParam().english);
  GlobalSettings.Lang = "JPN";
  EXPECT_FALSE(Install());
  EXPECT_EQ(message, GetParam().japanese);
}

// Names each instantiated test after its row, so a failure report shows the case.
INSTANTIATE_TEST_SUITE_P(Messages, ExcelInstallFailureTest, ::testing::ValuesIn(kInstallFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExcelInstallTest, AReadOnlyTargetIsNeitherDeletedNorOverwritten) {
  ReadOnlyTarget(machine, GlobalSettings);
  EXPECT_FALSE(Install());
  // The older content proves the read-only file was neither replaced nor deleted and re-created.
  EXPECT_EQ(machine.files.Content(kTarget), "older add-in");
}

// When Excel fails to start after the copy, the add-in file and the folder record both stay.
TEST_F(ExcelInstallTest, WhenExcelDoesNotStartTheAddinAndTheRecordStay) {
  UnattendedInto(machine, GlobalSettings, "D:\\Addins");
  Excel().startFailure = fakes::kServerExecutionFailed;
  EXPECT_FALSE(Install());
  EXPECT_TRUE(IsAddin("D:\\Addins\\VELTA130.xla"));
  EXPECT_EQ(Record(), "D:\\Addins");
}

// A differently placed listed copy forces a restart of Excel. The hook on reading the listed name
// makes every later start fail, so the restart is reported with the start-failure message, and
// only the first session quits.
TEST_F(ExcelInstallTest, AFailedRestartOfExcelIsAFailedStart) {
  UnattendedInto(machine, GlobalSettings, "D:\\Addins");
  Excel().addIns = {{"VELTA130.xla", true, "E:\\VELTA130.xla"}};
  // Excel starts once, then no more.
  machine.faults.FailWhen(fakes::Operation::AutomationAddInName, [this](const std::string&) {
    Excel().startFailure = fakes::kServerExecutionFailed;
    return false;
  });
  EXPECT_FALSE(Install());
  EXPECT_EQ(message.rfind("Because the Excel failed to start", 0), 0u) << message;
  EXPECT_EQ(Excel().quits, 1);
}

}  // namespace
