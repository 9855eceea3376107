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

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A folder of one version below the product's data folder, as
// "...\\Application Data\\Meridon\\VELTA\\7.0" (in lower case).
bool IsVersionFolder(const std::string& folder, const std::string& product) {
  const std::string data =
      Lower(std::string(FuzzMachine::kUserAppData) + "\\Meridon\\") + product + "\\";
  return folder.starts_with(data) && folder.size() > data.size() &&
         folder.find('\\', data.size()) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  fuzz.InstallEverything();
  fuzz.machine.codePage = (input.Byte() & 1) ? fakes::kWesternCodePage : fakes::kJapaneseCodePage;
  const std::string office = std::string(FuzzMachine::kOffice) + "\\";
  // This version's own add-ins are never another version's.
  for (const std::string& own :
       {std::string(FuzzMachine::kUserStartup) + "\\VELTA130.dot", office + "STARTUP\\VELTA130.dot",
        std::string(FuzzMachine::kUserXlStart) + "\\VELTA130.xla", office + "VELTA130.ppa"}) {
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
    // Where the file really was, whatever ".." or "/" its path went through.
    const std::string full = fuzz.machine.files.FullPathName(path).value_or(path);
    const std::string folder = Lower(full.substr(0, full.rfind('\\')));
    const std::string name = full.substr(full.rfind('\\') + 1);
    const bool addinFolder =
        folder == Lower(FuzzMachine::kUserStartup) || folder == Lower(FuzzMachine::kUserXlStart) ||
        folder == Lower(office + "STARTUP") || folder == Lower(office + "XLSTART") ||
        folder == Lower(FuzzMachine::kOffice);
    const bool versionFolder =
        IsVersionFolder(folder, "velta") || IsVersionFolder(folder, "rivireve");
    Require(addinFolder || versionFolder, "a file outside the add-in folders was deleted: " + path);
    Require(!name.empty(), "a deleted add-in has no name: " + path);
  }
  fuzz.RequireShippedAndUserFilesKept(text);
  Require(fuzz.files.deletedTrees.empty(), "a folder was deleted");
  Require(fuzz.machine.registry.OpenHandleCount() == 0, "a registry key was left open");
  return 0;
}
