#include "office/remove_everywhere.h"

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/os_family.h"
#include "core/path_text.h"
#include "office/office_keys.h"

bool PerUserLayout(const std::string& version) {
  return OfficeVersionNumber(version) >= 9 && GlobalSettings.InstType == 0 &&
         CurrentOsFamily() != OsFamily::Older;
}

void RemoveAndReport(OfficeSetup setup, const FailureBox& failed) {
  bool install = false;
  std::string message;
  if (setup(install, message) != 0) failed(message);
}

// The unattended removal works on the recorded folder; it is unattended only
// for this pass, so the passes before it are the dialog's kind.
void RemoveRecordedInstallation(InstallInfoReader readRecord, std::string& installInfo,
                                OfficeSetup setup, const FailureBox& failed) {
  const Presence record = readRecord(installInfo);
  if (record == Presence::Absent || (record == Presence::Present && installInfo.empty())) return;
  GlobalSettings.CmdLineMode = true;
  RemoveAndReport(setup, failed);
  GlobalSettings.CmdLineMode = false;
}

void RemoveAddinFileEverywhere(const AddinFileRemoval& removal, const FailureBox& failed) {
  if (PerUserLayout(removal.version)) {
    if (const auto shortfall = removal.sweepProfiles()) {
      RestoreLastError(shortfall->error);
      failed(removal.shortfallMessage(shortfall->folder));
    }
  } else {
    // No folder known: the entry tells so, rather than look at a drive's root.
    const std::string folder = removal.userFolder();
    if (folder.empty() ||
        FilePresence(WithSeparator(folder) + removal.fileName) != Presence::Absent) {
      RemoveAndReport(removal.setup, failed);
    }
  }
  RemoveRecordedInstallation(removal.readRecord, removal.installInfo, removal.setup, failed);
}
