/*
 * Builds a flat map of a fake machine's observable state, each entry keyed by a lower-case place,
 * so that two snapshots can be compared entry by entry. StateOf merges files, registry entries,
 * Office add-in lists, running Office instances and started processes. Changed diffs two such
 * maps. The Place and Entry helpers build keys and values in the same form StateOf writes, so
 * expected end states can match snapshots exactly.
 */
#include "machine_state.h"

namespace sweep {

namespace {

// Lower case and ending in a backslash, so it matches only folded places inside the folder, not a
// sibling such as "linkprep2".
constexpr const char* kProgramFolder = "c:\\program files\\meridon\\linkprep\\";

}  // namespace

MachineState StateOf(const fakes::FakeMachine& machine) {
  MachineState state = machine.files.Snapshot();
  for (const auto& [path, entry] : machine.registry.Snapshot()) state["reg:" + path] = entry;
  for (const auto& [progId, app] : machine.automation.apps) {
    // An add-in without a file is keyed by its name instead.
    for (const auto& addIn : app.addIns) {
      state["addin:" + fakes::Folded(progId) + ">" +
            fakes::Folded(addIn.file.empty() ? addIn.name : addIn.file)] =
          addIn.installed ? "installed" : "listed";
    }
    // Only an unbalanced count is recorded: 2 starts and 1 quit gives "1".
    if (app.starts != app.quits) {
      state["running:" + fakes::Folded(progId)] = std::to_string(app.starts - app.quits);
    }
  }
  std::map<std::string, int> starts;
  for (const auto& started : machine.processes.started) {
    // Runs that did not happen are skipped, and repeats of one program with the same command line
    // add up.
    if (started.ran) ++starts[ProcessPlace(started.program, started.commandLine)];
  }
  for (const auto& [place, count] : starts) state[place] = std::to_string(count);
  return state;
}

std::vector<std::string> Changed(const MachineState& before, const MachineState& after) {
  std::vector<std::string> changed;
  for (const auto& [path, entry] : before) {
    const auto now = after.find(path);
    // A place that is gone afterwards also counts as changed.
    if (now == after.end() || now->second != entry) changed.push_back(path);
  }
  for (const auto& [path, entry] : after) {
    if (!before.count(path)) changed.push_back(path);
  }
  return changed;
}

std::string FilePlace(const std::string& path) { return fakes::Folded(path); }
std::string KeyPlace(const std::string& key) { return "reg:" + fakes::Folded(key); }
std::string ValuePlace(const std::string& key, const std::string& name) {
  return KeyPlace(key) + " -> " + fakes::Folded(name);
}
std::string ProcessPlace(const std::string& program, const std::string& commandLine) {
  // Only the program is folded; the command line keeps its case.
  return "process:" + fakes::Folded(program) + " | " + commandLine;
}

std::string FileEntry(std::uint32_t attributes, const std::string& content) {
  return std::to_string(attributes) + "::" + content;
}
std::string FolderEntry() { return FileEntry(platform::kAttrDirectory, ""); }
std::string StringEntry(const std::string& text) {
  // The trailing NUL matches how registry string data is held.
  return std::to_string(platform::kRegSz) + ":" + text + '\0';
}
std::string DwordEntry(std::uint32_t value) {
  std::string bytes(4, '\0');
  // Little-endian: 0x0102 gives the bytes 02 01 00 00.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return std::to_string(platform::kRegDword) + ":" + bytes;
}

// Registry and other prefixed places never match.
bool IsBesideProgram(const std::string& place) { return place.rfind(kProgramFolder, 0) == 0; }

}  // namespace sweep
