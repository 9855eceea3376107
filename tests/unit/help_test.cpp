// /? and /help: the usage in the language of Vida.ini, to the console that
// started the program or in an information box, and nothing else done.
#include "core/run_log.h"
#include "startup/main.h"
#include "startup/unattended_run.h"
#include "word_test.h"

namespace {

// The full path given to /log: in AskedForALogTheRunIsLogged; the fixture creates its folder so
// the log can be appended there.
constexpr const char* kLog = "C:\\Logs\\linkprep.log";
// Installed as a component before every run, so that NothingIsChangedAndNoLogIsWrittenUnlessAsked
// can expect the component call list to stay empty after the help.
constexpr long kWordComponent = 0x800000;

// The console gets this text followed by one more CRLF, while the information box carries it
// without that CRLF.
const std::string kEnglishHelp =
    "Usage: linkprep.exe [/quiet] [/log[:PATH]] [/status] [U | U-All] [-W [FOLDER]] "
    "[-E [FOLDER]] [-P [FOLDER]] [-AF] [-AR] [-O]\r\n"
    "\r\n"
    "Arguments:\r\n"
    "  Without arguments the set-up dialog opens.\r\n"
    "  A: opens the dialog after an automatic start\r\n"
    "  options: set up the applications they name, without the dialog\r\n"
    "  U options: remove the coordination of the applications they name\r\n"
    "  U-All: removes every coordination of every user, for the product's uninstaller\r\n"
    "Options:\r\n"
    "  -W [FOLDER]: Word\r\n"
    "  -E [FOLDER]: Excel\r\n"
    "  -P [FOLDER]: PowerPoint\r\n"
    "  -AF: Acrobat\r\n"
    "  -AR: Adobe Reader / Acrobat Reader\r\n"
    "  -O: PELIX\r\n"
    "  FOLDER: a folder of its own for the add-in, when setting up\r\n"
    "Switches, before the arguments:\r\n"
    "  /quiet: shows no window and no box; each answer is taken for you and logged\r\n"
    "  /log[:PATH]: appends a log to PATH, a full path; /log alone: LinkPrep.log in the "
    "temporary folder\r\n"
    "  /status: reports whether each application is coordinated; changes nothing\r\n"
    "  /? /help: shows this help\r\n"
    "Exit codes, when a switch is given:\r\n"
    "  0: done; /status: every application asked about is coordinated\r\n"
    "  1: /status: an application asked about is not coordinated\r\n"
    "  87: switches or options that cannot be understood\r\n"
    "  1602: U-All stopped: a product application is running\r\n"
    "  1603: a requested operation failed\r\n"
    "  1618: another copy of the program is running";

// Chosen when Vida.ini has Lang=JPN. Both the console and the box expect these exact characters,
// halfwidth katakana included.
const std::string kJapaneseHelp =
    "使い方：linkprep.exe [/quiet] [/log[:ﾊﾟｽ]] [/status] [U | U-All] [-W [ﾌｫﾙﾀﾞ]] "
    "[-E [ﾌｫﾙﾀﾞ]] [-P [ﾌｫﾙﾀﾞ]] [-AF] [-AR] [-O]\r\n"
    "\r\n"
    "引数：\r\n"
    "  引数がなければｾｯﾄｱｯﾌﾟ ﾀﾞｲｱﾛｸﾞを表示します。\r\n"
    "  A：自動起動のあとにﾀﾞｲｱﾛｸﾞを表示します\r\n"
    "  ｵﾌﾟｼｮﾝ：指定したｱﾌﾟﾘｹｰｼｮﾝとの連携をﾀﾞｲｱﾛｸﾞなしでｾｯﾄｱｯﾌﾟします\r\n"
    "  U ｵﾌﾟｼｮﾝ：指定したｱﾌﾟﾘｹｰｼｮﾝとの連携を解除します\r\n"
    "  U-All：すべてのﾕｰｻﾞｰのすべての連携を解除します（製品のｱﾝｲﾝｽﾄｰﾙ用）\r\n"
    "ｵﾌﾟｼｮﾝ：\r\n"
    "  -W [ﾌｫﾙﾀﾞ]：Word\r\n"
    "  -E [ﾌｫﾙﾀﾞ]：Excel\r\n"
    "  -P [ﾌｫﾙﾀﾞ]：PowerPoint\r\n"
    "  -AF：Acrobat\r\n"
    "  -AR：Adobe Reader / Acrobat Reader\r\n"
    "  -O：PELIX\r\n"
    "  ﾌｫﾙﾀﾞ：ｾｯﾄｱｯﾌﾟするときにｱﾄﾞｲﾝを置く専用のﾌｫﾙﾀﾞ\r\n"
    "ｽｲｯﾁ（引数の前に指定します）：\r\n"
    "  /quiet：ｳｨﾝﾄﾞｳもﾒｯｾｰｼﾞも表示しません。応答は自動で選ばれ、ﾛｸﾞに記録されます\r\n"
    "  /log[:ﾊﾟｽ]：ﾌﾙﾊﾟｽで指定したﾛｸﾞに追記します。/log だけなら一時ﾌｫﾙﾀﾞの LinkPrep.log\r\n"
    "  /status：各ｱﾌﾟﾘｹｰｼｮﾝの連携状態を報告します。何も変更しません\r\n"
    "  /? /help：このﾍﾙﾌﾟを表示します\r\n"
    "終了ｺｰﾄﾞ（ｽｲｯﾁを指定したとき）：\r\n"
    "  0：完了。/status：指定したｱﾌﾟﾘｹｰｼｮﾝはすべて連携済み\r\n"
    "  1：/status：連携していないｱﾌﾟﾘｹｰｼｮﾝがあります\r\n"
    "  87：解釈できないｽｲｯﾁまたはｵﾌﾟｼｮﾝ\r\n"
    "  1602：製品のｱﾌﾟﾘｹｰｼｮﾝが実行中のため U-All を中止しました\r\n"
    "  1603：要求された処理が失敗しました\r\n"
    "  1618：このﾌﾟﾛｸﾞﾗﾑが既に実行中です";

// Whole runs on a machine with Word 2003 and its product component, where
// anything the program did would show.
class HelpTest : public WordTest {
 protected:
  // The product, its component, the user's startup folder and C:\Logs are all in place, so the
  // file and registry snapshots would show any change a help run made, and a requested log has a
  // folder to go to.
  HelpTest() {
    InstallProduct();
    machine.components.Install({kWordComponent});
    machine.files.AddFolder(kUserStartup);
    machine.files.AddFolder("C:\\Logs");
  }
  // This last FinishRun's exit code is discarded; each test checks the code that Run returned for
  // its own runs.
  ~HelpTest() override { static_cast<void>(FinishRun()); }
  // The log that /log writes when it is given no path: LinkPrep.log in the fake machine's
  // temporary folder.
  std::string TempLog() const { return *machine.logOutput.tempFolder + "\\LinkPrep.log"; }
};

TEST_F(HelpTest, TheHelpGoesToTheConsoleInTheLanguageOfVidaIni) {
  struct Case {
    const char* vida;
    // A reference to one of the two constants, which outlive the loop, so the reference stays
    // valid.
    const std::string& help;
  };
  // Both contents set InstType=0; the only difference is Lang=JPN, and without it the English text
  // is expected.
  for (const Case& c : {Case{"[Vida]\nInstType=0\n", kEnglishHelp},
                        Case{"[Vida]\nLang=JPN\nInstType=0\n", kJapaneseHelp}}) {
    WriteVida(c.vida);
    // The switch matches in any letter case, and /? and /help are the same. Run clears the console
    // before each run, so the equality sees only this run's output.
    for (const char* line : {"/?", "/help", "/HELP", "/Help"}) {
      SCOPED_TRACE(std::string(c.vida) + line);
      EXPECT_EQ(Run(line), 0);
      EXPECT_EQ(machine.logOutput.console, c.help + "\r\n");
      // When a console exists, the help goes only there and no box is shown.
      EXPECT_TRUE(machine.messageBoxes.shown.empty());
    }
  }
}

// Started from Explorer there is no console to write to.
TEST_F(HelpTest, WithoutAConsoleTheHelpIsAnInformationBox) {
  // With no console, the same text goes to a single box with style 64. Its title comes from the
  // same language as the text.
  machine.logOutput.hasConsole = false;
  EXPECT_EQ(Run("/?"), 0);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(machine.messageBoxes.shown[0].text, kEnglishHelp);
  EXPECT_EQ(machine.messageBoxes.shown[0].title, "Setup Application Translation");
  EXPECT_EQ(machine.messageBoxes.shown[0].style, 64u);

  // Vida.ini is written between runs; Run restarts the program's state and clears the shown boxes,
  // so the second run reads Lang=JPN and the count is again 1.
  WriteVida("[Vida]\nLang=JPN\n");
  EXPECT_EQ(Run("/help"), 0);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(machine.messageBoxes.shown[0].text, kJapaneseHelp);
  EXPECT_EQ(machine.messageBoxes.shown[0].title, "連携翻訳のｾｯﾄｱｯﾌﾟ");
}

// The help stands for the whole run: neither the dialog, nor the words after
// it, nor a log that was not asked for.
TEST_F(HelpTest, NothingIsChangedAndNoLogIsWrittenUnlessAsked) {
  // The snapshots are taken once, so each line in the loop is compared with the same state from
  // before any help run.
  const auto files = machine.files.Snapshot();
  const auto registry = machine.registry.Snapshot();
  // Whatever comes with /? is ignored and the exit code stays 0: options, U-All, words after it,
  // and even /quiet and /status. The help still goes to the console under /quiet.
  for (const char* line : {"/?", "/? -W", "/? U-All", "/quiet /? -W", "/status /?", "/? A x"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Run(line), 0);
    EXPECT_EQ(machine.logOutput.console, kEnglishHelp + "\r\n");
    EXPECT_FALSE(machine.formHost.created);
    // No component was queried or changed.
    EXPECT_TRUE(machine.components.calls.empty());
    EXPECT_EQ(machine.files.Snapshot(), files);
    EXPECT_EQ(machine.registry.Snapshot(), registry);
  }
}

TEST_F(HelpTest, AskedForALogTheRunIsLogged) {
  // With a path, the log records the start and exit code 0 with "done", and no log appears in the
  // temporary folder.
  EXPECT_EQ(Run("/log:C:\\Logs\\linkprep.log /?"), 0);
  const std::string log = machine.files.Content(kLog);
  EXPECT_NE(log.find(" run started: "), std::string::npos) << log;
  EXPECT_NE(log.find(" exit code 0 (done)\r\n"), std::string::npos) << log;
  EXPECT_FALSE(machine.files.Exists(TempLog()));

  // Quiet and without a console: the box is not shown but logged, answered.
  machine.files.AddFolder(*machine.logOutput.tempFolder);
  machine.logOutput.hasConsole = false;
  // Under /quiet the box that a console-less run would show is not displayed. Its title and style
  // are logged, and the answer is logged as OK.
  EXPECT_EQ(Run("/quiet /log /?"), 0);
  EXPECT_TRUE(machine.messageBoxes.shown.empty());
  const std::string quietLog = machine.files.Content(TempLog());
  EXPECT_NE(quietLog.find("box \"Setup Application Translation\" (style 64):"), std::string::npos)
      << quietLog;
  EXPECT_NE(quietLog.find("box answered OK (quiet)"), std::string::npos) << quietLog;
}

// A switch that cannot be understood is still one: the help does not excuse it.
TEST_F(HelpTest, AnUnknownSwitchBesideTheHelpIsABadSwitch) {
  // An unknown switch gives exit code 87 even beside /?, and the first console line names that
  // switch instead of starting the help.
  EXPECT_EQ(Run("/? /x"), 87);
  EXPECT_EQ(machine.logOutput.console.substr(0, machine.logOutput.console.find("\r\n")),
            "Unknown switch: /x");
}

}  // namespace
