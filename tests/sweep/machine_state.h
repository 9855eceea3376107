#pragma once
#include <map>
#include <string>
#include <vector>

#include "fake_machine.h"

namespace sweep {

// What a run may change: files and folders by full path in lower case,
// registry keys and values ("key -> name"), Office's add-in lists.
using MachineState = std::map<std::string, std::string>;

MachineState StateOf(const fakes::FakeMachine& machine);

// The paths whose entries differ between two states: added, removed or changed.
std::vector<std::string> Changed(const MachineState& before, const MachineState& after);

// Whether the entry at path is the product's own: one of its add-ins or
// plug-ins (this version's or an older one's), the folders that hold them,
// its install records, or the run's log. Nothing else may be changed.
bool IsProductsOwn(const std::string& path, const MachineState& before, const MachineState& after);

// Whether the path lies in the folder holding the running program.
bool IsBesideProgram(const std::string& path);

// Where a run's log goes.
inline constexpr const char* kLogPath = "C:\\Logs\\linkprep.log";

}  // namespace sweep
