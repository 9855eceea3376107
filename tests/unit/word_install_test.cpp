/*
 * Runs InstallWordAddin on a fake machine and checks three things: where the template lands, what
 * becomes of the install record and Word's add-in list, and the exact message returned. The
 * fixture adds the current user's Startup folder and clears the message before each call. Plain
 * tests follow the interactive and unattended paths. A parameterized suite arranges one failure
 * per case and expects it twice, first in English and then in Japanese on the same machine. Setup
 * and inspection go through helpers inherited from WordTest.
 */
#include "word/word_install.h"

#include <string>

#include "word_test.h"

namespace {

// Messages quote this folder with no trailing backslash, because the failure texts append it
// directly after "Folder: ".
const std::string kStartup =
    "C:\\Documents and Settings\\user\\Application Data\\Microsoft\\Word\\Startup";
// The target for an interactive install and for an unattended install given no folder of its own.
const std::string kTarget = kStartup + "\\VELTA130.dot";

// Every test starts with the Startup folder present, so a failure comes only from what the test or
// case arranges.
class WordInstallTest : public WordTest {
 protected:
  WordInstallTest() { machine.files.AddFolder(kStartup); }
  // The message is cleared on each call because the failure suite installs twice. Without this,
  // the second comparison could see text left by the first run.
  bool Install() {
    message = "";
    return InstallWordAddin(message);
  }
  std::string message;
};

// In the first run, both the user's Startup folder and the install-time Startup folder hold a
// template. The copy in the install-time folder is therefore kept, no record key is written and
// Word is never started.
TEST_F(WordInstallTest, InteractiveInstallOnlyPutsTheTemplateIntoTheUserStartupFolder) {
  PlaceTemplate(kStartup);
  PlaceTemplate(kInstallStartup);
  ASSERT_TRUE(Install());
  EXPECT_EQ(message, "");
  EXPECT_TRUE(IsTemplate(kTarget));
  EXPECT_TRUE(machine.files.Exists(std::string(kInstallStartup) + "\\VELTA130.dot"))
      << "the stale copy goes only when the Startup folder held none";
  EXPECT_FALSE(machine.registry.HasKey(kRecordKey));
  EXPECT_EQ(Word().starts, 0);

  // Removing the target leaves the user's Startup folder empty, which is the one case in which the
  // next run clears the stale copy.
  machine.files.DeleteFile(kTarget);
  ASSERT_TRUE(Install());
  EXPECT_FALSE(machine.files.Exists(std::string(kInstallStartup) + "\\VELTA130.dot"));
  EXPECT_TRUE(IsTemplate(kTarget));
}

// Unattended with no folder given, the template goes to Startup, the record holds an empty string
// rather than being absent, and Word is not automated.
TEST_F(WordInstallTest, UnattendedInstallWithoutAFolderRecordsThatAndLeavesWordAlone) {
  Unattended();
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsTemplate(kTarget));
  EXPECT_EQ(Record(), "");
  EXPECT_EQ(Word().starts, 0);
}

// The folder is given with a trailing backslash. The existing list entry velta130.DOT differs only
// in case, and it is rewritten in place with the new file and the installed flag rather than
// appended to, so the list keeps its two entries. Word is started and quit once.
TEST_F(WordInstallTest, UnattendedInstallIntoAFolderOfItsOwnEntersItIntoWordsList) {
  Unattended("D:\\Addins\\");
  machine.files.AddFolder("D:\\Addins");
  Word().addIns = {{"Other.dot", true, ""}, {"velta130.DOT", false, "E:\\velta130.DOT"}};
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsTemplate("D:\\Addins\\VELTA130.dot"));
  EXPECT_FALSE(machine.files.Exists(kTarget));
  EXPECT_EQ(Record(), "D:\\Addins\\") << "the folder as it was typed";
  ASSERT_EQ(Word().addIns.size(), 2u);
  EXPECT_EQ(Word().addIns[0].name, "Other.dot");
  EXPECT_EQ(Word().addIns[1].file, "D:\\Addins\\VELTA130.dot");
  EXPECT_TRUE(Word().addIns[1].installed);
  EXPECT_EQ(Word().starts, 1);
  EXPECT_EQ(Word().quits, 1);
}

