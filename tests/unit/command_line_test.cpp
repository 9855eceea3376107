#include "ui/command_line.h"

#include <deque>
#include <optional>
#include <tuple>

#include "machine_test.h"
#include "startup/main.h"
#include "word_test.h"

namespace {

class CommandLineTest : public MachineTest {
 protected:
  std::vector<std::string> Parse(const std::string& line, std::int16_t& count) {
    machine.processes.commandLine = line;
    std::vector<std::string> words(2);
    count = ParseCommandLine(words);
    return words;
  }
};

TEST_F(CommandLineTest, ParserSplitsOnBlanksAndTabsAndGroupsByQuotes) {
  struct Case {
    std::int16_t count;
    const char* line;
    std::vector<std::string> words;  // from index 0
  };
  const Case cases[] = {
      {0, "", {"", ""}},
      {1, "-W", {"", "-W"}},
      {2, "  -W \t -E  ", {"", "-W", "-E"}},
      {3, "-W \"C:\\My Folder\" -E", {"", "-W", "C:\\My Folder", "-E"}},
      {2, "-W C:\\My\" \"Folder", {"", "-W", "C:\\My Folder"}},
      {1, "a\"b\"c", {"", "abc"}},
      {2,
       "-W \" C:\\x\"",
       {"", "-W ", "C:\\x"}},         // a quoted blank before a word joins the last word
      {1, "\" \"-W", {" ", "-W"}},    // before any word: entry 0
      {1, "\"-W -E", {"", "-W -E"}},  // an unbalanced quote runs to the end
      {0, "\"\"", {"", ""}},
      {1, "U-All", {"", "U-All"}},
  };
  for (const auto& c : cases) {
    std::int16_t count = -1;
    const auto words = Parse(c.line, count);
    EXPECT_EQ(words, c.words) << c.line;
    EXPECT_EQ(count, c.count) << c.line;
  }
}

// Each application's failure box carries that application's title, in the
// run's language: on a machine without any of them, each one fails, but for
// the word processor, whose installer is passed over when it is missing.
TEST_F(CommandLineTest, EachApplicationsFailureBoxCarriesItsOwnTitle) {
  using Titles = std::vector<std::string>;
  const Titles english = {"VELTA/Word Translation", "VELTA/Excel Translation",
                          "VELTA/PowerPoint Translation", "VELTA/Acrobat Translation",
                          "VELTA/Acrobat Translation(Reader)"};
  const Titles japanese = {"VELTA/Word 連携翻訳", "VELTA/Excel 連携翻訳",
                           "VELTA/PowerPoint 連携翻訳", "VELTA/Acrobat 連携翻訳",
                           "VELTA/Acrobat 連携翻訳(Reader)"};
  for (const bool inJapanese : {false, true}) {
    Restart();
    GlobalSettings.Lang = inJapanese ? "JPN" : "ENG";
    frmSetup();
    std::vector<std::string> words{"", "-W", "-E", "-P", "-AF", "-AR", "-O"};
    ExecCommandLine(words);
    Titles titles;
    for (const auto& box : machine.messageBoxes.shown) titles.push_back(box.title);
    EXPECT_EQ(titles, inJapanese ? japanese : english);
  }
}

TEST_F(CommandLineTest, AnEmptyListGrowsAsWordsCome) {
  machine.processes.commandLine = "\" \"-W";
  std::vector<std::string> words;
  EXPECT_EQ(ParseCommandLine(words), 1);
  EXPECT_EQ(words, (std::vector<std::string>{" ", "-W"}));
}

TEST_F(CommandLineTest, ManyAndLongWordsAreKept) {
  std::string line;
  for (int i = 0; i < 100; ++i) line += "-X" + std::to_string(i) + " ";
  line += std::string(10000, 'w');
  std::int16_t count = 0;
  const auto words = Parse(line, count);
  EXPECT_EQ(count, 101);
  EXPECT_EQ(words.at(100), "-X99");
  EXPECT_EQ(words.at(101).size(), 10000u);
}

class DispatchTest : public MachineTest {
 protected:
  DispatchTest() {
    InstallProduct();
    App.HelpFile = "C:\\VELTA\\velta13.chm>main";
  }
  // As start-up leaves it: the form exists, its window is not made yet.
  void Exec(std::vector<std::string> words) {
    frmSetup();
    ExecCommandLine(words);
  }
  const platform::RegValue* ReturnNo() {
    return machine.registry.Find("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\LINKPREP", "ReturnNo");
  }
  void RunWordAndCoordinate() {
    machine.registry.SetString("HKLM\\Software\\Microsoft\\Office\\11.0\\Word\\InstallRoot", "Path",
                               "C:\\Office");
    GlobalSettings.WordVersion = "11.0";  // as start-up found it
    GlobalSettings.WordLinked = true;
    machine.automation.running.insert("Word.Application.11");
  }
};

TEST_F(DispatchTest, WordsThatNameNoModeEndTheRunQuietly) {
  for (const char* first : {"a", "u", "X", "u-all", "U-ALL"}) {
    Restart();
    Exec({"", first});
    EXPECT_FALSE(machine.formHost.created) << first;
    EXPECT_FALSE(FrmSetupLoaded()) << first;
    EXPECT_FALSE(GlobalSettings.CmdLineMode) << first;
    EXPECT_TRUE(machine.messageBoxes.shown.empty()) << first;
  }
}

TEST_F(DispatchTest, OptionsSetTheSilentMode) {
  for (const char* first : {"-", "U"}) {
    Restart();
    Exec({"", first});
    EXPECT_TRUE(GlobalSettings.CmdLineMode) << first;
    EXPECT_FALSE(machine.formHost.created) << first << ": a silent run makes no window";
    EXPECT_FALSE(FrmSetupLoaded()) << first;
  }
}

// Every way a removal of everything can go: what the guard was answered, and
// what the uninstaller then finds in ReturnNo.
TEST_F(DispatchTest, RemoveAllTellsTheUninstallerWhetherToGoOn) {
  struct Case {
    const char* what;
    bool wordRuns;
    std::deque<int> answers;
    bool boxFails;  // the guard's box cannot be shown: MessageBox answers 0
    bool keyCannotBeMade;
    std::size_t boxes;
    std::optional<std::string> returnNo;
    bool removeAll;
  };
  const Case cases[] = {
      {"nothing runs", false, {}, false, false, 0, "0", true},
      {"Abort after Retry",
       true,
       {platform::kIdRetry, platform::kIdRetry, platform::kIdAbort},
       false,
       false,
       3,
       "-1",
       false},
      {"Ignore after Retry",
       true,
       {platform::kIdRetry, platform::kIdIgnore},
       false,
       false,
       2,
       "0",
       true},
      {"Abort, and no key for the answer",
       true,
       {platform::kIdAbort},
       false,
       true,
       1,
       std::nullopt,
       false},
      // A box nobody saw is no consent: nothing is removed, as after Abort.
      {"a guard box nobody saw", true, {}, true, false, 0, "-1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    machine.registry.Clear();
    InstallProduct();
    machine.automation.running.clear();
    if (c.wordRuns) RunWordAndCoordinate();
    machine.faults.Clear(fakes::Operation::RegistryCreateKey);
    if (c.keyCannotBeMade) machine.faults.Fail(fakes::Operation::RegistryCreateKey);
    machine.faults.Clear(fakes::Operation::MessageBoxesShow);
    if (c.boxFails) machine.faults.Fail(fakes::Operation::MessageBoxesShow);
    machine.messageBoxes.answers = c.answers;
    Exec({"", "U-All"});
    EXPECT_EQ(machine.messageBoxes.shown.size(), c.boxes);
    const auto* returnNo = ReturnNo();
    ASSERT_EQ(returnNo != nullptr, c.returnNo.has_value());
    if (returnNo) {
      EXPECT_EQ(returnNo->data, *c.returnNo + '\0');
    }
    EXPECT_EQ(GlobalSettings.RemoveAllMode, c.removeAll);
    EXPECT_FALSE(machine.formHost.created);
    EXPECT_FALSE(FrmSetupLoaded());
  }
}

// SWP_NOMOVE and SWP_NOSIZE: the dialog stays where the host centred it.
TEST_F(DispatchTest, TheDialogIsShownTopmostWithoutMovingIt) {
  machine.windowing.twipsPerPixel = {15, 12};
  GlobalSettings.AutoStarted = false;
  const auto window = frmSetup().hWnd();
  const auto before = *machine.windowing.Get(window);
  Exec({"", "A"});
  EXPECT_TRUE(GlobalSettings.AutoStarted);
  const auto* placed = machine.windowing.Get(window);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->visible);
  EXPECT_TRUE(placed->topmost);
  EXPECT_EQ(std::tie(placed->x, placed->y, placed->width, placed->height),
            std::tie(before.x, before.y, before.width, before.height));
  EXPECT_FALSE(machine.formHost.destroyed);
}

}  // namespace

