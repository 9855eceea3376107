#pragma once
#include <string>

// The record of the last unattended installation: the folder named after
// "-W", or "" when the template went to the Startup folder.

// Writes the record, creating its keys; true when it was written.
[[nodiscard]] bool SetWordInstallInfo(const std::string& folder);
// Reads the record; true when it exists. folder is "" otherwise.
[[nodiscard]] bool GetWordInstallInfo(std::string& folder);
// Deletes the record; true when it was deleted.
[[nodiscard]] bool DeleteWordInstallInfo();
