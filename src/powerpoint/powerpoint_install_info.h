#pragma once
#include <string>

#include "core/presence.h"

// The record of the last unattended installation: the folder named after
// "-P", or "" when the add-in was registered where it is shipped.

// Writes the record, creating its keys; true when it was written.
[[nodiscard]] bool SetPowerPointInstallInfo(const std::string& folder);
// Reads the record; true when it exists. folder is "" otherwise.
[[nodiscard]] bool GetPowerPointInstallInfo(std::string& folder);
// Reads the record, telling also whether it could be read: Unknown when it
// may be there but the system could not read it.
[[nodiscard]] Presence PowerPointInstallInfoPresence(std::string& folder);
// Deletes the record; true when it was deleted.
[[nodiscard]] bool DeletePowerPointInstallInfo();
