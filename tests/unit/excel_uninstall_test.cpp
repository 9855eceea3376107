/*
 * Tests UninstallExcelAddin on the ExcelTest fake machine: which copy each run removes, how the
 * record and GlobalSettings.ExcelInstallInfo change, how Excel's add-in list is unchecked through
 * automation, and the messages each failure shows. An interactive run takes the user's XLStart
 * copy, else the machine-wide one; InstType 1 takes the machine-wide one. An unattended run uses
 * the recorded folder, starting Excel only when that folder is not empty. The failure cases are a
 * parameter table: each entry arranges the machine and settings, and the same arrangement is run
 * in English and then Japanese.
 */
#include "excel/excel_uninstall.h"

#include <string>

#include "excel_test.h"

namespace {

class ExcelUninstallTest : public ExcelTest {
 protected:
  // Each test starts with a copy in the user's XLStart folder.
  ExcelUninstallTest() { machine.files.AddFile(kUserAddin); }
  bool Uninstall() {
    // Reset so each call's message is checked alone.
    message = "";
    return UninstallExcelAddin(message);
  }
  std::string message;
};

// Three calls in a row: the first removes only the XLStart copy, the second the machine-wide one,
// the third still succeeds. An interactive run makes no record and never starts Excel.
TEST_F(ExcelUninstallTest, InteractiveRemovalTakesTheXlStartCopyElseTheMachineWideOne) {
  machine.files.AddFile(kMachineAddin);
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(kUserAddin));
  EXPECT_TRUE(machine.files.Exists(kMachineAddin));
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(kMachineAddin));
  ASSERT_TRUE(Uninstall()) << "nothing left to remove";
  EXPECT_FALSE(machine.registry.HasKey(kRecordKey));
  EXPECT_EQ(Excel().starts, 0);
}

TEST_F(ExcelUninstallTest, InstType1RemovesTheMachineWideCopy) {
  // InstType 1 swaps the order: the machine-wide copy goes and the user's copy stays.
  GlobalSettings.InstType = 1;
  machine.files.AddFile(kMachineAddin);
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(kMachineAddin));
  EXPECT_TRUE(machine.files.Exists(kUserAddin));
}

TEST_F(ExcelUninstallTest, UnattendedRemovalWithoutAFolderUsesTheXlStartFolder) {
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded ? "record \"\"" : "no record");
    // "stale" stands in ExcelInstallInfo before the run; an empty or missing record must reset it
    // to "" and send the removal to XLStart without starting Excel.
    Unattended("stale");
    if (recorded) SetRecord("");
    // Re-added because the previous pass deleted it.
    machine.files.AddFile(kUserAddin);
    ASSERT_TRUE(Uninstall());
    EXPECT_FALSE(machine.files.Exists(kUserAddin));
    EXPECT_EQ(Record(), std::nullopt);
    EXPECT_EQ(GlobalSettings.ExcelInstallInfo, "");
    EXPECT_EQ(Excel().starts, 0);
  }
}

TEST_F(ExcelUninstallTest, UnattendedRemovalFromItsOwnFolderUninstallsItInExcel) {
  Unattended();
  // The recorded folder decides where the file is removed; XLStart is left alone and
  // ExcelInstallInfo takes the recorded value.
  SetRecord("D:\\Add ins\\");
  machine.files.AddFile("D:\\Add ins\\VELTA130.xla");
  // The name match ignores case and only the first match is unchecked: row 1 is cleared, while row
  // 2, with the same name in another folder, stays installed.
  Excel().addIns = {{"Other.xla", true, "E:\\Other.xla"},
                    {"velta130.XLA", true, "D:\\Add ins\\velta130.XLA"},
                    {"VELTA130.xla", true, "F:\\VELTA130.xla"}};
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists("D:\\Add ins\\VELTA130.xla"));
  EXPECT_TRUE(machine.files.Exists(kUserAddin)) << "the XLStart folder is not the recorded one";
  EXPECT_EQ(GlobalSettings.ExcelInstallInfo, "D:\\Add ins\\");
  EXPECT_EQ(Record(), std::nullopt);
  EXPECT_TRUE(Excel().addIns[0].installed);
  EXPECT_FALSE(Excel().addIns[1].installed) << "the first of that name";
  EXPECT_TRUE(Excel().addIns[2].installed);
  EXPECT_FALSE(Remembered("D:\\Add ins\\VELTA130.xla")) << "forgotten after Excel quit";
  EXPECT_EQ(Excel().quits, 1);
  // Excel is quit once and gets no workbook; its Add-in Manager entry for the path is gone after
  // the quit.
  EXPECT_EQ(Excel().workbooksAdded, 0);
}

