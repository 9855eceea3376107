#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/failure_box.h"
#include "core/presence.h"
#include "office/profile_sweep.h"

// The passes that removing every coordination makes for Word, Excel and
// PowerPoint, each through the application's own entry operation.

// An entry operation: WordSetup, ExcelSetup, PowerPointSetup.
using OfficeSetup = std::int16_t (*)(bool& install, std::string& message);
// A reader of the application's install record: WordInstallInfoPresence, ...
using InstallInfoReader = Presence (*)(std::string& folder);

// Whether the application keeps its add-in per user: version 9 (2000) or
// later, InstType 0 and a system of the NT family. A system that does not
// tell its family is taken for one: its removal then looks in every
// profile, which is more than it would otherwise, never less.
[[nodiscard]] bool PerUserLayout(const std::string& version);
// Removes the coordination once, showing the failure's box.
void RemoveAndReport(OfficeSetup setup, const FailureBox& failed);
// When the install record names a folder of its own, removes the add-in
// there too, unattended, as the record says; installInfo receives the folder.
// A record that could not be read may name one: the removal is made, and
// tells what it can.
void RemoveRecordedInstallation(InstallInfoReader readRecord, std::string& installInfo,
                                OfficeSetup setup, const FailureBox& failed);

// What Word and Excel are, to the removal of their add-in file everywhere.
struct AddinFileRemoval {
  const std::string& version;
  // Takes the add-in from every user profile; where that fell short, if it did.
  std::optional<Shortfall> (*sweepProfiles)();
  // The application's removal message for a copy that stays in folder ("":
  // a folder the system did not name), the last error saying why.
  std::string (*shortfallMessage)(const std::string& folder);
  std::string (*userFolder)();  // the folder the add-in is installed into
  const char* fileName;
  OfficeSetup setup;
  InstallInfoReader readRecord;
  std::string& installInfo;
};
// Sweeps every profile in the per-user layout, showing the failure's box
// where a copy stays; otherwise removes the current user's copy through the
// entry, when there is or may be one. Then the recorded folder.
void RemoveAddinFileEverywhere(const AddinFileRemoval& removal, const FailureBox& failed);
