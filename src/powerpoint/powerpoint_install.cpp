#include "powerpoint/powerpoint_install.h"

#include "core/file_exists.h"
#include "core/folder_setting.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/registry.h"
#include "office/write_failure.h"
#include "platform/platform.h"
#include "powerpoint/powerpoint_files.h"
#include "powerpoint/powerpoint_install_info.h"
#include "powerpoint/powerpoint_install_messages.h"
#include "powerpoint/powerpoint_other_versions.h"
#include "powerpoint/powerpoint_registration.h"

namespace {

constexpr std::uint32_t kAutoLoad = 0xFFFFFFFF;  // -1: PowerPoint loads it at every start

bool OwnFolderGiven() {
  return GlobalSettings.CmdLineMode && !GlobalSettings.PowerPointInstallInfo.empty();
}

// Takes away the copy the last unattended installation made, and its
// record. Best effort: the installation that follows puts things right.
void RemoveRecordedCopy() {
  std::string recorded;
  if (!GetPowerPointInstallInfo(recorded)) return;
  // An empty record names no copy: the add-in was registered where it is shipped.
  const auto old = PowerPointAddinInFolder(FullFolder(recorded));
  if (old && FileExists(*old) && !IsShippedPowerPointAddin(*old)) {
    NoteFailure(sys().files.DeleteFile(*old));
  }
  static_cast<void>(DeletePowerPointInstallInfo());  // written again at the end
}

// Puts the shipped add-in at the target by one replace, never deleting an
// add-in there first: a run stopped at any point leaves the old add-in or
// the new one. False when that failed.
bool PutAddin(const std::string& target) {
  ClearLastError();
  return !RecordFailure(sys().files.PlaceCopy(ShippedPowerPointAddin(), target));
}

// The keys down to "AddIns" are made one by one: a user who has not yet
// started PowerPoint has none of them.
bool MakeAddInsKey(std::uint32_t hive) {
  const std::string& version = GlobalSettings.PowerPointVersion;
  const std::string office = "Software\\Microsoft\\Office";
  return RegCreateSubKey(hive, "Software\\Microsoft", "Office") &&
         RegCreateSubKey(hive, office, version) &&
         RegCreateSubKey(hive, office + "\\" + version, "PowerPoint") &&
         RegCreateSubKey(hive, office + "\\" + version + "\\PowerPoint", "AddIns");
}

bool Register(std::uint32_t hive, const std::string& path, std::string& message) {
  const std::string addIns = PowerPointAddInsKey(GlobalSettings.PowerPointVersion);
  const std::string key = addIns + "\\" + kPowerPointRegistration;
  if (!MakeAddInsKey(hive)) {
    message = PowerPointKeyNotCreatedMessage();
  } else if (!RegCreateSubKey(hive, addIns, kPowerPointRegistration)) {
    message = PowerPointRegistrationNotCreatedMessage();
  } else if (!RegWriteString(hive, key, "Path", path)) {
    message = PowerPointPathNotRegisteredMessage();
  } else if (!RegWriteDword(hive, key, "AutoLoad", kAutoLoad)) {
    message = PowerPointAutoLoadNotSetMessage();
  } else {
    return true;
  }
  return false;
}

}  // namespace

bool InstallPowerPointAddin(std::string& message) {
  if (PowerPointVersionNumber() <= 8) {
    message = PowerPointTooOldMessage();
    return false;
  }
  if (GlobalSettings.CmdLineMode) RemoveRecordedCopy();
  // A registration that stays is written over below, or is an older version's.
  static_cast<void>(RemovePowerPointAddinRegistration());
  // The add-in found is the one registered: its path is asked for once.
  std::string registered = ShippedPowerPointAddin();
  if (!FileExists(registered)) {
    message = PowerPointAddinMissingMessage();
    return false;
  }
  std::string ownFolder;
  if (OwnFolderGiven()) {
    // Made full: PowerPoint is given the full path; the record keeps the folder as typed.
    const auto folder = FullFolder(GlobalSettings.PowerPointInstallInfo);
    if (!folder) {
      message = PowerPointInstallationFailedMessage("");
      return false;
    }
    const std::string target = *PowerPointAddinInFolder(folder);
    // A folder of its own may be the program's: the add-in is in place already.
    if (!IsShippedPowerPointAddin(target) && !PutAddin(target)) {
      message = WriteFailureMessage(*folder, PowerPointNoWritePermissionMessage,
                                    PowerPointInstallationFailedMessage);
      return false;
    }
    registered = target;
    ownFolder = GlobalSettings.PowerPointInstallInfo;
  }
  const std::uint32_t hive = PowerPointInstallHive();
  static_cast<void>(DetectOtherPowerPointVersions());
  if (!Register(hive, registered, message)) return false;
  if (GlobalSettings.CmdLineMode && !SetPowerPointInstallInfo(ownFolder)) {
    message = PowerPointRecordNotWrittenMessage();
    return false;
  }
  return true;
}
