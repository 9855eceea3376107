#pragma once
#include <string>
#include <vector>

// The machine's own search path for programs, as an administrator set it
// (the value "Path" of the machine's environment in the registry), entry by
// entry in its order, each %NAME% replaced from the machine's settings alone:
// the Windows folder for SystemRoot and windir, else a value of that same
// environment key. An entry naming a variable the machine does not define is
// left out, and so is an empty one: the user's environment, which could make
// any entry name a folder of the user's, is never consulted. Empty when the
// value cannot be read. windowsFolder: the Windows folder, "" when unknown.
std::vector<std::string> MachineSearchPath(const std::string& windowsFolder);