// The installation recorded under E:\Old is undone first: its file and Word's entry go. The new
// folderless install then leaves an empty record and the template in Startup.
TEST_F(WordInstallTest, UnattendedInstallFirstTakesAwayTheRecordedOne) {
  Unattended();
  SetRecord("E:\\Old\\");
  PlaceTemplate("E:\\Old");
  Word().addIns = {{"VELTA130.dot", true, "E:\\Old\\VELTA130.dot"}};
  ASSERT_TRUE(Install());
  EXPECT_FALSE(machine.files.Exists("E:\\Old\\VELTA130.dot"));
  EXPECT_TRUE(Word().addIns.empty());
  EXPECT_EQ(Record(), "");
  EXPECT_TRUE(IsTemplate(kTarget));
}

// Even though the install fails because the shipped file is gone, the earlier recorded
// installation is removed. The record vanishes altogether (nullopt) rather than becoming empty.
TEST_F(WordInstallTest, WithoutTheShippedTemplateTheRecordedInstallationIsStillRemoved) {
  Unattended("D:\\New");
  SetRecord("E:\\Old");
  PlaceTemplate("E:\\Old");
  Word().addIns = {{"VELTA130.dot", true, "E:\\Old\\VELTA130.dot"}};
  ASSERT_FALSE(machine.files.DeleteFile(kShipped));
  EXPECT_FALSE(Install());
  EXPECT_FALSE(machine.files.Exists("E:\\Old\\VELTA130.dot"));
  EXPECT_EQ(Record(), std::nullopt);
  EXPECT_TRUE(Word().addIns.empty());
}

// An empty record combined with an empty application-data folder leaves no base path. The install
// fails, nothing is looked up off the drive, and the record is removed.
TEST_F(WordInstallTest, ARecordOfTheStartupFolderNeverLeadsToTheDriveRoot) {
  Unattended();
  SetRecord("");
  machine.shellFolders.appData = "";
  EXPECT_FALSE(Install());
  EXPECT_FALSE(LookedUpOffDrive());
  EXPECT_EQ(Record(), std::nullopt);
}

// The root holds a template and an ini that a lookup with an empty program folder would reach. The
// install fails, nothing is copied, and no profile read of either kind is attempted.
TEST_F(WordInstallTest, WithoutTheProgramFolderNothingIsTakenFromTheDriveRoot) {
  machine.files.AddFile("C:\\VELTA130.dot", "a template someone left at the root");
  machine.files.AddFile("C:\\Vida.ini", "[Addin]\r\nVELTA120=VELTA120.dot\r\n");
  machine.files.SetProgramFolder("");
  EXPECT_FALSE(Install());
  EXPECT_FALSE(machine.files.Exists(kTarget));
  EXPECT_TRUE(machine.faults.ArgumentsOf(fakes::Operation::ProfileReadString).empty());
  EXPECT_TRUE(machine.faults.ArgumentsOf(fakes::Operation::ProfileReadSectionNames).empty());
}

// Other-version detection runs before the copy, even unattended: one question box appears, the old
// template found in Startup is deleted, and no error number is left behind.
TEST_F(WordInstallTest, TheOtherVersionsAreOfferedBeforeTheCopyAlsoUnattended) {
  Unattended();
  WriteVida("[Addin]\nVELTA130=VELTA130\nVELTA60=VELTA60W,VELTA60X,VELTA60P\n");
  machine.files.AddFile(kStartup + "\\VELTA60W.DOT");
  ASSERT_TRUE(Install());
  EXPECT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_FALSE(machine.files.Exists(kStartup + "\\VELTA60W.DOT"));
  EXPECT_EQ(LastError().number, 0);
}

// One failure case has four parts: a name used as the test suffix, a function that changes the
// fake machine or the settings, and the exact message expected in each language.
struct InstallFailure {
  const char* name;
  void (*arrange)(fakes::FakeMachine&, GlobalSettingsRecord&);
  std::string english;
  std::string japanese;
};

