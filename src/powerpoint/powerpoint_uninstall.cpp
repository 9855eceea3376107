#include "powerpoint/powerpoint_uninstall.h"

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/registry.h"
#include "core/versions.h"
#include "office/write_failure.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "powerpoint/powerpoint_files.h"
#include "powerpoint/powerpoint_install_info.h"
#include "powerpoint/powerpoint_registration.h"
#include "powerpoint/powerpoint_uninstall_messages.h"

namespace {

constexpr std::uint32_t kErrorPathNotFound = 3;

// Deletes the copy the record names, which PowerPointInstallInfo then holds;
// false when it was there and could not be deleted, or when the record could
// not be read, or names no folder the removal can find, and so may hide one.
bool DeleteRecordedCopy(std::string& message) {
  auto& s = GlobalSettings;
  const Presence record = PowerPointInstallInfoPresence(s.PowerPointInstallInfo);
  if (record != Presence::Unknown && s.PowerPointInstallInfo.empty()) return true;
  const auto folder =
      record == Presence::Unknown ? std::nullopt : FullFolder(s.PowerPointInstallInfo);
  if (!folder) {
    ClearLastError();
    RaiseLastError({kErrorPathNotFound, ""});
    message = PowerPointRemovalFailedMessage("");
    return false;
  }
  const auto copy = PowerPointAddinInFolder(folder);
  if (!copy || FilePresence(*copy) == Presence::Absent || IsShippedPowerPointAddin(*copy)) {
    return true;
  }
  ClearLastError();
  if (!RecordFailure(sys().files.DeleteFile(*copy))) return true;
  message = WriteFailureMessage(*folder, PowerPointNoWritePermissionForRemovalMessage,
                                PowerPointRemovalFailedMessage);
  return false;
}

struct Clearing {
  bool found = false;
  bool cleared = true;
};

// Every registration from the installed version down to PowerPoint 97 goes:
// one left in an older version would still count as the coordination.
Clearing ClearRegistrations() {
  Clearing clearing;
  for (int n = PowerPointVersionNumber(); n >= 8; --n) {
    const std::string key = PowerPointAddInsKey(MakeVersionString(static_cast<std::int16_t>(n)));
    for (const std::uint32_t hive : PowerPointRemovalHives(n)) {
      if (RegKeyPresence(hive, key, kPowerPointRegistration) == Presence::Absent) continue;
      clearing.found = true;
      if (DeletePowerPointRegistration(hive, key, kPowerPointRegistration) != 0)
        clearing.cleared = false;
    }
  }
  return clearing;
}

}  // namespace

bool UninstallPowerPointAddin(std::string& message) {
  if (PowerPointVersionNumber() <= 8) {
    message = PowerPointTooOldForRemovalMessage();
    return false;
  }
  if (GlobalSettings.CmdLineMode && !DeleteRecordedCopy(message)) return false;
  const Clearing clearing = ClearRegistrations();
  if (!clearing.cleared) {
    // The record stays with the registration, so that the removal can be run again.
    message = PowerPointRegistrationStaysMessage();
    return false;
  }
  if (clearing.found && GlobalSettings.CmdLineMode) {
    static_cast<void>(DeletePowerPointInstallInfo());  // a record of nothing misleads no one
  }
  return true;
}
