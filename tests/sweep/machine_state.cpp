#include "machine_state.h"

#include <algorithm>
#include <array>

namespace sweep {

namespace {

constexpr const char* kProgramFolder = "c:\\program files\\meridon\\linkprep\\";

// The product's files, older versions' add-ins included, as the fixtures name them.
constexpr std::array kProductFiles{"velta130.dot", "velta130.xla", "velta130.ppa", "velacro.api",
                                   "velacrof.api", "v120w.dot",    "v120x.xla",    "v120p.ppa"};

// The product's keys and values: its records, its PowerPoint registrations,
// Excel's memory of its add-ins.
constexpr std::array kProductRegistry{
    "hkcu\\software\\meridon\\velta\\v13.0\\client\\installinfo",
    "hkcu\\software\\meridon\\velta\\v13.0\\linkprep",
    "hklm\\software\\meridon\\velta\\v13.0\\system info -> installed plugins",
    "\\powerpoint\\addins\\velta130",
    "\\powerpoint\\addins\\v120p",
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string LastName(const std::string& path) {
  const auto cut = path.find_last_of("\\>");
  return path.substr(cut == std::string::npos ? 0 : cut + 1);
}

bool IsFolderEntry(const std::string& entry) {
  const auto colon = entry.find(':');
  return colon != std::string::npos &&
         (std::stoul(entry.substr(0, colon)) & platform::kAttrDirectory) != 0;
}

}  // namespace

MachineState StateOf(const fakes::FakeMachine& machine) {
  MachineState state = machine.files.Snapshot();
  for (const auto& [path, entry] : machine.registry.Snapshot()) state["reg:" + path] = entry;
  for (const auto& [progId, app] : machine.automation.apps) {
    for (const auto& addIn : app.addIns) {
      state["addin:" + fakes::Folded(progId) + ">" +
            fakes::Folded(addIn.file.empty() ? addIn.name : addIn.file)] =
          addIn.installed ? "installed" : "listed";
    }
  }
  return state;
}

std::vector<std::string> Changed(const MachineState& before, const MachineState& after) {
  std::vector<std::string> changed;
  for (const auto& [path, entry] : before) {
    const auto now = after.find(path);
    if (now == after.end() || now->second != entry) changed.push_back(path);
  }
  for (const auto& [path, entry] : after) {
    if (!before.count(path)) changed.push_back(path);
  }
  return changed;
}

bool IsProductsOwn(const std::string& path, const MachineState& before, const MachineState& after) {
  if (path == fakes::Folded(kLogPath)) return true;
  if (path.rfind("reg:", 0) == 0) {
    // A key made loses nothing.
    if (!Contains(path, " -> ") && !before.count(path)) return true;
    // Excel keeps a value named by an add-in's file under its Add-in Manager key.
    if (Contains(path, "\\excel\\add-in manager -> ")) {
      return std::any_of(kProductFiles.begin(), kProductFiles.end(),
                         [&](const char* file) { return LastName(path) == file; });
    }
    return std::any_of(kProductRegistry.begin(), kProductRegistry.end(),
                       [&](const char* own) { return Contains(path, own); });
  }
  const std::string name = LastName(path);
  if (std::any_of(kProductFiles.begin(), kProductFiles.end(),
                  [&](const char* file) { return name == file; })) {
    return true;
  }
  // The plug-ins' own folder under a reader's plug_ins folder.
  if (Contains(path, "\\plug_ins\\velta")) return true;
  // A folder made to hold an add-in loses nothing; one taken away must be the product's.
  const auto was = before.find(path);
  const auto is = after.find(path);
  return was == before.end() && is != after.end() && IsFolderEntry(is->second);
}

bool IsBesideProgram(const std::string& path) { return path.rfind(kProgramFolder, 0) == 0; }

}  // namespace sweep
