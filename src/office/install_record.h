#pragma once
#include <string>

#include "core/presence.h"

// The record of the last unattended installation of an Office add-in, one
// value per application ("MS-Word", "MS-Excel", "MS-PowerPoint") under the
// current user's product key: the folder named after the option, or "" when
// the add-in went to the application's own folder.

// Writes the record; its keys are made below the product key, which must exist.
[[nodiscard]] bool SetInstallInfo(const char* valueName, const std::string& folder);
// Reads the record; true when it exists. folder is "" otherwise.
[[nodiscard]] bool GetInstallInfo(const char* valueName, std::string& folder);
// Reads the record, telling also whether it could be read: Unknown when it
// may be there but the system could not read it. folder is "" unless Present.
[[nodiscard]] Presence InstallInfoPresence(const char* valueName, std::string& folder);
// Deletes the record; true when it was deleted.
[[nodiscard]] bool DeleteInstallInfo(const char* valueName);
