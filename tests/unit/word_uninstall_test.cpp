/*
 * Checks UninstallWordAddin in interactive and unattended runs. It covers which copy of the
 * template goes and how the MS-Word record under the product key is kept or deleted. It also
 * covers what happens to Word's add-in list and which message each failure gives in English and
 * Japanese. WordUninstallTest places the template in the user Startup folder before each test.
 * Failure cases are RemovalFailure rows whose arrange function changes the fake machine and
 * settings before two runs.
 */
#include "word/word_uninstall.h"

#include <string>

#include "word_test.h"

namespace {

// The user Startup folder; the template is placed here before each test.
const std::string kStartup =
    "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
const std::string kTarget = kStartup + "\\VELTA130.dot";

class WordUninstallTest : public WordTest {
 protected:
  WordUninstallTest() { PlaceTemplate(kStartup); }
  bool Uninstall() {
    // Cleared before each call so that a check sees only this run's message.
    message = "";
    return UninstallWordAddin(message);
  }
  std::string message;
};

TEST_F(WordUninstallTest, InteractiveRemovalTakesTheStartupCopyElseTheStaleOne) {
  const std::string stale = std::string(kInstallStartup) + "\\VELTA130.dot";
  PlaceTemplate(kInstallStartup);
  // The first run takes only the Startup copy and the second only the stale installation copy. A
  // third run with nothing left still succeeds, makes no record and never starts Word.
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(kTarget));
  EXPECT_TRUE(machine.files.Exists(stale));
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists(stale));
  ASSERT_TRUE(Uninstall()) << "nothing left to remove";
  EXPECT_FALSE(machine.registry.HasKey(kRecordKey));
  EXPECT_EQ(Word().starts, 0);
}

TEST_F(WordUninstallTest, UnattendedRemovalWithoutAFolderUsesTheStartupFolder) {
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded ? "record \"\"" : "no record");
    // WordInstallInfo starts as "stale" to show that the run resets it to "".
    Unattended("stale");
    // An empty record and no record at all both lead to the Startup folder.
    if (recorded) SetRecord("");
    PlaceTemplate(kStartup);
    ASSERT_TRUE(Uninstall());
    EXPECT_FALSE(machine.files.Exists(kTarget));
    EXPECT_EQ(Record(), std::nullopt);
    EXPECT_EQ(GlobalSettings.WordInstallInfo, "");
    EXPECT_EQ(Word().starts, 0);
  }
}

TEST_F(WordUninstallTest, UnattendedRemovalFromItsOwnFolderTakesTheEntryOutOfWordsList) {
  Unattended();
  // A record with a trailing separator still names the folder holding the copy. The run copies it
  // into WordInstallInfo unchanged and then deletes the record.
  SetRecord("D:\\Addins\\");
  PlaceTemplate("D:\\Addins");
  // The entries are matched regardless of case, so "velta130.DOT" goes and the later
  // "VELTA130.dot" stays.
  Word().addIns = {{"Other.dot", true, ""}, {"velta130.DOT", true, ""}, {"VELTA130.dot", true, ""}};
  ASSERT_TRUE(Uninstall());
  EXPECT_FALSE(machine.files.Exists("D:\\Addins\\VELTA130.dot"));
  EXPECT_TRUE(machine.files.Exists(kTarget)) << "the Startup folder is not the recorded one";
  EXPECT_EQ(GlobalSettings.WordInstallInfo, "D:\\Addins\\");
  EXPECT_EQ(Record(), std::nullopt);
  ASSERT_EQ(Word().addIns.size(), 2u) << "the first entry of that name goes";
  EXPECT_EQ(Word().addIns[1].name, "VELTA130.dot");
  EXPECT_EQ(Word().quits, 1);
}

