// No folder from any setting or argument, made full, is a drive's or a
// share's root. A text of any content, as the registry (plain or expandable)
// or the command line holds it, is made full against a current directory
// that may itself be a root; what comes back is a folder with a name of its
// own below a root, in which a file lands below that root, or nothing.
// Then the text is put in one place the program reads a folder from, and -W,
// -E, -P, -AF, their removals and U-All run on a fully coordinated machine:
// the user's files at the roots of C: and D: are all still there, unchanged,
// and nothing was deleted straight from a root.
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/unattended.h"
#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "platform/platform.h"
#include "startup/main.h"
#include "ui/frm_setup.h"

namespace {

constexpr const char* kRecordKey = "HKCU\\SOFTWARE\\Meridon\\VELTA\\V13.0\\CLIENT\\INSTALLINFO";

// Where a folder's text comes from, and the command lines that read it.
struct Place {
  const char* key;    // "" for a word of the command line
  const char* value;  // the value name, or the option the word follows
  std::vector<const char*> runs;
};

const std::vector<Place>& Places() {
  static const std::vector<Place> places{
      {"HKCU\\Software\\Microsoft\\Office\\11.0\\Word\\Options", "STARTUP-PATH", {"-W", "U -W"}},
      {"HKLM\\Software\\Microsoft\\Office\\11.0\\Word\\InstallRoot", "Path", {"-W", "U -W"}},
      {"HKLM\\Software\\Microsoft\\Office\\11.0\\Excel\\InstallRoot", "Path", {"-E", "U -E"}},
      {kRecordKey, "MS-Word", {"U -W", "-W"}},
      {kRecordKey, "MS-Excel", {"U -E", "-E"}},
      {kRecordKey, "MS-PowerPoint", {"U -P", "-P"}},
      {"HKLM\\Software\\Adobe\\Adobe Acrobat\\7.0\\InstallPath", "", {"U -AF", "-AF"}},
      {"", "-W", {"U -W"}},
      {"", "-E", {"U -E"}},
      {"", "-P", {"U -P"}},
  };
  return places;
}

// What a user keeps at the roots, by the names the product uses.
const std::vector<std::string>& RootFiles() {
  static const std::vector<std::string> files{
      "C:\\VELTA130.dot", "C:\\VELTA130.xla",
      "C:\\VELTA130.ppa", "C:\\plug_ins\\VELTA\\VELACRO.API",
      "D:\\VELTA130.dot", "D:\\VELTA130.xla",
      "D:\\VELTA130.ppa", "D:\\plug_ins\\VELTA\\VELACRO.API",
  };
  return files;
}

bool HoldsForbiddenCharacter(std::string_view name) {
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < ' ' || std::string_view("\"*?<>|:").find(c) != name.npos) {
      return true;
    }
  }
  return false;
}

// A full path below a drive's root ("C:\a\b") or a share ("\\server\share\a"),
// each name on the way a name a file may have.
bool IsBelowARoot(const std::string& path) {
  std::size_t first = 0;
  if (path.size() > 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
      path[2] == '\\') {
    first = 3;
  } else if (path.starts_with("\\\\")) {
    const std::size_t server = path.find('\\', 2);
    const std::size_t share = server == std::string::npos ? server : path.find('\\', server + 1);
    if (share == std::string::npos || server == 2 || share == server + 1) return false;
    const std::string_view name = std::string_view(path).substr(2, server - 2);
    if (name == "?" || name == "." || HoldsForbiddenCharacter(name)) return false;
    first = share + 1;
  } else {
    return false;
  }
  for (std::size_t at = first; at <= path.size();) {
    const std::size_t end = std::min(path.find('\\', at), path.size());
    const std::string_view name = std::string_view(path).substr(at, end - at);
    if (name.empty() || name == "." || name == ".." || HoldsForbiddenCharacter(name)) return false;
    at = end + 1;
  }
  return true;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\')); }

void RequireOwnFolder(const std::optional<std::string>& folder, const std::string& how) {
  if (!folder) return;
  Require(IsBelowARoot(*folder), how + " gave " + *folder + ", which is no folder below a root");
  // What the system makes of a file in it, as the program forms its paths.
  const auto file = sys().files.FullPathName(*folder + "\\VELTA130.dot");
  Require(file && IsBelowARoot(FolderOf(*file)),
          how + " gave " + *folder + ", where a file would land at a root");
}

// Each folder text the way the program takes it: plain or expanded.
void CheckMadeFull(const std::string& text) {
  RequireOwnFolder(FullFolder(text), "the setting");
  if (const auto expanded = sys().processes.ExpandEnvironment(text)) {
    RequireOwnFolder(FullFolder(*expanded), "the expanded setting");
  }
}

// A new start of the program: what a new process begins with.
void Restart() {
  UnloadFrmSetup();
  GlobalSettings = {};
  App = {};
  UnattendedRun = {};
}

std::map<std::string, std::string> RootState(FuzzMachine& fuzz) {
  std::map<std::string, std::string> state;
  for (const std::string& path : RootFiles()) {
    state[path] = fuzz.machine.files.Read(path).value_or("(gone)");
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  fuzz.InstallEverything();
  auto& machine = fuzz.machine;
  for (const std::string& path : RootFiles()) fuzz.WriteFile(path, "the user's " + path);
  machine.files.AddFolder("D:\\Work");
  machine.processes.environment["ROOT"] = "C:\\";
  machine.processes.environment["DRIVE"] = "D:";
  machine.processes.environment["NOTHING"] = "";

  const Place& place = Places()[input.Byte() % Places().size()];
  const std::uint8_t flags = input.Byte();
  const std::uint32_t type = (flags & 1) ? platform::kRegExpandSz : platform::kRegSz;
  const char* startIn[] = {"C:\\Documents and Settings\\user", "D:\\Work", "D:\\", "C:\\"};
  const std::string startFolder = startIn[(flags >> 1) % std::size(startIn)];
  // Text reaches the program from the system's wide calls: whole UTF-16 units.
  const std::string bytes = input.Rest();
  const std::string text = fakes::FromUtf16(bytes.substr(0, bytes.size() & ~std::size_t{1}));

  static_cast<void>(machine.files.SetCurrentDirectory(startFolder));
  CheckMadeFull(text);

  const auto before = RootState(fuzz);
  std::vector<std::string> commandLines;
  if (*place.key) {
    machine.registry.SetString(place.key, place.value, text, type);
  } else {
    commandLines.push_back(std::string(place.value) + " \"" + text + "\"");
  }
  commandLines.insert(commandLines.end(), place.runs.begin(), place.runs.end());
  commandLines.push_back("U-All");
  for (const std::string& line : commandLines) {
    Restart();
    static_cast<void>(machine.files.SetCurrentDirectory(startFolder));
    machine.processes.commandLine = line;
    Main();
    Require(RootState(fuzz) == before, "a user's file at a root changed after " + line);
  }
  for (const FileAct& act : fuzz.files.acts) {
    if (!act.done) continue;
    if (act.kind == FileAct::Kind::Delete) {
      Require(IsBelowARoot(FolderOf(act.place)), "a file was deleted from a root: " + act.path);
    } else if (act.kind == FileAct::Kind::DeleteTree) {
      Require(IsBelowARoot(act.place), "a root was deleted: " + act.path);
    }
  }
  Require(machine.registry.OpenHandleCount() == 0, "a registry key was left open");
  return 0;
}
