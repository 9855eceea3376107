#pragma once
#include <string>

#include "core/presence.h"

// The record of the last unattended installation: the folder named after
// "-E", or "" when the add-in went to the XLStart folder.

// Writes the record, creating its keys below the product's; true when it was written.
[[nodiscard]] bool SetExcelInstallInfo(const std::string& folder);
// Reads the record; true when it exists. folder is "" otherwise.
[[nodiscard]] bool GetExcelInstallInfo(std::string& folder);
// Reads the record, telling also whether it could be read: Unknown when it
// may be there but the system could not read it.
[[nodiscard]] Presence ExcelInstallInfoPresence(std::string& folder);
// Deletes the record; true when it was deleted.
[[nodiscard]] bool DeleteExcelInstallInfo();