const std::string kNoStartupFolderEnglish =
    "[Startup] folder, where an add-in program of Microsoft Word is installed,\r\n"
    "is not configured.  Please perform the following steps to configure [Startup] folder: "
    "1)\r\n"
    "Select [Options...] command from [Tools] menu of Microsoft Word. 2) [Options] dialog box "
    "appears.\r\n"
    "Select [File Locations] tab. 3) Select [Startup] under [File Types].\r\n"
    "4) Click [Modify] and select an appropriate folder.\r\n"
    "\r\n"
    "After configuring [Startup] folder, please reinstall.";
const std::string kNoStartupFolderJapanese =
    "Microsoft Word のｱﾄﾞｲﾝﾌﾟﾛｸﾞﾗﾑのｲﾝｽﾄｰﾙ場所である 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞが設定されていません。\r\n"
    "次の手順で 【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞを設定してください。\r\n"
    "\r\n"
    "  1)  Microsoft Word の 【ﾂｰﾙ】 ﾒﾆｭｰの 【ｵﾌﾟｼｮﾝ】 ｺﾏﾝﾄﾞを実行する。\r\n"
    "  2) 【ｵﾌﾟｼｮﾝ】 ﾀﾞｲｱﾛｸﾞが開くので 【既定のﾌｫﾙﾀﾞ】 ﾀﾌﾞを選択する。\r\n"
    "  3) 【ﾌｧｲﾙの種類】 で 【ｽﾀｰﾄｱｯﾌﾟ】 を選択する。\r\n"
    "  4) 【変更】 ﾎﾞﾀﾝを押して、適切なﾌｫﾙﾀﾞを選択する。\r\n"
    "\r\n"
    "【ｽﾀｰﾄｱｯﾌﾟ】 ﾌｫﾙﾀﾞを設定した後に再度ｲﾝｽﾄｰﾙを実行してください。";

// Used by every NT write-privilege case. This text adds the advice about administrators, which the
// pre-NT variant below lacks.
const std::string kNoWriteNtEnglish =
    "VELTA/Word Translation cannot be installed because you do not have write privileges\r\n"
    "to the following folders.  Please ask your system administrator to set the write "
    "privilege,\r\n"
    "or re-login using the User ID of an Administrator or Power user, then reinstall.\r\n"
    "  Folder: " +
    kStartup;
const std::string kNoWriteNtJapanese =
    "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙ\r\n"
    "することができません。\r\n"
    "ｼｽﾃﾑ管理者に書き込み権限を設定してもらうか、Administrator \r\n"
    "または Power User のﾕｰｻﾞIDでﾛｸﾞｲﾝし直してから、再度実行してください。\r\n"
    "  ﾌｫﾙﾀﾞ: " +
    kStartup;

std::string InstallationFailedEnglish(const std::string& folder) {
  return "Installation failed.\r\n"
         "Please verify the following conditions and try again.\r\n"
         "\r\n"
         "  1) Word can start up correctly.\r\n"
         "  2) The [Startup] folder specified in Word options exists.\r\n"
         "     ([Startup] folder: " +
         folder +
         ")\r\n"
         "  3) Write permission is enabled for VELTA130.dot in the [Startup] folder of Word.\r\n"
         "  4) The disk containing the [Startup] folder of Word has enough space.\r\n"
         "\r\n"
         "  If Word has terminated abnormally, please restart the computer.\r\n"
         "\r\n"
         "  Please refer to [Precaution on Installing Application Translation] in Help.";
}

std::string InstallationFailedJapanese(const std::string& folder) {
  return "ｲﾝｽﾄｰﾙに失敗しました。\r\n"
         "以下の点が正しいことを確認して、再度実行してください。\r\n"
         "\r\n"
         "  1) Word が正しく起動できる。\r\n"
         "  2) Word のｵﾌﾟｼｮﾝで設定された【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞが存在する。\r\n"
         "     (【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞ: " +
         folder +
         ")\r\n"
         "  3) Word の【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞにある VELTA130.dot が書き込み可能である。\r\n"
         "  4) Word の【ｽﾀｰﾄｱｯﾌﾟ】ﾌｫﾙﾀﾞの存在するﾃﾞｨｽｸに十分な空き容量がある。\r\n"
         "\r\n"
         "  なお、直前に Word が異常終了した場合は、ﾏｼﾝを再起動してください。\r\n"
         "\r\n"
         "  ﾍﾙﾌﾟ「連携翻訳のｲﾝｽﾄｰﾙに関する注意」もご確認ください。";
}

