/*
 * Checks the guard that stops the coordinated translation functions from being uninstalled while a
 * guarded application runs. A test marks an application running by adding its versioned automation
 * class to the fake machine, or, for Acrobat, a window of class AdobeAcrobat. It marks an
 * application coordinated through its version and linked flag in GlobalSettings. IsAppRunning is
 * probed with a message that must stay as it was whenever the answer is no. CheckRunningProducts
 * hands back whichever answer the fake box gives, or 5 with no box when nothing that matters runs.
 */
#include "coordination/running_guard.h"

#include "machine_test.h"
#include "office/app_running.h"

namespace {

// Help path every shown box must carry unchanged as its helpFile; the fixture puts it in
// App.HelpFile.
constexpr const char* kHelp = "C:\\VELTA\\velta13.chm>main";

class RunningGuardTest : public MachineTest {
 protected:
  RunningGuardTest() { App.HelpFile = kHelp; }
  // Adds a full versioned class name, such as Word.Application.11, to the set the fake automation
  // layer reports as running.
  void Run(const std::string& className) { machine.automation.running.insert(className); }
  // Makes an application coordinated by setting both its version and its linked flag; a version
  // alone counts as installed but not coordinated.
  void Coordinate(std::string& version, bool& linked, const char* v) {
    version = v;
    linked = true;
  }
};

TEST_F(RunningGuardTest, IsAppRunningAsksForTheVersionedClass) {
  Run("Excel.Application.11");
  struct Case {
    const char* app;
    const char* version;
    bool running;
  };
  // The class asked for takes the version's major number: 11.4 still maps to Excel.Application.11
  // and is seen running, while 12.0, an empty version and a non-number are not.
  const Case cases[] = {{"Excel", "11.0", true},    {"Excel", "12.0", false},
                        {"Word", "11.0", false},    {"Excel", "", false},
                        {"Excel", "eleven", false}, {"Excel", "11.4", true}};
  for (const auto& c : cases) {
    std::string message = "untouched";
    EXPECT_EQ(IsAppRunning(c.app, c.version, message), c.running) << c.app << c.version;
    // A no must leave the message as it was; only a yes writes it.
    if (!c.running) {
      EXPECT_EQ(message, "untouched");
    }
  }
}

// The same message variable is reused, so the Japanese call must overwrite the English text whole.
TEST_F(RunningGuardTest, IsAppRunningNamesTheApplicationThreeTimesInEitherLanguage) {
  Run("PowerPoint.Application.12");
  std::string message;
  ASSERT_TRUE(IsAppRunning("PowerPoint", "12.0", message));
  EXPECT_EQ(message,
            "Unable to setup VELTA/PowerPoint Application Translation because PowerPoint is "
            "running.\r\nExit PowerPoint and set up VELTA/PowerPoint Application Translation "
            "again. ");
  GlobalSettings.Lang = "JPN";
  ASSERT_TRUE(IsAppRunning("PowerPoint", "12.0", message));
  EXPECT_EQ(message,
            "PowerPoint が起動しているため、VELTA/PowerPoint 連携翻訳をｾｯﾄｱｯﾌﾟできませんでした。"
            "\r\nPowerPoint を終了してから、VELTA/PowerPoint 連携翻訳をｾｯﾄｱｯﾌﾟしてください。");
}

TEST_F(RunningGuardTest, WordAloneBringsTheOutlookHint) {
  auto& s = GlobalSettings;
  Coordinate(s.WordVersion, s.WordLinked, "11.0");
  Run("Word.Application.11");
  // The fake box answers 4, and CheckRunningProducts returns that answer unchanged.
  machine.messageBoxes.answers = {4};
  EXPECT_EQ(CheckRunningProducts(), 4);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& box = machine.messageBoxes.shown[0];
  EXPECT_EQ(box.text,
            "Because the following products are running, \r\n"
            "the coordinated translation functions will not be uninstalled.\r\n\r\n"
            "  Word\r\n\r\n"
            "Please quit the target products and push the [Retry] button.\r\n"
            " * When Word is specified for a mail form of Outlook, quit Outlook, too.\r\n"
            "\r\nTo abort uninstallation, push the [Abort] button.\r\n"
            "To continue uninstallation, push the [Ignore] button.");
  EXPECT_EQ(box.title, "Setup Application Translation");
  // Exact style and help context the box is shown with; a change to either fails here.
  EXPECT_EQ(box.style, 82226u);
  EXPECT_EQ(box.helpFile, kHelp);
  EXPECT_EQ(box.helpContext, 52330);
}

// Word is coordinated but not running, so only Excel and PowerPoint are listed, joined by a comma
// and two spaces, and no Outlook hint appears.
TEST_F(RunningGuardTest, ExcelAndPowerPointInJapaneseWithoutTheHint) {
  auto& s = GlobalSettings;
  s.Lang = "JPN";
  Coordinate(s.WordVersion, s.WordLinked, "11.0");
  Coordinate(s.ExcelVersion, s.ExcelLinked, "11.0");
  Coordinate(s.PowerPointVersion, s.PowerPointLinked, "12.0");
  Run("Excel.Application.11");
  Run("PowerPoint.Application.12");
  machine.messageBoxes.answers = {3};
  EXPECT_EQ(CheckRunningProducts(), 3);
  const auto& box = machine.messageBoxes.shown.at(0);
  EXPECT_EQ(box.text,
            "以下の製品が起動中のため、連携翻訳機能をアンインストールできません。\r\n\r\n"
            "  Excel,  PowerPoint\r\n\r\n"
            "対象製品を終了後、[再試行]ボタンを押してください。\r\n"
            "\r\nアンインストールを中止する場合は、[中止]ボタンを押してください。\r\n"
            "このままアンインストールを続ける場合は、[無視]ボタンを押してください。");
  EXPECT_EQ(box.title, "連携翻訳のｾｯﾄｱｯﾌﾟ");
}

// Each guarded application running alone: its name in the list, and the
// Outlook hint with Word alone, which Outlook may hold as its mail editor.
TEST_F(RunningGuardTest, EachApplicationIsListedByItsNameAndOnlyWordBringsTheHint) {
  auto& s = GlobalSettings;
  struct Case {
    const char* listed;
    bool hint;
    std::function<void()> run;
  };
  // Acrobat is seen by its window class, not by an automation class as the other three are.
  const Case cases[] = {
      {"  Word", true,
       [&] {
         Coordinate(s.WordVersion, s.WordLinked, "11.0");
         Run("Word.Application.11");
       }},
      {"  Excel", false,
       [&] {
         Coordinate(s.ExcelVersion, s.ExcelLinked, "11.0");
         Run("Excel.Application.11");
       }},
      {"  PowerPoint", false,
       [&] {
         Coordinate(s.PowerPointVersion, s.PowerPointLinked, "11.0");
         Run("PowerPoint.Application.11");
       }},
      {"  Acrobat / Reader", false,
       [&] {
         Coordinate(s.AcrobatVersion, s.AcroLinked, "7.0");
         machine.windowing.AddWindow(3, "AdobeAcrobat");
       }},
  };
  for (const Case& c : cases) {
    // Settings and shown boxes are reset before each case, so earlier cases' classes stay running
    // but are no longer coordinated and are not listed.
    GlobalSettings = {};
    machine.messageBoxes.shown.clear();
    c.run();
    static_cast<void>(CheckRunningProducts());  // only the box it shows matters here
    ASSERT_EQ(machine.messageBoxes.shown.size(), 1u) << c.listed;
    const std::string& text = machine.messageBoxes.shown[0].text;
    EXPECT_NE(text.find("\r\n\r\n" + std::string(c.listed) + "\r\n\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Outlook") != std::string::npos, c.hint) << text;
  }
}

TEST_F(RunningGuardTest, OnlyCoordinatedApplicationsAreListed) {
  auto& s = GlobalSettings;
  s.Lang = "JPN";
  Coordinate(s.WordVersion, s.WordLinked, "11.0");
  Coordinate(s.ExcelVersion, s.ExcelLinked, "11.0");
  s.PowerPointVersion = "11.0";  // installed and running, but not coordinated
  s.AcrobatVersion = "7.0";
  // Acrobat installed with only the Reader plug-in coordinated is still listed, as Acrobat /
  // Reader.
  s.ReaderLinked = true;
  Run("Word.Application.11");
  Run("Excel.Application.11");
  Run("PowerPoint.Application.11");
  // The list keeps the order Word, Excel, Acrobat / Reader and leaves out PowerPoint, which runs
  // but is not coordinated; Word being listed brings the Japanese Outlook hint.
  machine.windowing.AddWindow(3, "AdobeAcrobat");
  static_cast<void>(CheckRunningProducts());  // only the list it shows matters here
  const std::string& text = machine.messageBoxes.shown.at(0).text;
  EXPECT_NE(text.find("\r\n\r\n  Word,  Excel,  Acrobat / Reader\r\n\r\n"), std::string::npos)
      << text;
  EXPECT_NE(
      text.find(
          " * Outlookのメール形式にWordが指定されいる場合は、Outlookも終了させてください。\r\n"),
      std::string::npos);
}

TEST_F(RunningGuardTest, NothingRunningThatMattersMeansIgnoreWithoutABox) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  auto& s = GlobalSettings;
  // No case has an application both running and coordinated: Word not running, Word uncoordinated,
  // Reader linked with no Acrobat version, and Acrobat with no linked plug-in.
  const Case cases[] = {
      {"nothing runs", [&] { Coordinate(s.WordVersion, s.WordLinked, "11.0"); }},
      {"Word runs, not coordinated",
       [&] {
         s.WordVersion = "11.0";
         Run("Word.Application.11");
       }},
      {"Reader runs, Acrobat absent",
       [&] {
         s.ReaderVersion = "7.0";
         s.ReaderLinked = true;
         machine.windowing.AddWindow(3, "AdobeAcrobat");
       }},
      {"Acrobat runs, no plug-in coordinated",
       [&] {
         s.AcrobatVersion = "7.0";
         machine.windowing.AddWindow(3, "AdobeAcrobat");
       }},
  };
  for (const auto& c : cases) {
    GlobalSettings = {};
    machine.automation.running.clear();
    c.arrange();
    // With nothing to list, the check returns 5 at once and shows no box.
    EXPECT_EQ(CheckRunningProducts(), 5) << c.name;
    EXPECT_TRUE(machine.messageBoxes.shown.empty()) << c.name;
  }
}

