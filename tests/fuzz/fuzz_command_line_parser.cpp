// The command line's parsers alone, with no mode run: ParseCommandLine and
// the "/" switches read in front of the words. The words keep every
// character; only the words in front are switches, and only they are taken
// off; a line accepted with /quiet has something to do without a window,
// one accepted with /status names options only; a refused line ends the run
// with 87 and is told on the console, unless it asked for the help, which is
// all it shows; nothing but the log named changes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "command_words.h"
#include "core/unattended.h"
#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "ui/command_line.h"
#include "ui/run_switches.h"
#include "ui/usage_help.h"

namespace {

constexpr std::array<const char*, 6> kOptions{"-W", "-E", "-P", "-AF", "-AR", "-O"};

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool IsOption(const std::string& word) {
  return std::find(kOptions.begin(), kOptions.end(), Upper(word)) != kOptions.end();
}

// The words ParseCommandLine gives, from index 1 on.
std::vector<std::string> ParsedWords() {
  std::vector<std::string> words(2);
  const std::int16_t count = ParseCommandLine(words);
  Require(count >= 0 && words.size() == std::max<std::size_t>(2, count + 1u),
          "the count is not the list's last index");
  return {words.begin() + 1, words.begin() + 1 + count};
}

void AllowLogs(FuzzMachine& fuzz, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (!word.starts_with('/')) return;
    if (Upper(word) == "/LOG") {
      fuzz.allowed.File(*fuzz.machine.logOutput.tempFolder + "\\LinkPrep.log");
    } else if (Upper(word.substr(0, 5)) == "/LOG:") {
      fuzz.allowed.File(word.substr(5));
    }
  }
}

// What a line the switches accepted asks for can be done as they say.
void CheckAccepted(const std::vector<std::string>& rest) {
  const std::string first = rest.empty() ? "" : rest.front();
  if (UnattendedRun.quiet) {
    Require(!first.empty() && first != "A", "/quiet was accepted with only the dialog to show");
  }
  if (UnattendedRun.status) {
    for (const std::string& word : rest) {
      Require(IsOption(word), "/status was accepted with a word that is no option: " + word);
    }
  }
  if (!UnattendedRun.switched) return;
  Require(first != "U" || rest.size() > 1, "U was accepted without an option");
  Require(first != "U-All" || rest.size() == 1, "words after U-All were accepted");
  Require(ExitCode() == 0, "an accepted line has an exit code already");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzMachine fuzz;
  const std::string line(reinterpret_cast<const char*>(data), size);
  fuzz.machine.processes.commandLine = line;
  const std::vector<std::string> expected = CommandWords(line);
  std::vector<std::string> words = ParsedWords();
  Require(words == expected, "the words are not those the line holds");
  std::size_t switches = 0;
  while (switches < words.size() && words[switches].starts_with('/')) ++switches;

  AllowLogs(fuzz, words);
  fuzz.StartJudging();
  const bool accepted = ReadRunSwitches();
  Require(UnattendedRun.switched == (switches > 0), "switches were read where none stand in front");
  if (accepted) {
    CheckAccepted({words.begin() + switches, words.end()});
  } else if (ExitCode() == 0) {
    // Only the help ends a run there and then with success, and then it told the help alone.
    const auto& boxes = fuzz.machine.messageBoxes.shown;
    const bool toldHelp = fuzz.machine.logOutput.console == HelpMessage() + "\r\n" ||
                          (boxes.size() == 1 && boxes.front().text == HelpMessage());
    Require(toldHelp, "a line that ends the run with success showed no help, or more");
  } else {
    Require(ExitCode() == 87, "a refused line does not end with 87");
    Require(!fuzz.machine.logOutput.console.empty(), "a refused line was told to nobody");
  }
  fuzz.RequireChangesOnlyAtAllowedPlaces();

  std::vector<std::string> list(2);
  ParseCommandLine(list);
  DropSwitchWords(list);
  const std::vector<std::string> kept(list.begin() + 1, list.end());
  const std::vector<std::string> rest(words.begin() + switches, words.end());
  Require(kept == rest || (rest.empty() && kept == std::vector<std::string>{""}),
          "taking the switches off took other words, or left a switch");
  return 0;
}