// Places a read-only file with the placed text at the target. It serves one parameterized case,
// the pre-NT case and a plain test.
void ReadOnlyTarget(fakes::FakeMachine& m, GlobalSettingsRecord&) {
  m.files.AddFile(kTarget, WordTest::kPlacedText, platform::kAttrReadOnly);
}

// Arranges an unattended install into a folder of its own: command-line mode, the folder given
// after -W, that folder created, and the product's registry key added.
void UnattendedInto(fakes::FakeMachine& m, GlobalSettingsRecord& s, const char* folder) {
  s.CmdLineMode = true;
  s.WordInstallInfo = folder;
  m.files.AddFolder(folder);
  m.registry.AddKey("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0");
}

const InstallFailure kInstallFailures[] = {
    {"FilesMissing",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       ASSERT_FALSE(m.files.DeleteFile(WordTest::kShipped));
     },
     "Files necessary for installation cannot be found. \r\n"
     "Please reinstall following the steps in the VELTA Users Guide.",
     "ｲﾝｽﾄｰﾙに必要なﾌｧｲﾙが見つかりません。\r\n"
     "VELTA ﾕｰｻﾞｰｽﾞ･ｶﾞｲﾄﾞの手順に従って、ｲﾝｽﾄｰﾙを再実行してください。"},
    {"NoStartupFolder",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) { m.shellFolders.appData = std::nullopt; },
     kNoStartupFolderEnglish, kNoStartupFolderJapanese},
    // Word was told a Startup folder that is none: no other folder stands in for it.
    {"EmptyStartupPath",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.registry.SetString(WordTest::kOptionsKey, "STARTUP-PATH", "");
     },
     kNoStartupFolderEnglish, kNoStartupFolderJapanese},
    {"RootStartupPath",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // A drive root as the option is refused with the same message as no Startup folder at all.
       m.registry.SetString(WordTest::kOptionsKey, "STARTUP-PATH", "C:\\");
     },
     kNoStartupFolderEnglish, kNoStartupFolderJapanese},
    {"QuotedStartupPath",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // The quotes are not stripped. The quoted path counts as no folder, even though the folder
       // inside the quotes exists.
       m.registry.SetString(WordTest::kOptionsKey, "STARTUP-PATH",
                            "\"" + std::string(kStartup) + "\"");
     },
     kNoStartupFolderEnglish, kNoStartupFolderJapanese},
    // The folder typed after -W is named, not Word's option.
    {"RootAfterW",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       // The refusal names the folder given after -W, so Word's own Startup option plays no part
       // here.
       s.CmdLineMode = true;
       s.WordInstallInfo = "C:\\";
       m.registry.AddKey(WordTest::kProductKey);
     },
     "VELTA/Word Translation cannot be installed into the folder given after -W.\r\n"
     "Please give a folder below the root of a drive or a share.\r\n"
     "  Folder: C:\\",
     "-W の後に指定されたﾌｫﾙﾀﾞには VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙすることができません。\r\n"
     "ﾄﾞﾗｲﾌﾞまたは共有ﾌｫﾙﾀﾞのﾙｰﾄより下にあるﾌｫﾙﾀﾞを指定してください。\r\n"
     "  ﾌｫﾙﾀﾞ: C:\\"},
    {"DeviceAfterWWithAControlCharacter",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       s.CmdLineMode = true;
       s.WordInstallInfo = "CON\x1b[2J";
       m.registry.AddKey(WordTest::kProductKey);
     },
     "VELTA/Word Translation cannot be installed into the folder given after -W.\r\n"
     "Please give a folder below the root of a drive or a share.\r\n"
     "  Folder: CON\\u001B[2J",
     "-W の後に指定されたﾌｫﾙﾀﾞには VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙすることができません。\r\n"
     "ﾄﾞﾗｲﾌﾞまたは共有ﾌｫﾙﾀﾞのﾙｰﾄより下にあるﾌｫﾙﾀﾞを指定してください。\r\n"
     "  ﾌｫﾙﾀﾞ: CON\\u001B[2J"},
    {"ReadOnlyTargetOnNt", ReadOnlyTarget, kNoWriteNtEnglish, kNoWriteNtJapanese},
    {"LockedTargetOnNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.files.AddFile(kTarget, WordTest::kPlacedText);
       // The copy fails with code 32 while a file already sits at the target. Code 5 below also
       // gives the write-privilege text, whereas code 112 gives the generic failure text.
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, 32);
     },
     kNoWriteNtEnglish, kNoWriteNtJapanese},
    {"HiddenTargetOnNt",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // A hidden target is refused like a read-only one, with the write-privilege text.
       m.files.AddFile(kTarget, WordTest::kPlacedText, platform::kAttrHidden);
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
       // Setting platformId to 1 selects the shorter write-privilege text. That text omits the
       // administrator advice and leaves a space before the first line break.
       m.osVersion.info.platformId = 1;
     },
     "VELTA/Word Translation cannot be installed because you do not have write privileges \r\n"
     "to the following folders.\r\n"
     "  Folder: " +
         kStartup,
     "以下のﾌｫﾙﾀﾞに書き込み権限がないため、VELTA/Word 連携翻訳をｲﾝｽﾄｰﾙ\r\n"
     "することができません。\r\n"
     "  ﾌｫﾙﾀﾞ: " +
         kStartup},
    {"DiskFull",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       m.faults.FailWithCode(fakes::Operation::FilesPlaceCopy, 112);
     },
     InstallationFailedEnglish(kStartup), InstallationFailedJapanese(kStartup)},
    {"TargetFolderMissing",
     [](fakes::FakeMachine& m, GlobalSettingsRecord&) {
       // The option names a folder that does not exist. The message quotes it with its trailing
       // backslash removed.
       m.registry.SetString("HKCU\\Software\\Microsoft\\Office\\11.0\\Word\\Options",
                            "STARTUP-PATH", "D:\\Gone\\");
     },
     InstallationFailedEnglish("D:\\Gone"), InstallationFailedJapanese("D:\\Gone")},
    {"RecordFailed", [](fakes::FakeMachine&, GlobalSettingsRecord& s) { s.CmdLineMode = true; },
     "The registration of the installation pass of the VELTA/Word Translation failed.",
     "VELTA/Word 連携翻訳のｲﾝｽﾄｰﾙﾊﾟｽの登録に失敗しました。"},
    {"WordDidNotStart",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       // The start failure surfaces as a number and a description in the message, here the
       // negative number the fake's code produces.
       m.automation.apps["Word.Application"].startFailure = fakes::kServerExecutionFailed;
     },
     "Because the Word failed to start, the add-in for VELTA/Word Translation cannot be "
     "registered.\r\nError：-2146959355 Server execution failed",
     "Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの登録ができません。\r\n"
     "ｴﾗｰ：-2146959355 Server execution failed"},
    {"WordMayNotBeStarted",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       // A denied launch is reported as number 70 with its own text, while the server failure
       // above keeps its raw number.
       m.automation.apps["Word.Application"].startFailure = fakes::kLaunchAccessDenied;
     },
     "Because the Word failed to start, the add-in for VELTA/Word Translation cannot be "
     "registered.\r\nError：70 Permission denied",
     "Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの登録ができません。\r\n"
     "ｴﾗｰ：70 Permission denied"},
    {"WordNotRegistered",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       // With no Word.Application class known to the automation fake, object creation fails and
       // the message carries 429.
       m.automation.apps.erase("Word.Application");
     },
     "Because the Word failed to start, the add-in for VELTA/Word Translation cannot be "
     "registered.\r\nError：429 ActiveX component can't create object",
     "Word の起動に失敗したため、VELTA/Word 連携ｱﾄﾞｲﾝの登録ができません。\r\n"
     "ｴﾗｰ：429 ActiveX component can't create object"},
    {"AddinNotRegistered",
     [](fakes::FakeMachine& m, GlobalSettingsRecord& s) {
       UnattendedInto(m, s, "D:\\Addins");
       // Word starts, but adding the add-in fails. The message therefore speaks of registration,
       // not of Word failing to start.
       m.faults.Fail(fakes::Operation::AutomationAddAddIn);
     },
     "The registration of the add-in for VELTA/Word Translation failed.\r\n"
     "Error：1004 The server refused the call.",
     "VELTA/Word 連携ｱﾄﾞｲﾝの登録に失敗しました。\r\n"
     "ｴﾗｰ：1004 The server refused the call."},
};