// The options as ExecCommandLine reads them, judged by what happened to Word
// (the one application whose coordination the fake machine has) and by the
// folders left for each application.
class OptionTest : public WordTest {
 protected:
  OptionTest() {
    InstallProduct();
    machine.files.AddFolder(kUserStartup);
    App.HelpFile = "C:\\VELTA\\velta13.chm>main";
  }
  // As start-up leaves it: the form exists, its window is not made yet.
  void Exec(std::vector<std::string> words) {
    frmSetup();
    ExecCommandLine(words);
  }
  std::string UserTemplate() const { return std::string(kUserStartup) + "\\VELTA130.dot"; }
};

// On this machine only Word is installed and no folder named is there:
// each application that fails shows its own box, once however often it is
// named, in the fixed order whatever the order of the words.
TEST_F(OptionTest, OptionsAndTheirFoldersAsOneTable) {
  struct Case {
    std::vector<std::string> words;
    bool wordInstalled;  // the template went into the user Startup folder
    const char* wordFolder;
    const char* excelFolder;
    std::vector<std::string> boxes;  // the failure boxes' titles, in order
    bool wordRunning = false;
  };
  const std::string word = "VELTA/Word Translation";
  const std::string excel = "VELTA/Excel Translation";
  const std::string powerPoint = "VELTA/PowerPoint Translation";
  const std::string acrobat = "VELTA/Acrobat Translation";
  const std::string reader = "VELTA/Acrobat Translation(Reader)";
  const Case cases[] = {
      {{"", "-w"}, true, "", "", {}},
      {{"", "-W", "-E"}, true, "", "", {excel}},
      {{"", "-W"}, true, "", "", {}},
      {{"", "-O", "-W"}, true, "", "", {}},
      {{"", "-E", "D:\\X L"}, false, "", "D:\\X L", {excel}},
      {{"", "-W", "-e", "D:\\X"}, true, "", "D:\\X", {excel}},
      {{"", "-AF", "-AF"}, false, "", "", {acrobat}},
      {{"", "-AR", "-W"}, false, "", "", {word, reader}, true},
      {{"", "-W", "C:\\Own", "-E", "-P"}, false, "C:\\Own", "", {word, excel, powerPoint}},
      {{"", "-W", "D:\\A", "-W", "D:\\B"}, false, "D:\\B", "", {word}},
      {{"", "U", "-W", "D:\\Addins", "-E", "D:\\X"}, false, "", "", {excel}},
  };
  for (const auto& c : cases) {
    Restart();
    machine.files.DeleteFile(UserTemplate());
    machine.automation.running.clear();
    if (c.wordRunning) machine.automation.running.insert("Word.Application.11");
    GlobalSettings.WordVersion = "11.0";
    GlobalSettings.WordInstallInfo = "stale";
    GlobalSettings.ExcelInstallInfo = "stale";
    Exec(c.words);
    const std::string shown = c.words.size() > 1 ? c.words[1] + " " + c.words.back() : "";
    EXPECT_EQ(IsTemplate(UserTemplate()), c.wordInstalled) << shown;
    EXPECT_EQ(GlobalSettings.WordInstallInfo, c.wordFolder) << shown;
    EXPECT_EQ(GlobalSettings.ExcelInstallInfo, c.excelFolder) << shown;
    std::vector<std::string> titles;
    for (const auto& box : machine.messageBoxes.shown) titles.push_back(box.title);
    EXPECT_EQ(titles, c.boxes) << shown;
    EXPECT_FALSE(machine.formHost.created) << shown;
    EXPECT_FALSE(FrmSetupLoaded()) << shown;
  }
}

