/*
 * Removes the add-in coordination during a full uninstall. It looks for a VELTA130 key under the
 * installed version's AddIns key, in the hive of the layout, or in both hives when the OS family
 * is unknown. If a key may be there, it hands PowerPointSetup to RemoveAndReport. It then always
 * passes the recorded unattended installation to RemoveRecordedInstallation. Failures go to the
 * given FailureBox.
 */
#include "powerpoint/powerpoint_remove_all.h"

#include <algorithm>
#include <vector>

#include "core/global_settings.h"
#include "core/os_family.h"
#include "core/registry.h"
#include "office/office_keys.h"
#include "office/remove_everywhere.h"
#include "platform/registry.h"
#include "powerpoint/powerpoint_install_info.h"
#include "powerpoint/powerpoint_setup.h"

void RemovePowerPointEverywhere(const FailureBox& failed) {
  const std::string& version = GlobalSettings.PowerPointVersion;
  std::vector<std::uint32_t> hives{PerUserLayout(version) ? platform::kHkeyCurrentUser
                                                          : platform::kHkeyLocalMachine};
  // A system that does not tell its family does not say which hive to look in.
  if (CurrentOsFamily() == OsFamily::Unknown) {
    hives = {platform::kHkeyCurrentUser, platform::kHkeyLocalMachine};
  }
  const std::string addIns = OfficeKey(version, "PowerPoint", "AddIns");
  if (std::any_of(hives.begin(), hives.end(), [&](std::uint32_t hive) {
        // Any presence other than Absent, including one that cannot be checked, counts as a reason
        // to run the removal.
        return RegKeyPresence(hive, addIns, "VELTA130") != Presence::Absent;
      })) {
    RemoveAndReport(PowerPointSetup, failed);
  }
  RemoveRecordedInstallation(PowerPointInstallInfoPresence, GlobalSettings.PowerPointInstallInfo,
                             PowerPointSetup, failed);
}
