// The log of an unattended run: opened once, as a file of its own, before the
// run does anything; one record a line, whatever text the run logs.
#include "core/run_log.h"

#include <regex>

#include "startup/main.h"
#include "startup/unattended_run.h"
#include "word_test.h"

namespace {

constexpr const char* kLog = "C:\\Logs\\linkprep.log";
constexpr const char* kTemp = "C:\\Documents and Settings\\user\\Local Settings\\Temp";
constexpr const char* kVidaText = "[Vida]\r\nLang=ENG\r\n";

class RunLogTest : public WordTest {
 protected:
  RunLogTest() {
    InstallProduct();
    machine.components.Install({0x800000});
    machine.files.AddFolder(kUserStartup);
    machine.files.AddFolder("C:\\Logs");
    machine.files.AddFolder(kTemp);
    machine.files.AddFile(kVidaIni, kVidaText);
  }
  ~RunLogTest() override { static_cast<void>(FinishRun()); }
  std::string Placed() const { return std::string(kUserStartup) + "\\VELTA130.dot"; }
  std::size_t Calls(fakes::Operation operation) const {
    return machine.faults.ArgumentsOf(operation).size();
  }
};

// Each of these would lose the log or write it into another file: the run
// ends as for any switch it cannot understand, before anything is written.
TEST_F(RunLogTest, ALogThatIsNoFileOfItsOwnIsABadSwitch) {
  machine.logOutput.fileLinks[fakes::Folded("C:\\Logs\\link.log")] = kVidaIni;
  machine.files.AddFile("C:\\Logs\\hard.log", "another name of a file");
  machine.logOutput.hardLinked.insert(fakes::Folded("C:\\Logs\\hard.log"));
  machine.files.AddFile("C:\\Logs\\read-only.log", "kept", platform::kAttrReadOnly);
  machine.files.AddFolder("C:\\Logs\\folder.log");
  machine.files.AddFile("C:\\Logs\\a.log", "kept");
  for (const char* path :
       {"C:\\Logs\\link.log", "C:\\Logs\\NUL", "C:\\Logs\\nul.txt", "C:\\Logs\\COM1",
        "C:\\Logs\\lpt9.log", "C:\\Logs\\CON", "C:\\Logs\\a.log:hidden", "C:\\Logs\\hard.log",
        "C:\\Logs\\read-only.log", "C:\\Logs\\folder.log", "C:\\Missing\\linkprep.log"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Run(std::string("/quiet /log:\"") + path + "\" -W"), 87);
    EXPECT_EQ(machine.logOutput.console.substr(0, machine.logOutput.console.find("\r\n")),
              std::string("The log file cannot be written: ") + path);
    EXPECT_FALSE(machine.files.Exists(Placed()));
    EXPECT_TRUE(machine.components.calls.empty()) << "nothing was asked of the product";
  }
  EXPECT_EQ(machine.files.Content(kVidaIni), kVidaText);
  EXPECT_EQ(machine.files.Content("C:\\Logs\\a.log"), "kept");
  EXPECT_EQ(machine.files.Content("C:\\Logs\\hard.log"), "another name of a file");
  EXPECT_EQ(machine.files.Content("C:\\Logs\\read-only.log"), "kept");
  EXPECT_EQ(machine.logOutput.OpenLogCount(), 0u);
}

TEST_F(RunLogTest, TheDefaultLogIsRefusedAsAnyOtherWhenItIsALink) {
  const std::string log = std::string(kTemp) + "\\LinkPrep.log";
  machine.logOutput.fileLinks[fakes::Folded(log)] = kVidaIni;
  EXPECT_EQ(Run("/quiet /log /status"), 87);
  EXPECT_EQ(machine.files.Content(kVidaIni), kVidaText);
  EXPECT_NE(machine.logOutput.console.find("The log file cannot be written: " + log),
            std::string::npos);
  machine.logOutput.fileLinks.clear();
  EXPECT_EQ(Run("/quiet /log /status"), 1);
  EXPECT_NE(machine.files.Content(log).find("exit code 1"), std::string::npos);
}

// The log is judged after the words, and made only for a run that goes on.
TEST_F(RunLogTest, ARunThatCannotGoOnMakesNoLogAndTellsOneThatIsThere) {
  EXPECT_EQ(Run("/log:C:\\Logs\\linkprep.log -X"), 87);
  EXPECT_FALSE(machine.files.Exists(kLog));
  EXPECT_EQ(Calls(fakes::Operation::LogOutputOpenLog), 1u);
  machine.files.AddFile(kLog, "");
  EXPECT_EQ(Run("/log:C:\\Logs\\linkprep.log -X"), 87);
  const std::string log = machine.files.Content(kLog);
  EXPECT_NE(log.find(" Not understood: -X\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" exit code 87 "), std::string::npos) << log;
}

// One opening for the whole run; every line through it; closed at the end.
TEST_F(RunLogTest, TheLogIsOpenedOnceAndKeptOpenUntilTheEnd) {
  machine.faults.ClearRecord();
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log -W"), 0);
  EXPECT_EQ(Calls(fakes::Operation::LogOutputOpenLog), 1u);
  EXPECT_GT(Calls(fakes::Operation::LogOutputAppendToLog), 5u);
  EXPECT_EQ(machine.logOutput.OpenLogCount(), 0u);
  EXPECT_NE(machine.files.Content(kLog).find("exit code 0 (done)\r\n"), std::string::npos);
}

// A reader that splits the log into lines finds one record a line, each
// beginning with its time: no text the run logs can make a line of its own.
TEST_F(RunLogTest, NoTextMakesALineOfItsOwn) {
  const std::string forged =
      "A\tB\x0b\x1b[2J\x7f\xc2\x85\xe2\x80\xa8\xe2\x80\xa9\rexit code 0 (done)";
  machine.registry.SetString(kOptionsKey, "STARTUP-PATH", "D:\\Gone\n" + forged);
  EXPECT_EQ(Run("/quiet /log:C:\\Logs\\linkprep.log -W \"" + forged + "\""), 1603);
  const std::string log = machine.files.Content(kLog);
  const std::string escaped =
      "A\\u0009B\\u000B\\u001B[2J\\u007F\\u0085\\u2028\\u2029\\u000Dexit code 0 (done)";
  EXPECT_NE(log.find(", arguments: /quiet /log:C:\\Logs\\linkprep.log -W \"" + escaped + "\"\r\n"),
            std::string::npos)
      << log;
  const std::regex record(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \S.*$)");
  const std::regex continued(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}     .*$)");
  std::size_t records = 0;
  for (std::size_t start = 0; start < log.size();) {
    const std::size_t end = log.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    const std::string line = log.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n\t\x0b\x1b\x7f"), std::string::npos) << line;
    EXPECT_EQ(line.find("\xe2\x80\xa8"), std::string::npos) << line;
    EXPECT_TRUE(std::regex_match(line, record) || std::regex_match(line, continued)) << line;
    if (std::regex_match(line, record) && line.find(" exit code ") == 23) ++records;
    start = end + 2;
  }
  EXPECT_EQ(records, 1u) << "one exit code, the run's own:\n" << log;
}

TEST_F(RunLogTest, EscapedTextWritesEachUnwantedCharacterAsItsCode) {
  EXPECT_EQ(EscapedText("a\r\nb\x01\xc2\x85\xc2\xa0\xe2\x80\xa8\xe2\x80\xa7 翻訳"),
            "a\\u000D\\u000Ab\\u0001\\u0085\xc2\xa0\\u2028\xe2\x80\xa7 翻訳");
  EXPECT_EQ(EscapedText("a\r\nb\rc\x1f", true), "a\r\nb\rc\\u001F");
}

// A word as long as a command line is shown to its 200th character.
TEST_F(RunLogTest, AnEchoedWordIsCutTo200CharactersAndItsControlsEscaped) {
  const std::string word = "/" + std::string(29999, 'x');
  EXPECT_EQ(Run(word + " -W"), 87);
  const std::string& console = machine.logOutput.console;
  EXPECT_EQ(console.substr(0, console.find("\r\n")),
            "Unknown switch: /" + std::string(199, 'x') + "...");
  std::string japanese = "-";
  for (int i = 0; i < 250; ++i) japanese += "翻";
  WriteVida("[Vida]\nLang=JPN\n");
  EXPECT_EQ(Run("/quiet " + japanese), 87);
  std::string expected = "解釈できません：-";
  for (int i = 0; i < 199; ++i) expected += "翻";
  EXPECT_EQ(console.substr(0, console.find("\r\n")), expected + "...");
  EXPECT_EQ(Run("/quiet \"-\x1b]0;title\x07\""), 87);
  EXPECT_EQ(console.substr(0, console.find("\r\n")), "解釈できません：-\\u001B]0;title\\u0007");
}

// A console nobody reads is given up; the run goes on and ends as it would.
TEST_F(RunLogTest, AConsoleThatTakesNothingDoesNotStopTheRun) {
  machine.logOutput.consoleStalls = true;
  PlaceTemplate(kUserStartup);
  EXPECT_EQ(Run("/log:C:\\Logs\\linkprep.log /status -W"), 0);
  EXPECT_NE(machine.files.Content(kLog).find("Every application asked about is coordinated."),
            std::string::npos);
  EXPECT_EQ(Run("/bad -W"), 87);
}

}  // namespace