TEST_F(OptionTest, RemovalTakesNoFolderAfterAnOption) {
  machine.files.AddFile(UserTemplate(), "placed earlier");
  Exec({"", "U", "-W", "X"});
  EXPECT_EQ(GlobalSettings.WordInstallInfo, "");
  EXPECT_FALSE(machine.files.Exists(UserTemplate()));
}

TEST_F(OptionTest, RemovalFailureBoxHasNoHelp) {
  machine.automation.running.insert("Word.Application.11");
  Exec({"", "U", "-W"});
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& removal = machine.messageBoxes.shown[0];
  EXPECT_EQ(removal.style, 48u);
  EXPECT_EQ(removal.helpFile, "");
  EXPECT_EQ(removal.title, "VELTA/Word Translation");
}

TEST_F(OptionTest, InstallFailureBoxHasStyleHelpFileAndContext) {
  machine.automation.running.insert("Word.Application.11");
  Exec({"", "-W"});
  ASSERT_EQ(machine.messageBoxes.shown.size(), 1u);
  const auto& box = machine.messageBoxes.shown[0];
  EXPECT_EQ(box.style, 16432u);
  EXPECT_EQ(box.helpFile, "C:\\VELTA\\velta13.chm>main");
  EXPECT_EQ(box.helpContext, 50311);
  EXPECT_EQ(box.title, "VELTA/Word Translation");
  EXPECT_EQ(box.text.rfind("Unable to setup VELTA/Word Application Translation", 0), 0u)
      << box.text;
}
