#pragma once
#include <string>

// Registers the add-in with PowerPoint: the shipped file, or in unattended
// mode with a folder after "-P" a copy put there, which is then recorded.
// False with message set when that failed.
[[nodiscard]] bool InstallPowerPointAddin(std::string& message);
