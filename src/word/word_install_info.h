#pragma once
#include <string>

#include "core/presence.h"

// The record of the last unattended installation: the folder named after
// "-W", or "" when the template went to the Startup folder.

// Writes the record, creating its keys; true when it was written.
[[nodiscard]] bool SetWordInstallInfo(const std::string& folder);
// Reads the record; true when it exists. folder is "" otherwise.
[[nodiscard]] bool GetWordInstallInfo(std::string& folder);
// Reads the record, telling also whether it could be read: Unknown when it
// may be there but the system could not read it.
[[nodiscard]] Presence WordInstallInfoPresence(std::string& folder);
// Deletes the record; true when it was deleted.
[[nodiscard]] bool DeleteWordInstallInfo();
