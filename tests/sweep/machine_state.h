#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fake_machine.h"

namespace sweep {

// What a run may change, each entry by its place in lower case:
// - files and folders by full path, as "attributes:junction:content";
// - registry keys by path (""), values as "key -> name" with "type:data";
// - Office's add-in lists, "addin:<prog id>>file";
// - the programs the run started, "process:<program> | <command line>",
//   with how many times; and the Office instances it left running,
//   "running:<prog id>", with how many.
using MachineState = std::map<std::string, std::string>;

MachineState StateOf(const fakes::FakeMachine& machine);

// The places whose entries differ between two states: added, removed or changed.
std::vector<std::string> Changed(const MachineState& before, const MachineState& after);

// The state key of a file or folder, of a registry key, and of a value.
std::string FilePlace(const std::string& path);
std::string KeyPlace(const std::string& key);
std::string ValuePlace(const std::string& key, const std::string& name);
std::string ProcessPlace(const std::string& program, const std::string& commandLine);

// Entries as the state holds them.
std::string FileEntry(std::uint32_t attributes, const std::string& content);
std::string FolderEntry();
std::string StringEntry(const std::string& text);
std::string DwordEntry(std::uint32_t value);

// Whether the place lies in the folder holding the running program.
bool IsBesideProgram(const std::string& place);

// Where a run's log goes.
inline constexpr const char* kLogPath = "C:\\Logs\\linkprep.log";

}  // namespace sweep