// Excel that does not start, or does not let the add-in be unchecked,
// leaves it installed: the removal says so and keeps the record for the next run.
TEST_F(ExcelUninstallTest, ARemovalThatLeavesTheAddinInstalledKeepsTheRecordForTheNextRun) {
  using fakes::Operation;
  // Each automation step is failed in turn: start, counting add-ins, reading a name, and
  // unchecking.
  for (const Operation refused :
       {Operation::AutomationStart, Operation::AutomationAddInCount, Operation::AutomationAddInName,
        Operation::AutomationSetAddInInstalled}) {
    SCOPED_TRACE(fakes::NameOf(refused));
    Unattended();
    SetRecord("D:\\Addins");
    machine.files.AddFile("D:\\Addins\\VELTA130.xla");
    Excel().addIns = {{"VELTA130.xla", true, "D:\\Addins\\VELTA130.xla"}};
    machine.faults.Fail(refused);
    // rfind at position 0 is a prefix test; the error text after the colon depends on the refused
    // operation.
    EXPECT_FALSE(Uninstall());
    EXPECT_EQ(message.rfind("Because the Excel failed to start, the add-in for VELTA/Excel cannot "
                            "be released.\r\nError：",
                            0),
              0u)
        << message;
    // The file is deleted even though Excel refused, but the record stays so the next run can
    // still uncheck it.
    EXPECT_FALSE(machine.files.Exists("D:\\Addins\\VELTA130.xla"));
    EXPECT_EQ(Record(), "D:\\Addins");
    machine.faults.Clear(refused);
    // With the fault cleared the same setup succeeds, unchecks the add-in and drops the record.
    ASSERT_TRUE(Uninstall());
    EXPECT_FALSE(Excel().addIns[0].installed);
    EXPECT_EQ(Record(), std::nullopt);
  }
}

// Without an XLStart folder nothing is looked for at a drive's root; the
// copy in the machine-wide folder, which Excel would load, still goes, and
// the removal is done.
TEST_F(ExcelUninstallTest, WithoutAnXlStartFolderOnlyTheMachineWideCopyIsLookedFor) {
  for (const bool unattended : {false, true}) {
    SCOPED_TRACE(unattended ? "unattended, record \"\"" : "interactive");
    if (unattended) {
      Unattended();
      SetRecord("");
    }
    // A copy at the root of C: must survive, since without application data there is no XLStart
    // path to append the file name to.
    machine.files.AddFile("C:\\VELTA130.xla");
    machine.files.AddFile(kMachineAddin);
    // No application data folder means no XLStart folder in either mode.
    machine.shellFolders.appData = std::nullopt;
    lookedUp.clear();
    EXPECT_TRUE(Uninstall());
    EXPECT_EQ(message, "");
    EXPECT_TRUE(machine.files.Exists("C:\\VELTA130.xla"));
    EXPECT_FALSE(machine.files.Exists(kMachineAddin));
    EXPECT_FALSE(LookedUpOffDrive());
    EXPECT_EQ(Record(), std::nullopt);
  }
}

// One removal failure: arrange changes the fake machine and settings, and the two strings are the
// exact expected messages.
struct RemovalFailure {
  const char* name;
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  std::string english;
  std::string japanese;
};

// Lets gtest print a parameter by its name rather than its bytes.
void PrintTo(const RemovalFailure& failure, std::ostream* out) { *out << failure.name; }

// The same path as the fixture's user XLStart folder.
const std::string kXlStart =
    "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Excel\\XLStart";

// A read-only copy in XLStart makes the deletion fail; the toolbar name is quoted in the before-NT
// message.
void ReadOnlyAddin(fakes::FakeMachine& m, GlobalSettingsRecord& s) {
  m.files.AddFile(kXlStart + "\\VELTA130.xla", "", platform::kAttrReadOnly);
  s.ToolBarName = "VELTA ﾂｰﾙﾊﾞｰ";
}

// Shared by both before-NT cases, where a read-only file and a file in use give the same message.
const std::string kBeforeNtEnglish =
    "VELTA/Excel Translation cannot be uninstalled because you do not have write privileges\r\n"
    "to the following folders.\r\n"
    "If VELTA ﾂｰﾙﾊﾞｰ is registered as add-in, please delete the add-in.\r\n"
    "If other applications are running, quit them then uninstall.\r\n"
    "   Folder: " +
    kXlStart;