// Word that does not start, or does not let the entry go, leaves the
// template in its list: the removal says so and keeps the record for the next run.
TEST_F(WordUninstallTest, ARemovalThatLeavesTheEntryInWordsListKeepsTheRecordForTheNextRun) {
  using fakes::Operation;
  // Refusing any one of these automation steps fails the run even though the file is deleted. The
  // record is kept, so the next run, with the fault cleared, empties the list and then deletes the
  // record.
  for (const Operation refused :
       {Operation::AutomationStart, Operation::AutomationAddInCount, Operation::AutomationAddInName,
        Operation::AutomationDeleteAddIn}) {
    SCOPED_TRACE(fakes::NameOf(refused));
    Unattended();
    SetRecord("D:\\Addins");
    PlaceTemplate("D:\\Addins");
    Word().addIns = {{"VELTA130.dot", true, ""}};
    machine.faults.Fail(refused);
    EXPECT_FALSE(Uninstall());
    // rfind from position 0 returning 0 checks that the message starts with this text.
    EXPECT_EQ(message.rfind("Because the Word failed to start, the add-in for VELTA/Word cannot be "
                            "released.\r\nError：",
                            0),
              0u)
        << message;
    EXPECT_FALSE(machine.files.Exists("D:\\Addins\\VELTA130.dot"));
    EXPECT_EQ(Record(), "D:\\Addins");
    machine.faults.Clear(refused);
    ASSERT_TRUE(Uninstall());
    EXPECT_TRUE(Word().addIns.empty());
    EXPECT_EQ(Record(), std::nullopt);
  }
}

// One failure case: a name for the test, an arrange step, and the expected English and Japanese
// messages.
struct RemovalFailure {
  const char* name;
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  std::string english;
  std::string japanese;
};

// Lets the test framework print a case by its name instead of its bytes.
void PrintTo(const RemovalFailure& failure, std::ostream* out) { *out << failure.name; }

// Swaps the placed copy for a read-only one. It also sets the toolbar name, which the pre-NT
// message quotes.
void ReadOnlyTarget(fakes::FakeMachine& m, GlobalSettingsRecord& s) {
  m.files.AddFile(kTarget, WordTest::kPlacedText, platform::kAttrReadOnly);
  s.ToolBarName = "VELTA ﾂｰﾙﾊﾞｰ";
}

