// "Vida.ini" of any content, in either code page or in UTF-16: start-up reads
// its language, installation type and toolbar, then Word, Excel and
// PowerPoint walk its [Addin] list with a user who says Yes to everything.
// Start-up ends cleanly or in its error box; the walks delete only other
// versions' add-ins the file names, never this version's own nor anything
// beside the program.
#include <cstdint>
#include <string>

#include "core/global_settings.h"
#include "excel/excel_other_versions.h"
#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "powerpoint/powerpoint_other_versions.h"
#include "startup/main.h"
#include "word/word_other_versions.h"

namespace {

// The file's text as the system reads it.
std::string Decoded(const std::string& bytes, unsigned codePage) {
  if (bytes.starts_with("\xFF\xFE")) return fakes::FromUtf16(bytes.substr(2));
  return fakes::FromAnsi(bytes, codePage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  fuzz.InstallEverything();
  fuzz.machine.codePage = (input.Byte() & 1) ? fakes::kWesternCodePage : fakes::kJapaneseCodePage;
  const std::string office = std::string(FuzzMachine::kOffice) + "\\";
  // This version's own add-ins are never another version's.
  for (const std::string& own : {std::string(FuzzMachine::kUserStartup) + "\\VELTA130.dot",
                                 office + "STARTUP\\VELTA130.dot",
                                 std::string(FuzzMachine::kUserXlStart) + "\\VELTA130.xla",
                                 office + "VELTA130.ppa"}) {
    fuzz.Keep(own, "this version's " + own);
  }
  const std::string bytes = input.Rest();
  fuzz.WriteFile(std::string(FuzzMachine::kProgramFolder) + "\\Vida.ini", bytes);

  fuzz.machine.processes.commandLine = "U";
  Main();
  Require(fuzz.machine.messageBoxes.shown.size() <= 1, "start-up showed more than one box");
  Require(fuzz.files.deletedFiles.empty() && fuzz.files.deletedTrees.empty(),
          "a removal that names nothing deleted something");

  auto& s = GlobalSettings;
  s.WordVersion = s.ExcelVersion = s.PowerPointVersion = "11.0";
  fuzz.boxes.choices = std::string(3, '\0');  // Yes, each time
  static_cast<void>(DetectOtherWordVersions());
  static_cast<void>(DetectOtherExcelVersions());
  static_cast<void>(DetectOtherPowerPointVersions());

  const std::string text = Decoded(bytes, fuzz.machine.codePage);
  for (const std::string& path : fuzz.files.deletedFiles) {
    const std::string name = path.substr(path.find_last_of('\\') + 1);
    const std::string base = name.substr(0, name.rfind('.'));
    Require(path.starts_with(std::string(FuzzMachine::kUserStartup) + "\\") ||
                path.starts_with(std::string(FuzzMachine::kUserXlStart) + "\\") ||
                path.starts_with(std::string(FuzzMachine::kUserAppData) + "\\Meridon\\") ||
                path.starts_with(office),
            "a file outside the add-in folders was deleted: " + path);
    Require(name.find_first_of("\\/") == std::string::npos && !base.empty(),
            "a deleted add-in has no plain name: " + path);
  }
  fuzz.RequireShippedAndUserFilesKept(text);
  Require(fuzz.files.deletedTrees.empty(), "a folder was deleted");
  Require(fuzz.machine.registry.OpenHandleCount() == 0, "a registry key was left open");
  return 0;
}