// Gives gtest the case name to print in failure output, instead of the bytes of the struct.
void PrintTo(const InstallFailure& failure, std::ostream* out) { *out << failure.name; }

class WordInstallFailureTest : public WordInstallTest,
                               public ::testing::WithParamInterface<InstallFailure> {};

// Each failure in English, then again in Japanese on the same machine.
TEST_P(WordInstallFailureTest, TellsWhyInEitherLanguage) {
  // Arrange runs once. The second install meets whatever state the first left, so each case must
  // fail the same way twice.
  GetParam().arrange(machine, GlobalSettings);
  EXPECT_FALSE(Install());
  EXPECT_EQ(message, GetParam().english);
  // Only the language setting changes between the two runs.
  GlobalSettings.Lang = "JPN";
  EXPECT_FALSE(Install());
  EXPECT_EQ(message, GetParam().japanese);
}

// Suffixes each test with its case name, for example
// Messages/WordInstallFailureTest.TellsWhyInEitherLanguage/DiskFull.
INSTANTIATE_TEST_SUITE_P(Messages, WordInstallFailureTest, ::testing::ValuesIn(kInstallFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordInstallTest, AReadOnlyTargetIsNeitherDeletedNorOverwritten) {
  ReadOnlyTarget(machine, GlobalSettings);
  EXPECT_FALSE(Install());
  // The read-only file still passes IsPlaced, as it did before the install, so it was neither
  // replaced nor removed.
  EXPECT_TRUE(IsPlaced(kTarget));
}

// A failed Word start does not undo the copy or the record. The record keeps the folder exactly as
// given, here without a trailing backslash.
TEST_F(WordInstallTest, WhenWordDoesNotStartTheTemplateAndTheRecordStay) {
  UnattendedInto(machine, GlobalSettings, "D:\\Addins");
  Word().startFailure = fakes::kServerExecutionFailed;
  EXPECT_FALSE(Install());
  EXPECT_TRUE(IsTemplate("D:\\Addins\\VELTA130.dot"));
  EXPECT_EQ(Record(), "D:\\Addins");
}

// A copy keeps its source's attributes; the placed one must not, or no
// later run could replace or remove it.
TEST_F(WordInstallTest, AReadOnlyShippedTemplateGivesAPlacedCopyTheNextRunCanReplace) {
  // The shipped template is replaced by a read-only file with the shipped text.
  machine.files.AddFile(kShipped, kShippedText, platform::kAttrReadOnly);
  ASSERT_TRUE(Install());
  EXPECT_TRUE(IsTemplate(kTarget));
  // Attributes returns an optional. It is dereferenced because the target must exist after the
  // asserted install.
  EXPECT_EQ(*machine.files.Attributes(kTarget) & platform::kAttrReadOnly, 0u);
  // A second interactive install must be able to overwrite the first copy, which would fail if the
  // read-only attribute had been carried over.
  ASSERT_TRUE(Install()) << message;
  EXPECT_TRUE(IsTemplate(kTarget));
  // An unattended install into its own folder must also produce a writable copy.
  Unattended("D:\\Addins");
  machine.files.AddFolder("D:\\Addins");
  ASSERT_TRUE(Install()) << message;
  EXPECT_EQ(*machine.files.Attributes("D:\\Addins\\VELTA130.dot") & platform::kAttrReadOnly, 0u);
  EXPECT_TRUE(IsTemplate(kShipped)) << "the shipped one stays as shipped";
}

}  // namespace