// Each row's arrange runs on a machine that already has the template in the user Startup folder.
const RemovalFailure kRemovalFailures[] = {
    {"SettingsProblem",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) { m.shellFolders.appData = std::nullopt; },
     kSettingsProblemEnglish, kSettingsProblemJapanese},
    // Word was told a Startup folder that is none: no other folder stands in for it.
    {"EmptyStartupPath",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // An empty option gives the settings problem even though application data is known.
       m.registry.SetString(WordTest::kOptionsKey, "STARTUP-PATH", "");
     },
     kSettingsProblemEnglish, kSettingsProblemJapanese},
    {"RootStartupPath",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       m.registry.SetString(WordTest::kOptionsKey, "STARTUP-PATH", "C:");
       // The same message comes in an unattended run too.
       s.CmdLineMode = true;
     },
     kSettingsProblemEnglish, kSettingsProblemJapanese},
    {"ReadOnlyOnNt", ReadOnlyTarget,
     "VELTA/Word Translation cannot be uninstalled because you do not have write privileges\r\n"
     "to the following folders.\r\n"
     "Please ask your system administrator to set the write privilege,\r\n"
     "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
     "  Folder: " +
         kStartup,
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｱﾝｲﾝｽﾄｰﾙ\r\n"
     "することができません。\r\n"
     "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator \r\n"
     "または Power user のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。\r\n"
     "  ﾌｫﾙﾀﾞ: " +
         kStartup},
    {"ReadOnlyBeforeNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       ReadOnlyTarget(m, s);
       // Platform id 1 selects the second read-only text, which names the toolbar.
       m.osVersion.info.platformId = 1;
     },
     "VELTA/Word Translation cannot be uninstalled because you do not have write privileges\r\n"
     "to the following folders.\r\n"
     "If VELTA ﾂｰﾙﾊﾞｰ is registered as add-in, please delete the add-in.\r\n"
     "If other applications are running, quit them then uninstall.\r\n"
     "  Folder: " +
         kStartup,
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｱﾝｲﾝｽﾄｰﾙ\r\n"
     "することができません。\r\n"
     "VELTA ﾂｰﾙﾊﾞｰ がｱﾄﾞｲﾝに登録されている場合は、ｱﾄﾞｲﾝを削除してください。または、\r\n"
     "他のｱﾌﾟﾘｹｰｼｮﾝを実行している場合は､終了させてからｱﾝｲﾝｽﾄｰﾙを行ってください。\r\n"
     "  ﾌｫﾙﾀﾞ: " +
         kStartup},
    {"DiskNotReady",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // The option points at a folder on drive A: with a copy in it. Deletion failing with code
       // 21 gives a message that names the full path of that copy.
       m.registry.SetString("HKCU\\Software\\Microsoft\\Office\\11.0\\Word\\Options",
                            "STARTUP-PATH", "A:\\Startup\\");
       m.files.AddFile("A:\\Startup\\VELTA130.dot", WordTest::kPlacedText);
       m.faults.FailWithCode(fakes::Operation::FilesDeleteFile, 21);
     },
     "Uninstallation failed.      \r\n"
     "\r\n"
     "Check the path of [Startup] folder by selecting [Tools]->[Options...]->[File Locations] "
     "in Word.\r\n"
     "Then quit Word, and manually remove A:\\Startup\\VELTA130.dot in [Startup] folder.\r\n"
     "\r\n"
     "Processing will be terminated. ",
     "ｱﾝｲﾝｽﾄｰﾙに失敗しました。\r\n"
     "\r\n"
     "Wordの 【ﾂｰﾙ】→【ｵﾌﾟｼｮﾝ】→【規定のﾌｫﾙﾀﾞ】 で\r\n"
     "【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞのﾊﾟｽを調べてください。\r\n"
     "そして、Word を一旦終了して、【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞにある \r\n"
     "A:\\Startup\\VELTA130.dot を直接削除してください。\r\n"
     "\r\n"
     "処理を終了します。"},
    {"WordDidNotStart",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       s.CmdLineMode = true;
       m.registry.SetString("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO", "MS-Word",
                            "D:\\Addins");
       // The message carries the start failure's number and description after the error label.
       m.automation.apps["Word.Application"].startFailure = fakes::kServerExecutionFailed;
     },
     "Because the Word failed to start, the add-in for VELTA/Word cannot be released.\r\n"
     "Error：-2146959355 Server execution failed",
     "Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの解除ができません。\r\n"
     "ｴﾗｰ：-2146959355 Server execution failed"},
    {"WordNotRegistered",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       s.CmdLineMode = true;
       m.registry.SetString("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO", "MS-Word",
                            "D:\\Addins");
       // With no Word registration, the message reports 429 and its description.
       m.automation.apps.erase("Word.Application");
     },
     "Because the Word failed to start, the add-in for VELTA/Word cannot be released.\r\n"
     "Error：429 ActiveX component can't create object",
     "Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの解除ができません。\r\n"
     "ｴﾗｰ：429 ActiveX component can't create object"},
};

class WordRemovalFailureTest : public WordUninstallTest,
                               public ::testing::WithParamInterface<RemovalFailure> {};

// Each failure in English, then again in Japanese on the same machine.
TEST_P(WordRemovalFailureTest, TellsWhyInEitherLanguage) {
  // The arrangement is made once. The second run must fail the same way, so the first failure must
  // leave the state that caused it in place.
  GetParam().arrange(machine, GlobalSettings);
  EXPECT_FALSE(Uninstall());
  EXPECT_EQ(message, GetParam().english);
  GlobalSettings.Lang = "JPN";
  EXPECT_FALSE(Uninstall());
  EXPECT_EQ(message, GetParam().japanese);
}

// Each instance is named after its row, so a failing case shows by name.
INSTANTIATE_TEST_SUITE_P(Messages, WordRemovalFailureTest, ::testing::ValuesIn(kRemovalFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
