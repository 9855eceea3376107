// The command line, from the parser through every mode it chooses, on a
// machine where everything is coordinated: the parser keeps every character
// it is given, and whatever the words say, only the product's own files go.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "startup/main.h"
#include "ui/command_line.h"

namespace {

// What the words hold between them: every character but the quotes and the
// blanks and tabs outside quotes, in order.
std::string Kept(const std::string& line) {
  std::string kept;
  bool inQuotes = false;
  for (const char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (inQuotes || (c != ' ' && c != '\t')) {
      kept += c;
    }
  }
  return kept;
}

void CheckParse(FuzzMachine& fuzz, const std::string& line) {
  fuzz.machine.processes.commandLine = line;
  std::vector<std::string> words(2);
  const std::int16_t count = ParseCommandLine(words);
  std::string joined;
  for (const std::string& word : words) joined += word;
  Require(joined == Kept(line), "the words lost or gained characters");
  Require(count >= 0 && words.size() == std::max<std::size_t>(2, count + 1u),
          "the count is not the list's last index");
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    Require(!words[i].empty(), "an empty word was counted");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  fuzz.InstallEverything();
  const int answers = input.Byte() % 8;
  for (int i = 0; i < answers; ++i) fuzz.boxes.choices += static_cast<char>(input.Byte());
  const std::string line = input.Rest();
  CheckParse(fuzz, line);

  fuzz.machine.processes.commandLine = line;
  Main();
  std::vector<std::string> names = ProductFileNames();
  // The other versions the product's settings list, which it may remove with consent.
  names.insert(names.end(), {"VELTA120.dot", "VELTA70W.dot", "VELTA70E.xla", "VELTA70P.ppa",
                             "VELTA120.xla", "VELTA120.ppa"});
  fuzz.RequireOnlyProductFilesDeleted(names);
  fuzz.RequireShippedAndUserFilesKept();
  Require(
      fuzz.machine.registry.Find(
          "HKCU\\Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns\\Mine", "Path") != nullptr,
      "the user's own PowerPoint add-in lost its registration");
  Require(fuzz.machine.registry.OpenHandleCount() == 0, "a registry key was left open");
  return 0;
}