// A running check that fails counts as "not running", for that application
// alone: Word, running but not seen, is neither listed nor hinted at, while
// Excel, seen, is; IsAppRunning says no and leaves the message alone.
TEST_F(RunningGuardTest, AFailedRunningCheckCountsAsNotRunningForThatApplicationAlone) {
  auto& s = GlobalSettings;
  Coordinate(s.WordVersion, s.WordLinked, "11.0");
  Coordinate(s.ExcelVersion, s.ExcelLinked, "11.0");
  Run("Word.Application.11");
  Run("Excel.Application.11");
  // Only Word's check fails while Excel's still answers, so the box lists Excel alone and, with
  // Word absent from the list, has no Outlook hint.
  machine.faults.FailWhen(fakes::Operation::AutomationIsRunning, [](const std::string& className) {
    return className == "Word.Application.11";
  });
  machine.messageBoxes.answers = {3};
  EXPECT_EQ(CheckRunningProducts(), 3);
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(machine.messageBoxes.shown[0].text,
            "Because the following products are running, \r\n"
            "the coordinated translation functions will not be uninstalled.\r\n\r\n"
            "  Excel\r\n\r\n"
            "Please quit the target products and push the [Retry] button.\r\n"
            "\r\nTo abort uninstallation, push the [Abort] button.\r\n"
            "To continue uninstallation, push the [Ignore] button.");
  std::string message = "untouched";
  EXPECT_FALSE(IsAppRunning("Word", "11.0", message));
  EXPECT_EQ(message, "untouched");

  // With every check failing nothing is seen running, so the result is 5 and no box is added to
  // the one shown earlier.
  machine.faults.Fail(fakes::Operation::AutomationIsRunning);
  EXPECT_EQ(CheckRunningProducts(), 5) << "nothing seen running";
  EXPECT_EQ(machine.messageBoxes.shown.size(), 1u) << "no second box";
}

}  // namespace
