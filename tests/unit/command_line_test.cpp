#include <deque>
#include <optional>
#include <tuple>

#include "ui/command_line.h"
#include "startup/main.h"
#include "machine_test.h"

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
      {2, "-W \" C:\\x\"", {"", "-W ", "C:\\x"}},  // a quoted blank before a word joins the last word
      {1, "\" \"-W", {" ", "-W"}},                 // before any word: entry 0
      {1, "\"-W -E", {"", "-W -E"}},               // an unbalanced quote runs to the end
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
  void Exec(std::vector<std::string> words) {
    frmSetup().hWnd();
    ExecCommandLine(words);
  }
  const platform::RegValue* ReturnNo() {
    return machine.registry.Find("HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\LINKPREP", "ReturnNo");
  }
  void RunWordAndCoordinate() {
    machine.registry.SetString("HKLM\\Software\\Microsoft\\Office\\11.0\\Word\\InstallRoot",
                               "Path", "C:\\Office");
    GlobalSettings.WordLinked = true;
    machine.automation.running.insert("Word.Application.11");
  }
};

TEST_F(DispatchTest, WordsThatNameNoModeEndTheRunQuietly) {
  for (const char* first : {"a", "u", "X", "u-all", "U-ALL"}) {
    Restart();
    Exec({"", first});
    EXPECT_TRUE(machine.formHost.destroyed) << first;
    EXPECT_FALSE(GlobalSettings.CmdLineMode) << first;
    EXPECT_TRUE(machine.messageBoxes.shown.empty()) << first;
  }
}

// The folder after an install option is taken only when installing and only
// when it is no option itself; whatever an earlier run left there goes.
TEST_F(DispatchTest, OptionsSetTheSilentModeAndTheFolderThatFollows) {
  struct Case {
    std::vector<std::string> words;
    const char* folder;
  };
  const Case cases[] = {
      {{"", "-"}, ""},
      {{"", "-W", "D:\\Addins"}, "D:\\Addins"},
      {{"", "-w", "-E"}, ""},
      {{"", "-W", "D:\\A", "-W", "D:\\B"}, "D:\\B"},
      {{"", "U", "-W", "D:\\Addins"}, ""},
  };
  for (const auto& c : cases) {
    Restart();
    GlobalSettings.WordInstallInfo = "stale";
    Exec(c.words);
    EXPECT_TRUE(GlobalSettings.CmdLineMode) << c.words[1];
    EXPECT_EQ(GlobalSettings.WordInstallInfo, c.folder) << c.words[1] << " " << c.words.size();
    EXPECT_TRUE(machine.formHost.destroyed);
  }
}

// Every way a removal of everything can go: what the guard was answered, and
// what the uninstaller then finds in ReturnNo.
TEST_F(DispatchTest, RemoveAllTellsTheUninstallerWhetherToGoOn) {
  struct Case {
    const char* what;
    bool wordRuns;
    std::deque<int> answers;
    bool keyCannotBeMade;
    std::size_t boxes;
    std::optional<std::string> returnNo;
    bool removeAll;
  };
  const Case cases[] = {
      {"nothing runs", false, {}, false, 0, "0", true},
      {"Abort after Retry", true, {platform::kIdRetry, platform::kIdRetry, platform::kIdAbort},
       false, 3, "-1", false},
      {"Ignore after Retry", true, {platform::kIdRetry, platform::kIdIgnore}, false, 2, "0", true},
      {"Abort, and no key for the answer", true, {platform::kIdAbort}, true, 1, std::nullopt,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    machine.registry.Clear();
    InstallProduct();
    machine.automation.running.clear();
    if (c.wordRuns) RunWordAndCoordinate();
    machine.faults.Clear("registry.CreateKey");
    if (c.keyCannotBeMade) machine.faults.Fail("registry.CreateKey");
    machine.messageBoxes.answers = c.answers;
    Exec({"", "U-All"});
    EXPECT_EQ(machine.messageBoxes.shown.size(), c.boxes);
    const auto* returnNo = ReturnNo();
    ASSERT_EQ(returnNo != nullptr, c.returnNo.has_value());
    if (returnNo) {
      EXPECT_EQ(returnNo->data, *c.returnNo + '\0');
    }
    EXPECT_EQ(GlobalSettings.RemoveAllMode, c.removeAll);
    EXPECT_TRUE(machine.formHost.destroyed);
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
