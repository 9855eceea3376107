#include "command_line_run.h"

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "command_words.h"
#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "startup/main.h"
#include "ui/command_line.h"

namespace {

constexpr std::uint8_t kPerUserLayout = 0x8;

// The add-in a folder after this option is for; nullptr for no such option.
const char* AddinFor(const std::string& option) {
  if (option == "-W" || option == "-w") return "VELTA130.dot";
  if (option == "-E" || option == "-e") return "VELTA130.xla";
  if (option == "-P" || option == "-p") return "VELTA130.ppa";
  return nullptr;
}

bool IsLogSwitch(const std::string& word, std::string& path) {
  std::string name;
  for (const char c : word.substr(0, 5)) {
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (name == "/LOG:") path = word.substr(5);
  return name == "/LOG" || name == "/LOG:";
}

// The folder a word names: where its full path leads, made full until that
// changes it no more, as every later call takes it; nullopt for a root,
// which names none.
std::optional<std::string> NamedFolder(FuzzMachine& fuzz, const std::string& word) {
  auto full = fuzz.machine.files.FullPathName(word);
  for (std::size_t pass = 0; full && pass < word.size(); ++pass) {
    const auto again = fuzz.machine.files.FullPathName(*full);
    if (again == full) break;
    full = again;
  }
  if (!full || fuzz.machine.files.PlaceOf(*full).find('\\') == std::string::npos) {
    return std::nullopt;
  }
  while (full->ends_with('\\')) full->pop_back();
  return full;
}

// The log the switches name, and for an installation each add-in in the
// folder named after its option: taken against the product's system folder,
// which the program works in, as the program takes them.
void AllowWhatTheLineNames(FuzzMachine& fuzz, const std::vector<std::string>& words) {
  std::size_t i = 0;
  for (; i < words.size() && words[i].starts_with('/'); ++i) {
    std::string log = std::string(*fuzz.machine.logOutput.tempFolder) + "\\LinkPrep.log";
    if (IsLogSwitch(words[i], log)) fuzz.allowed.File(log);
  }
  const bool removing = i < words.size() && (words[i] == "U" || words[i] == "U-All");
  const std::string started = fuzz.machine.files.CurrentDirectory();
  static_cast<void>(fuzz.machine.files.SetCurrentDirectory(FuzzMachine::kSystemFolder));
  for (; !removing && i + 1 < words.size(); ++i) {
    const char* addin = AddinFor(words[i]);
    if (!addin || words[i + 1].starts_with('-')) continue;
    if (const auto folder = NamedFolder(fuzz, words[i + 1])) {
      fuzz.allowed.File(*folder + "\\" + addin);
    }
  }
  static_cast<void>(fuzz.machine.files.SetCurrentDirectory(started));
}

void CheckParse(FuzzMachine& fuzz, const std::string& line) {
  fuzz.machine.processes.commandLine = line;
  std::vector<std::string> words(2);
  const std::int16_t count = ParseCommandLine(words);
  std::string joined;
  for (const std::string& word : words) joined += word;
  Require(joined == CommandCharacters(line), "the words lost or gained characters");
  Require(count >= 0 && words.size() == std::max<std::size_t>(2, count + 1u),
          "the count is not the list's last index");
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    Require(!words[i].empty(), "an empty word was counted");
  }
}

// PowerPoint's registrations of this version: each hive's "Path", "" when none.
std::map<std::string, std::string> RegisteredPaths(const FuzzMachine& fuzz) {
  std::map<std::string, std::string> paths;
  for (const char* hive : {"HKCU", "HKLM"}) {
    const auto* path = fuzz.machine.registry.Find(
        std::string(hive) + "\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\VELTA130",
        "Path");
    paths[hive] = path ? path->data.substr(0, path->data.find('\0')) : "";
  }
  return paths;
}

// A registration of this version that the run wrote names the add-in the
// product ships, wherever it was put.
void RequireRegistrationsNameTheAddin(const FuzzMachine& fuzz,
                                      const std::map<std::string, std::string>& before) {
  for (const auto& [hive, path] : RegisteredPaths(fuzz)) {
    if (path.empty() || path == before.at(hive)) continue;
    Require(fuzz.machine.files.Read(path) == "shipped VELTA130.ppa",
            "PowerPoint's registration names no add-in of the product: " + path);
  }
}

}  // namespace

void RunCommandLineInput(const std::uint8_t* data, std::size_t size, RunAs user) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  const std::uint8_t setting = input.Byte();
  fuzz.InstallEverything((setting & kPerUserLayout) != 0);
  if (user == RunAs::StandardUser) fuzz.MakeStandardUser();
  for (int i = 0; i < (setting & 0x7); ++i) fuzz.boxes.choices += static_cast<char>(input.Byte());
  const std::string line = input.Rest();
  CheckParse(fuzz, line);

  fuzz.AllowCoordination();
  AllowWhatTheLineNames(fuzz, CommandWords(line));
  const auto registered = RegisteredPaths(fuzz);
  fuzz.StartJudging();
  fuzz.machine.processes.commandLine = line;
  Main();
  fuzz.RequireChangesOnlyAtAllowedPlaces();
  RequireRegistrationsNameTheAddin(fuzz, registered);
}
