// "Vida.ini" of any content, in either code page or in UTF-16: start-up reads
// its language, installation type and toolbar, then Word, Excel and
// PowerPoint walk its [Addin] list with a user who says Yes to everything.
// Start-up ends cleanly or in its error box; the walks delete only what the
// file names, in the folders and below the key where other versions' add-ins
// lie: never this version's own add-ins, whatever the file says, nor
// anything beside the program.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/global_settings.h"
#include "excel/excel_other_versions.h"
#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "powerpoint/powerpoint_other_versions.h"
#include "startup/main.h"
#include "word/word_other_versions.h"

namespace {

constexpr const char* kAddIns = "Software\\Microsoft\\Office\\11.0\\PowerPoint\\AddIns";

// The file's text as the system reads it.
std::string Decoded(const std::string& bytes, unsigned codePage) {
  if (bytes.starts_with("\xFF\xFE")) return fakes::FromUtf16(bytes.substr(2));
  return fakes::FromAnsi(bytes, codePage);
}

// Whether the settings name the file (its name without the extension), or the key.
bool Names(const std::string& foldedText, const std::string& foldedName) {
  const std::string stem = foldedName.substr(0, foldedName.rfind('.'));
  return !stem.empty() && foldedText.find(stem) != std::string::npos;
}

// The folders the walks look for other versions' add-ins in, as places:
// Word's Startup folders, Excel's XLStart and installation folders,
// PowerPoint's installation folder; and whether a folder is one of the
// versions' folders below the product's data folder ("...\Meridon\VELTA\7.0").
std::vector<std::string> SearchedFolders(const FuzzMachine& fuzz) {
  std::vector<std::string> places;
  for (const std::string& folder :
       {std::string(FuzzMachine::kUserStartup), std::string(FuzzMachine::kOffice) + "\\STARTUP",
        std::string(FuzzMachine::kUserXlStart), std::string(FuzzMachine::kOffice)}) {
    places.push_back(fuzz.machine.files.PlaceOf(folder));
  }
  return places;
}
bool IsVersionFolder(const FuzzMachine& fuzz, const std::string& place) {
  for (const char* product : {"VELTA", "RIVIREVE"}) {
    const std::string data = fuzz.machine.files.PlaceOf(std::string(FuzzMachine::kUserAppData) +
                                                        "\\Meridon\\" + product) +
                             "\\";
    if (place.starts_with(data) && place.size() > data.size() &&
        place.find('\\', data.size()) == std::string::npos) {
      return true;
    }
  }
  return false;
}

// What the walks may delete: each file the settings name in a folder they
// search, and each PowerPoint registration they name; never this version's
// own add-ins, which are no other version's whatever the settings say.
void AllowWhatTheSettingsName(FuzzMachine& fuzz, const std::string& text,
                              const std::vector<std::string>& own) {
  const std::string folded = fakes::Folded(text);
  const std::vector<std::string> searched = SearchedFolders(fuzz);
  for (const auto& [place, unused] : fuzz.machine.files.Snapshot()) {
    const auto cut = place.rfind('\\');
    if (cut == std::string::npos || !fuzz.machine.files.IsFile(place) ||
        !Names(folded, place.substr(cut + 1))) {
      continue;
    }
    const std::string folder = place.substr(0, cut);
    const bool looked = std::find(searched.begin(), searched.end(), folder) != searched.end() ||
                        IsVersionFolder(fuzz, folder);
    const bool mine = std::find(own.begin(), own.end(), place) != own.end();
    if (looked && !mine) fuzz.allowed.Removal(place);
  }
  const std::string prefix = fakes::Folded(kAddIns) + "\\";
  for (const auto& [entry, value] : fuzz.machine.registry.Snapshot()) {
    for (const char* hive : {"hkcu\\", "hklm\\"}) {
      if (!entry.starts_with(hive + prefix)) continue;
      const std::string name = entry.substr(std::string(hive).size() + prefix.size());
      if (name.find('\\') == std::string::npos && name.find(" -> ") == std::string::npos &&
          name != "velta130" && Names(folded, name + ".")) {
        fuzz.allowed.RemovableKey(hive + fakes::Folded(kAddIns) + "\\" + name,
                                  {"Path", "AutoLoad"});
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  fuzz.InstallEverything();
  fuzz.machine.codePage = (input.Byte() & 1) ? fakes::kWesternCodePage : fakes::kJapaneseCodePage;
  const std::string office = std::string(FuzzMachine::kOffice) + "\\";
  // This version's own add-ins, in every folder the walks look in.
  std::vector<std::string> own;
  for (const std::string& path :
       {std::string(FuzzMachine::kUserStartup) + "\\VELTA130.dot", office + "STARTUP\\VELTA130.dot",
        std::string(FuzzMachine::kUserXlStart) + "\\VELTA130.xla", office + "VELTA130.xla",
        office + "VELTA130.ppa"}) {
    fuzz.Keep(path, "this version's " + path);
    own.push_back(fuzz.machine.files.PlaceOf(path));
  }
  const std::string bytes = input.Rest();
  fuzz.WriteFile(std::string(FuzzMachine::kProgramFolder) + "\\Vida.ini", bytes);
  AllowWhatTheSettingsName(fuzz, Decoded(bytes, fuzz.machine.codePage), own);
  fuzz.StartJudging();

  fuzz.machine.processes.commandLine = "U";
  Main();
  Require(fuzz.machine.messageBoxes.shown.size() <= 1, "start-up showed more than one box");
  Require(fuzz.files.acts.empty(), "a removal that names nothing changed a file");

  auto& s = GlobalSettings;
  s.WordVersion = s.ExcelVersion = s.PowerPointVersion = "11.0";
  fuzz.boxes.choices = std::string(3, '\0');  // Yes, each time
  static_cast<void>(DetectOtherWordVersions());
  static_cast<void>(DetectOtherExcelVersions());
  static_cast<void>(DetectOtherPowerPointVersions());

  fuzz.RequireChangesOnlyAtAllowedPlaces();
  return 0;
}
