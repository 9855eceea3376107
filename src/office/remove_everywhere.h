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

// What Word and Excel are, to the removal of their add-in file everywhere.
struct AddinFileRemoval {
  const std::string& version;
  void (*sweepProfiles)();      // takes the add-in from every user profile
  std::string (*userFolder)();  // the folder the add-in is installed into
  const char* fileName;
  OfficeSetup setup;
  InstallInfoReader readRecord;
  std::string& installInfo;
};
// Sweeps every profile in the per-user layout; otherwise removes the current
// user's copy through the entry, when there is one. Then the recorded folder.
void RemoveAddinFileEverywhere(const AddinFileRemoval& removal, const FailureBox& failed);
