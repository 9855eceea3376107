#pragma once
#include <cstdint>
#include <string>

#include "core/failure_box.h"

// The passes that removing every coordination makes for Word, Excel and
// PowerPoint, each through the application's own entry operation.

// An entry operation: WordSetup, ExcelSetup, PowerPointSetup.
using OfficeSetup = std::int16_t (*)(bool& install, std::string& message);
// A reader of the application's install record: GetWordInstallInfo, ...
using InstallInfoReader = bool (*)(std::string& folder);

// Whether the application keeps its add-in per user: version 9 (2000) or
// later, InstType 0 and a system of the NT family.
[[nodiscard]] bool PerUserLayout(const std::string& version);
// Removes the coordination once, showing the failure's box.
void RemoveAndReport(OfficeSetup setup, const FailureBox& failed);
// When the install record names a folder of its own, removes the add-in
// there too, unattended, as the record says; installInfo receives the folder.
void RemoveRecordedInstallation(InstallInfoReader readRecord, std::string& installInfo,
                                OfficeSetup setup, const FailureBox& failed);
