#include "powerpoint/powerpoint_remove_all.h"

#include "core/global_settings.h"
#include "core/registry.h"
#include "office/office_keys.h"
#include "office/remove_everywhere.h"
#include "platform/registry.h"
#include "powerpoint/powerpoint_install_info.h"
#include "powerpoint/powerpoint_setup.h"

void RemovePowerPointEverywhere(const FailureBox& failed) {
  const std::string& version = GlobalSettings.PowerPointVersion;
  const std::uint32_t hive =
      PerUserLayout(version) ? platform::kHkeyCurrentUser : platform::kHkeyLocalMachine;
  const std::string addIns = OfficeKey(version, "PowerPoint", "AddIns");
  if (RegKeyPresence(hive, addIns, "VELTA130") != Presence::Absent) {
    RemoveAndReport(PowerPointSetup, failed);
  }
  RemoveRecordedInstallation(GetPowerPointInstallInfo, GlobalSettings.PowerPointInstallInfo,
                             PowerPointSetup, failed);
}
