/*
 * Drives whole runs through Run(commandLine) and checks the exit code, what the fake machine saw
 * (boxes, component calls, files, registry, console) and the run log's text. UnattendedTest gives
 * every test Word 11.0 with its component, the product, the user Startup folder and C:\Logs, plus
 * helpers that place an earlier template, start Word or add an older add-in. Tests read
 * UnattendedRun and GlobalSettings afterwards, which keep the last run's state; a few call the box
 * and log functions directly after OpenRunLog. The destructor ends any run still open through
 * FinishRun.
 */
#include "core/unattended.h"

#include <functional>

#include "core/logged_files.h"
#include "core/logged_processes.h"
#include "core/logged_registry.h"
#include "core/message_boxes.h"
#include "core/program_version.h"
#include "core/run_log.h"
#include "startup/main.h"
#include "startup/unattended_run.h"
#include "word_test.h"

namespace {

constexpr const char* kLog = "C:\\Logs\\linkprep.log";
// ReturnNo is written here when a quiet removal of everything stops before a running Word.
constexpr const char* kReturnNoKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\LINKPREP";
constexpr long kWordComponent = 0x800000;

// Whole runs, from the command line to the exit code, on a machine with
// Word 2003, its product component and the template beside the program.
class UnattendedTest : public WordTest {
 protected:
  UnattendedTest() {
    InstallProduct();
    machine.components.Install({kWordComponent});
    machine.files.AddFolder(kUserStartup);
    machine.files.AddFolder("C:\\Logs");
  }
  // The exit code FinishRun returns is not needed here.
  ~UnattendedTest() override { static_cast<void>(FinishRun()); }
  std::string Placed() const { return std::string(kUserStartup) + "\\VELTA130.dot"; }
  std::string Log() const { return machine.files.Content(kLog); }
  // A file where the template goes makes the survey count Word as coordinated; its text "placed
  // earlier" tells later checks whether the run replaced or removed it.
  void Coordinate() { machine.files.AddFile(Placed(), "placed earlier"); }
  // A running Word makes -W fail with 1603 and stops a quiet U-All at its guard box.
  void RunWord() { machine.automation.running.insert("Word.Application.11"); }
  // An Addin entry and file for version 12, which a -W run offers to remove with the box of style
  // 68.
  void OtherVersion() {
    WriteVida("[Addin]\nVELTA120=VELTA120W\n");
    machine.files.AddFile(std::string(kUserStartup) + "\\VELTA120W.DOT", "version 12");
  }
  // Null when the value is absent.
  const platform::RegValue* ReturnNo() const {
    return machine.registry.Find(kReturnNoKey, "ReturnNo");
  }
};

// Codes seen here: 0 done, 1 from /status when an application is not coordinated, 1602 when a
// quiet U-All stops at a running Word, 1603 when an operation or the start fails, 1618 when
// another copy holds the mutex, 87 elsewhere for lines not understood.
TEST_F(UnattendedTest, EveryOutcomeHasItsExitCode) {
  struct Case {
    const char* commandLine;
    std::function<void()> arrange;
    int code;
  };
  const Case cases[] = {
      {"/quiet -W", [] {}, 0},
      {"/quiet -W", [&] { OtherVersion(); }, 0},
      {"/quiet -W", [&] { RunWord(); }, 1603},
      {"/quiet U -W", [&] { Coordinate(); }, 0},
      {"/quiet U -W",
       [&] {
         Coordinate();
         RunWord();
       },
       1603},
      {"/quiet U-All", [&] { Coordinate(); }, 0},
      {"/quiet U-All",
       [&] {
         Coordinate();
         RunWord();
       },
       1602},
      {"/status -W", [&] { Coordinate(); }, 0},
      {"/status -W", [] {}, 1},
      {"/status", [&] { Coordinate(); }, 0},
      {"/status", [] {}, 1},
      {"/log:C:\\Logs\\linkprep.log", [] {}, 0},  // the dialog, closed at once by the fake
      // Without a switch the process ends as it always did.
      {"-W", [&] { RunWord(); }, 0},
      {"U-All",
       [&] {
         Coordinate();
         RunWord();
         machine.messageBoxes.answers = {platform::kIdIgnore};  // Enter would retry
       },
       0},
      // These two change the machine for good, so they come last.
      {"/quiet -W", [&] { machine.registry.Clear(); }, 1603},  // no product: the start fails
      {"/quiet -W", [&] { machine.windowing.AddMutex("Velta130.SetupAppTrans"); }, 1618},
  };
  // Only the template, running Word and the add-in settings are reset between rows.
  for (const auto& c : cases) {
    machine.files.DeleteFile(Placed());
    machine.automation.running.clear();
    WriteVida("");
    c.arrange();
    EXPECT_EQ(Run(c.commandLine), c.code) << c.commandLine;
    // A box may appear only in a run without /quiet.
    EXPECT_TRUE(machine.messageBoxes.shown.empty() || !UnattendedRun.quiet) << c.commandLine;
  }
}

// Nothing the run cannot understand is acted upon: no box, no window, no
// question to the product's library, nothing written.
TEST_F(UnattendedTest, SwitchesOrWordsThatCannotBeUnderstoodEndTheRunBeforeAnything) {
  // 8 characters of folder, 248 of x and 4 of extension make the 260.
  const std::string tooLong = "C:\\Logs\\" + std::string(248, 'x') + ".log";  // 260 characters
  // Rows cover /quiet or /status with no or conflicting application words, a removal word with
  // -W's folder, words it does not know, shortened or joined switches, and /log paths that are
  // empty, relative, driveless, prefixed, in a missing folder, a folder or root themselves, or
  // given twice.
  const char* lines[] = {
      "/quiet",
      "/quiet A",
      "/quiet U",
      "/quiet -W -X",
      "/quiet -W C:\\Own -AF C:\\Other",
      "/quiet U -W C:\\Own",
      "/quiet U-All -W",
      "/quiet a",
      "/q -W",
      "/quiet/log -W",
      "/ -W",
      "/status U",
      "/status U-All",
      "/status -W C:\\Own",
      "/status A",
      "/log: -W",
      "/log:linkprep.log -W",
      "/log:\\Logs\\linkprep.log -W",
      "/log:\\\\?\\C:\\Logs\\linkprep.log -W",
      "/log:C:\\Missing\\linkprep.log -W",
      "/log:C:\\Logs -W",
      "/log:C:\\ -W",
      "/log:C:/ -W",
      "/log:C:\\Logs\\a.log /log:C:\\Logs\\b.log -W",
      "/log /log -W",
  };
  std::vector<std::string> all(std::begin(lines), std::end(lines));
  all.push_back("/log:" + tooLong + " -W");
  for (const std::string& line : all) {
    // Cleared per line so the check below sees only this run's calls.
    machine.components.calls.clear();
    EXPECT_EQ(Run(line), 87) << line;
    EXPECT_TRUE(machine.messageBoxes.shown.empty()) << line;
    EXPECT_FALSE(FrmSetupLoaded()) << line;
    EXPECT_TRUE(machine.components.calls.empty()) << line;
    EXPECT_FALSE(machine.files.Exists(Placed())) << line;
    EXPECT_FALSE(machine.registry.HasKey(kRecordKey)) << line;
    EXPECT_FALSE(machine.files.Exists(tooLong)) << line;
  }
}

TEST_F(UnattendedTest, SwitchesAreReadInAnyCaseAndQuietAndStatusMayBeRepeated) {
  // Upper, mixed and repeated switches, and a lower-case -w, each give a full run that places the
  // template.
  for (const char* line : {"/QUIET -W", "/Quiet /quiet -w", "/quiet /LOG:C:\\Logs\\x.log -W"}) {
    machine.files.DeleteFile(Placed());
    EXPECT_EQ(Run(line), 0) << line;
    EXPECT_TRUE(IsTemplate(Placed())) << line;
  }
  Coordinate();
  EXPECT_EQ(Run("/STATUS /status -W"), 0);
}

// A "/" word after the command line's first word is one of its words, as it
// always was: here the folder that follows -W.
TEST_F(UnattendedTest, ASlashWordAfterTheFirstWordIsNoSwitch) {
  EXPECT_EQ(Run("-W /quiet"), 0);
  EXPECT_EQ(GlobalSettings.WordInstallInfo, "/quiet");
  EXPECT_FALSE(UnattendedRun.switched);
}

TEST_F(UnattendedTest, SwitchesAreTakenOffBeforeTheCommandLineIsCarriedOut) {
  Coordinate();
  // The removal happens once /quiet is taken off; the second run shows the folder after -W reaches
  // WordInstallInfo without the switch.
  EXPECT_EQ(Run("/quiet U -W"), 0);
  EXPECT_FALSE(machine.files.Exists(Placed()));
  EXPECT_EQ(Run("/quiet -W C:\\Own"), 1603) << "C:\\Own is -W's folder, and it is missing";
  EXPECT_EQ(GlobalSettings.WordInstallInfo, "C:\\Own");
}

// Without the application-data folder the user's add-in folders are not
// known: a removal of everything that could not look there has failed.
TEST_F(UnattendedTest, RemovalOfEverythingWithoutTheApplicationDataFolderFails) {
  Coordinate();
  // The quiet run logs the failure box of style 48 in place of showing it, ends with 1603 and
  // leaves the earlier template.
  machine.faults.Fail(fakes::Operation::ShellAppDataFolder);
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log U-All"), 1603);
  EXPECT_NE(Log().find("box \"VELTA/Word Translation\" (style 48)"), std::string::npos) << Log();
  EXPECT_EQ(machine.files.Content(Placed()), "placed earlier");
}

TEST_F(UnattendedTest, QuietRemovalOfEverythingBeforeARunningWordWritesMinusOneAndRemovesNothing) {
  Coordinate();
  RunWord();
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log U-All"), 1602);
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  ASSERT_NE(ReturnNo(), nullptr);
  // ReturnNo is string data with its terminating null, hence the appended '\0'.
  EXPECT_EQ(ReturnNo()->data, std::string("-1") + '\0');
  EXPECT_EQ(machine.files.Content(Placed()), "placed earlier");
  EXPECT_NE(Log().find("box answered Abort (quiet)"), std::string::npos) << Log();
}

// What each box gets when nobody is there, and what the log keeps of it.
TEST_F(UnattendedTest, QuietAnswersEachBoxAndLogsItsTitleTextAndAnswer) {
  UnattendedRun.quiet = true;
  ASSERT_TRUE(OpenRunLog(kLog, true, "start"));
  struct Case {
    long style;
    int answer;
    const char* answerName;
    RunOutcome outcome;
  };
  // The style decides the quiet answer, and only styles 48 and 16432 turn the outcome to Failed;
  // the text is split at CRLF and each line logged with four spaces, its trailing space kept.
  const Case cases[] = {
      {68, 6, "Yes", RunOutcome::Done},       // another version: remove it?
      {82226, 3, "Abort", RunOutcome::Done},  // the guard; the removal notes its stop itself
      {64, 1, "OK", RunOutcome::Done},        // the dialog's closing message
      {48, 1, "OK", RunOutcome::Failed},      // a failure
      {16432, 1, "OK", RunOutcome::Failed},   // a failure with help
  };
  for (const auto& c : cases) {
    // Reset so each row's Failed comes from its own box.
    UnattendedRun.outcome = RunOutcome::Done;
    EXPECT_EQ(ShowBoxWithHelp("line 1\r\nline 2 ", c.style, "Title", "help.chm", 1), c.answer);
    EXPECT_EQ(UnattendedRun.outcome, c.outcome) << c.style;
    EXPECT_NE(Log().find("box \"Title\" (style " + std::to_string(c.style) +
                         "):\r\n2024-04-01 09:30:05.007     line 1\r\n"
                         "2024-04-01 09:30:05.007     line 2 \r\n"
                         "2024-04-01 09:30:05.007 box answered " +
                         c.answerName + " (quiet)\r\n"),
              std::string::npos)
        << Log();
  }
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
}

// Without quiet the fake shows the box and returns its queued No, and the log line lacks
// "(quiet)".
TEST_F(UnattendedTest, APersonsAnswerIsLoggedToo) {
  ASSERT_TRUE(OpenRunLog(kLog, true, "start"));
  machine.messageBoxes.answers = {platform::kIdNo};
  EXPECT_EQ(ShowBox("Remove?", 68, "Q"), platform::kIdNo);
  EXPECT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_NE(Log().find(" box answered No\r\n"), std::string::npos) << Log();
}

TEST_F(UnattendedTest, TheLogOfAFullRunTellsWhatItFoundDidAndAnswered) {
  OtherVersion();
  // The settings make the run read InstType 0 and see the version 12 add-in.
  WriteVida("[Vida]\nInstType=0\n[Addin]\nVELTA120=VELTA120W\n");
  machine.files.AddFile(kLog, "an earlier run\r\n");
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log -W"), 0);
  const std::string t = "2024-04-01 09:30:05.007 ";
  const std::string startup = kUserStartup;
  // The log is appended to, so the earlier line stays first; then come the header, each setting
  // read, one state line per application, the quiet Yes to removing version 12, the deletion, the
  // copy, the registry write and the exit code, each after a timestamp.
  EXPECT_EQ(
      Log(),
      "an earlier run\r\n" + t + "run started: version " + std::string(kProgramVersion) +
          ", user PC\\user, not elevated, arguments: /quiet /log:C:\\Logs\\linkprep.log -W\r\n" +
          t + "setting Lang = \"\"\r\n" + t + "setting InstType = 0\r\n" + t +
          "setting ToolBar = \"\"\r\n" + t +
          "setting SYSTEM DIR = \"C:\\Program Files\\Meridon\\VELTA\\System\"\r\n" + t +
          "Word (-W): version 11.0 (2003), component installed, not coordinated\r\n" + t +
          "Excel (-E): not installed, component not installed, not coordinated\r\n" + t +
          "PowerPoint (-P): not installed, component not installed, not coordinated\r\n" + t +
          "Acrobat (-AF): not installed, component not installed, not coordinated\r\n" + t +
          "Adobe Reader / Acrobat Reader (-AR): not installed, component not installed, "
          "not coordinated\r\n" +
          t + "PELIX (-O): not installed, component not installed, not coordinated\r\n" + t +
          "box \"VELTA/Word Translation\" (style 68):\r\n" + t +
          "    Another version of the VELTA Word coordinated function was detected.\r\n" + t +
          "    \r\n" + t + "    Uninstall it? (Recommended to uninstall.)\r\n" + t +
          "box answered Yes (quiet)\r\n" + t + "file deleted: " + startup + "\\VELTA120W.DOT\r\n" +
          t + "file copied: " + kShipped + " -> " + startup + "\\VELTA130.dot\r\n" + t +
          "registry value written: HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO"
          " \"MS-Word\" = \"\"\r\n" +
          t + "exit code 0 (done)\r\n");
}

// A log gathered from a fleet tells which build ran, as whom and with which
// rights; what the system does not tell is said to be unknown.
TEST_F(UnattendedTest, TheFirstEntryNamesTheVersionTheUserAndTheRights) {
  struct Case {
    std::optional<std::string> user;
    std::optional<bool> elevated;
    const char* who;
  };
  // An absent user name or elevation state is written as unknown.
  const Case cases[] = {
      {"PC\\user", false, "user PC\\user, not elevated"},
      {"CORP\\管理者", true, "user CORP\\管理者, elevated"},
      {std::nullopt, std::nullopt, "user unknown, elevation unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    machine.files.DeleteFile(kLog);
    machine.processes.userName = c.user;
    machine.processes.elevated = c.elevated;
    EXPECT_EQ(Run("/log:C:\\Logs\\linkprep.log -W"), 0);
    const std::string log = Log();
    EXPECT_EQ(log.substr(0, log.find("\r\n")), "2024-04-01 09:30:05.007 run started: version " +
                                                   std::string(kProgramVersion) + ", " + c.who +
                                                   ", arguments: /log:C:\\Logs\\linkprep.log -W");
  }
}

// Each change with its full path and its outcome.
TEST_F(UnattendedTest, TheLoggedServicesTellEachChangeWithItsFullPathAndOutcome) {
  ASSERT_TRUE(OpenRunLog(kLog, true, "start"));
  // Each wrapper passes its calls to the fake service and logs them; key lines carry the full path
  // built from the open key and the subkey name.
  LoggedRegistry registry(machine.registry);
  LoggedFileSystem files(machine.files);
  LoggedProcesses processes(machine.processes);
  machine.registry.AddKey("HKCU\\Software\\Product");
  const auto product = registry.OpenKey(platform::kHkeyCurrentUser, "Software\\Product", 0xF003F);
  ASSERT_TRUE(product);
  const auto sub = registry.CreateKey(*product, "Sub", 0xF003F);
  ASSERT_TRUE(sub);
  EXPECT_TRUE(registry.SetValue(*sub, "Name", platform::kRegSz, std::string("text") + '\0'));
  // The bytes 0A 01 00 00, read little-endian, are 0x010A, logged as dword 266.
  EXPECT_TRUE(
      registry.SetValue(*sub, "Count", platform::kRegDword, std::string("\x0a\x01\0\0", 4)));
  EXPECT_TRUE(registry.DeleteValue(*sub, "Name"));
  // The second deletion finds nothing and is logged as not deleted.
  EXPECT_FALSE(registry.DeleteValue(*sub, "Name"));
  machine.faults.Fail(fakes::Operation::RegistrySetValue);
  // With the write made to fail, Refused is logged as not written.
  EXPECT_FALSE(registry.SetValue(*sub, "Refused", platform::kRegSz, std::string("x") + '\0'));
  registry.CloseKey(*sub);
  EXPECT_TRUE(registry.DeleteKey(*product, "Sub"));
  registry.CloseKey(*product);
  machine.files.AddFile("C:\\A\\a.txt", "a");
  // A file result holds the error: none on success.
  EXPECT_TRUE(files.PlaceCopy("C:\\A\\a.txt", "C:\\Missing\\a.txt"));
  EXPECT_FALSE(files.PlaceCopy("C:\\A\\a.txt", "C:\\A\\b.txt"));
  EXPECT_FALSE(files.DeleteFileBelow("C:\\A", "b.txt"));
  EXPECT_FALSE(files.CreateFolder("C:\\A\\New"));
  EXPECT_FALSE(files.DeleteFolderTree("C:\\A\\New"));
  machine.files.AddFile("C:\\PELIX\\pinstall.exe");
  ASSERT_TRUE(processes.Start("C:\\PELIX\\pinstall.exe", "pinstall.exe -S"));

  const std::string key = "HKCU\\Software\\Product\\Sub";
  const std::string log = Log();
  for (const std::string& line :
       {"registry value written: " + key + " \"Name\" = \"text\"",
        "registry value written: " + key + " \"Count\" = dword 266",
        "registry value deleted: " + key + " \"Name\"",
        "registry value not deleted: " + key + " \"Name\"",
        "registry value not written: " + key + " \"Refused\" = \"x\"",
        "registry key deleted: " + key,
        std::string("file not copied: C:\\A\\a.txt -> C:\\Missing\\a.txt (error 3: fake error 3)"),
        std::string("file copied: C:\\A\\a.txt -> C:\\A\\b.txt"),
        std::string("file deleted: C:\\A\\b.txt"), std::string("folder created: C:\\A\\New"),
        std::string("folder deleted with its contents: C:\\A\\New"),
        std::string("program started: C:\\PELIX\\pinstall.exe with the command line "
                    "pinstall.exe -S")}) {
    // Each entry follows a timestamp and space and ends with CRLF.
    EXPECT_NE(log.find(" " + line + "\r\n"), std::string::npos) << line << "\n" << log;
  }
}

TEST_F(UnattendedTest, AFailureIsLoggedWithTheMessageItsBoxWouldHaveShown) {
  // A read-only file at the template's place makes the copy fail with error 5; the quiet run logs
  // the failure box of style 16432 and ends with 1603.
  machine.files.AddFile(Placed(), "placed earlier", platform::kAttrReadOnly);
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log -W"), 1603);
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  const std::string log = Log();
  EXPECT_NE(log.find("file not copied: " + std::string(kShipped) + " -> " + Placed() +
                     " (error 5: fake error 5)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("box \"VELTA/Word Translation\" (style 16432):"), std::string::npos) << log;
  EXPECT_NE(log.find("exit code 1603 (a requested operation failed)\r\n"), std::string::npos)
      << log;
}

TEST_F(UnattendedTest, ALogThatCannotBeWrittenAnyMoreDoesNotStopTheRun) {
  machine.processes.commandLine = "/quiet /log:C:\\Logs\\linkprep.log -W";
  // Writable at the start, refused from then on.
  int writes = 0;
  // The first append succeeds and each later one is refused; more than five attempts show the run
  // went on logging, still placed the template and ended with 0.
  machine.faults.FailWhen(fakes::Operation::LogOutputAppendToLog,
                          [&](const std::string&) { return ++writes > 1; });
  Restart();
  Main();
  EXPECT_EQ(FinishRun(), 0);
  EXPECT_TRUE(IsTemplate(Placed()));
  EXPECT_GT(writes, 5);
}

TEST_F(UnattendedTest, LogAloneGoesToTheTemporaryFolder) {
  const std::string temp = "C:\\Documents and Settings\\user\\Local Settings\\Temp";
  machine.files.AddFolder(temp);
  // Without a path, /log writes LinkPrep.log in the temporary folder; with none known the run ends
  // with 87 and says why on the console.
  EXPECT_EQ(Run("/log -W"), 0);
  EXPECT_NE(machine.files.Content(temp + "\\LinkPrep.log").find("exit code 0 (done)"),
            std::string::npos);
  machine.logOutput.tempFolder = std::nullopt;
  EXPECT_EQ(Run("/log -W"), 87);
  EXPECT_NE(machine.logOutput.console.find("There is no temporary folder for the log file."),
            std::string::npos);
}

TEST_F(UnattendedTest, StatusReportsEachApplicationToTheConsoleAndChangesNothing) {
  Coordinate();
  // Code 1 because Excel, asked for with -E, is not coordinated; the console still lists all six
  // applications, the template is untouched and no form is created.
  EXPECT_EQ(Run("/status -W -E"), 1);
  EXPECT_EQ(machine.logOutput.console,
            "Word (-W): version 11.0 (2003), component installed, coordinated\r\n"
            "Excel (-E): not installed, component not installed, not coordinated\r\n"
            "PowerPoint (-P): not installed, component not installed, not coordinated\r\n"
            "Acrobat (-AF): not installed, component not installed, not coordinated\r\n"
            "Adobe Reader / Acrobat Reader (-AR): not installed, component not installed, "
            "not coordinated\r\n"
            "PELIX (-O): not installed, component not installed, not coordinated\r\n"
            "Not coordinated: Excel\r\n");
  EXPECT_EQ(machine.files.Content(Placed()), "placed earlier");
  EXPECT_FALSE(machine.formHost.created);

  machine.logOutput.console.clear();
  // Lang=JPN switches the messages; with the template deleted, /status without options names Word
  // as not coordinated.
  WriteVida("[Vida]\nLang=JPN\n");
  machine.files.DeleteFile(Placed());
  EXPECT_EQ(Run("/status"), 1);
  EXPECT_EQ(machine.logOutput.console.substr(0, machine.logOutput.console.find("\r\n")),
            "Word (-W)：ﾊﾞｰｼﾞｮﾝ 11.0 (2003)、ｺﾝﾎﾟｰﾈﾝﾄ ｲﾝｽﾄｰﾙ済み、未連携");
  EXPECT_NE(machine.logOutput.console.find("\r\n未連携：Word\r\n"), std::string::npos);

  machine.components.answers.clear();  // nothing usable, nothing named: nothing to coordinate
  EXPECT_EQ(Run("/status"), 0);
}

// A run that cannot go on makes no file: a log that is there already is told why.
TEST_F(UnattendedTest, ProblemsGoToTheConsoleWithTheUsageAndToALogThatIsThere) {
  // The unknown switch ends the run with 87 before any log is made; with a log already there, the
  // problem and exit code are appended, while the console gets each problem and then the usage.
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log /x"), 87);
  EXPECT_FALSE(machine.files.Exists(kLog)) << "no log is made";
  machine.logOutput.console.clear();
  machine.files.AddFile(kLog, "an earlier run\r\n");
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log /x"), 87);
  const std::string usage =
      "Usage: linkprep.exe [/quiet] [/log[:PATH]] [/status] [U | U-All] [-W [FOLDER]] "
      "[-E [FOLDER]] [-P [FOLDER]] [-AF] [-AR] [-O]\r\n";
  EXPECT_EQ(machine.logOutput.console,
            "Unknown switch: /x\r\n"
            "/quiet needs options that name the applications: without them only the dialog "
            "could be shown.\r\n" +
                usage);
  const std::string log = Log();
  EXPECT_NE(log.find(" Unknown switch: /x\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("exit code 87 (switches or options that cannot be understood)"),
            std::string::npos)
      << log;

  // Without a console and with a relative log path there is nowhere to report, so only 87 tells.
  machine.logOutput.hasConsole = false;
  EXPECT_EQ(Run("/log:Logs\\linkprep.log -W"), 87) << "no console, no log: the code alone tells";
}

TEST_F(UnattendedTest, ASecondCopyLogsWhyItEnded) {
  // The held mutex makes this run the second copy: it ends with 1618, logs why and places no
  // template.
  machine.windowing.AddMutex("Velta130.SetupAppTrans");
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log -W"), 1618);
  EXPECT_NE(Log().find("another copy of the program is running"), std::string::npos);
  EXPECT_FALSE(machine.files.Exists(Placed()));
}

}  // namespace