const std::string kBeforeNtJapanese =
    "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Excel 連携翻訳をｱﾝｲﾝｽﾄｰﾙ\r\n"
    "することができません。 \r\n"
    "VELTA ﾂｰﾙﾊﾞｰ がｱﾄﾞｲﾝに登録されている場合は、ｱﾄﾞｲﾝを削除してください。または、\r\n"
    "他のｱﾌﾟﾘｹｰｼｮﾝを実行している場合は､終了させてからｱﾝｲﾝｽﾄｰﾙを行ってください。\r\n"
    "  ﾌｫﾙﾀﾞ: " +
    kXlStart;

// The Excel97 case expects a version message; the others expect a write-privilege text, an error
// number and text, or a failed Excel start.
const RemovalFailure kRemovalFailures[] = {
    {"Excel97", [](fakes::FakeMachine&, GlobalSettingsRecord& s) { s.ExcelVersion = "8.0"; },
     "When you are not using Excel2000 or later, the VELTA/Excel Translation cannot be "
     "uninstalled.\r\nPlease check the version of your Excel.",
     "Excel2000 以降を使用していない場合は、VELTA/Excel 連携翻訳のｱﾝｲﾝｽﾄｰﾙは行えません。\r\n"
     "お使いの Excel のﾊﾞｰｼﾞｮﾝを確認してください。"},
    {"ReadOnlyOnNt", ReadOnlyAddin,
     "VELTA/Excel Translation cannot be uninstalled because you do not have write privileges "
     "\r\n to the following folders. \r\n"
     "Please ask your system administrator to set the write privilege,\r\n"
     "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
     "  Folder: " +
         kXlStart,
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Excel 連携翻訳をｱﾝｲﾝｽﾄｰﾙ\r\n"
     "することができません。\r\n"
     "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator \r\n"
     "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。\r\n"
     "  ﾌｫﾙﾀﾞ: " +
         kXlStart},
    {"ReadOnlyBeforeNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       ReadOnlyAddin(m, s);
       // platformId 1 selects the before-NT wording instead of the NT one of ReadOnlyOnNt.
       m.osVersion.info.platformId = 1;
     },
     kBeforeNtEnglish, kBeforeNtJapanese},
    {"InUseBeforeNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       s.ToolBarName = "VELTA ﾂｰﾙﾊﾞｰ";
       // Every delete fails with code 32; the expected text is the same as for the read-only copy.
       m.faults.FailWithCode(fakes::Operation::FilesDeleteFile, 32);
       m.osVersion.info.platformId = 1;
     },
     kBeforeNtEnglish, kBeforeNtJapanese},
    {"DiskNotReady",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // Every delete fails with code 21; the expected message reads "71 Disk not ready".
       m.faults.FailWithCode(fakes::Operation::FilesDeleteFile, 21);
     },
     "71 Disk not ready\r\nProcessing will be terminated.",
     "71 Disk not ready\r\n処理を中止します。"},
    // The record may name a folder of its own: the add-in may lie where nothing looks.
    {"RecordNotRead",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       s.CmdLineMode = true;
       m.registry.SetString("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO",
                            "MS-Excel", "D:\\Addins");
       // The record exists but cannot be read, so the removal reports "76 Path not found" instead
       // of guessing a folder.
       m.faults.Fail(fakes::Operation::RegistryQueryValue);
     },
     "76 Path not found\r\nProcessing will be terminated.",
     "76 Path not found\r\n処理を中止します。"},
    {"ExcelDidNotStart",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       s.CmdLineMode = true;
       m.registry.SetString("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO",
                            "MS-Excel", "D:\\Addins");
       // Excel's start fails; the expected message gives the error's number and text after the
       // colon.
       m.automation.apps["Excel.Application"].startFailure = fakes::kServerExecutionFailed;
     },
     "Because the Excel failed to start, the add-in for VELTA/Excel cannot be released.\r\n"
     "Error：-2146959355 Server execution failed",
     "Excel の起動に失敗したため、VELTA/Excel 連携ｱﾄﾞｲﾝの解除ができません。\r\n"
     "ｴﾗｰ：-2146959355 Server execution failed"},
};

class ExcelRemovalFailureTest : public ExcelUninstallTest,
                                public ::testing::WithParamInterface<RemovalFailure> {};

// Each failure in English, then again in Japanese on the same machine.
TEST_P(ExcelRemovalFailureTest, TellsWhyInEitherLanguage) {
  // The arrangement is made once; the second, Japanese run must fail the same way on the machine
  // the first run left behind.
  GetParam().arrange(machine, GlobalSettings);
  EXPECT_FALSE(Uninstall());
  EXPECT_EQ(message, GetParam().english);
  GlobalSettings.Lang = "JPN";
  EXPECT_FALSE(Uninstall());
  EXPECT_EQ(message, GetParam().japanese);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Messages, ExcelRemovalFailureTest, ::testing::ValuesIn(kRemovalFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
