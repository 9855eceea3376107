/*
 * Finds, reads and deletes the VELTA130 add-in registration below PowerPoint's AddIns key, and
 * decides which registry hives to search or write. Every answer depends on GlobalSettings
 * (PowerPointVersion, InstType, CmdLineMode, PowerPointInstallInfo) and on the OS family, so these
 * must be set before any call. FindRegistration walks the versions downward and, within each
 * version, the hives from PowerPointFindingHives, stopping at the first key present.
 * FindPowerPointAddinRegistration and RemovePowerPointAddinRegistration both use that walk, so
 * they agree on which registration is meant.
 */
#include "powerpoint/powerpoint_registration.h"

#include <optional>

#include "core/global_settings.h"
#include "core/os_family.h"
#include "core/registry.h"
#include "core/versions.h"
#include "office/office_keys.h"
#include "platform/registry.h"

namespace {

constexpr int kPowerPoint97 = 8;
constexpr int kPowerPoint2000 = 9;

struct Registration {
  std::string version;
  std::uint32_t hive;
};

// The first registration from PowerPointVersion down to PowerPoint 97.
std::optional<Registration> FindRegistration() {
  // With PowerPointVersion "11.0", n runs 11, 10, 9, 8. With no version, n is 0, the loop never
  // runs and nothing is found.
  for (int n = PowerPointVersionNumber(); n >= kPowerPoint97; --n) {
    const std::string version = MakeVersionString(static_cast<std::int16_t>(n));
    // Hives are tried in the order returned, so when both are listed the user's hive wins over the
    // machine's.
    for (const std::uint32_t hive : PowerPointFindingHives(n)) {
      if (RegKeyExists(hive, PowerPointAddInsKey(version), kPowerPointRegistration)) {
        return Registration{version, hive};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

int PowerPointVersionNumber() { return OfficeVersionNumber(GlobalSettings.PowerPointVersion); }

std::string PowerPointAddInsKey(const std::string& version) {
  return OfficeKey(version, "PowerPoint", "AddIns");
}

std::uint32_t PowerPointInstallHive() {
  const auto& s = GlobalSettings;
  // This test comes first, so an unattended run into a folder of its own writes the user's hive
  // even for a machine-wide InstType.
  if (!s.PowerPointInstallInfo.empty() && s.CmdLineMode) return platform::kHkeyCurrentUser;
  if (s.InstType == 1) return platform::kHkeyLocalMachine;
  if (PowerPointVersionNumber() >= kPowerPoint2000 && CurrentOsFamily() != OsFamily::Older) {
    return platform::kHkeyCurrentUser;
  }
  return platform::kHkeyLocalMachine;
}

std::vector<std::uint32_t> PowerPointFindingHives(int versionNumber) {
  if (GlobalSettings.InstType == 1 || versionNumber < kPowerPoint2000) {
    return {platform::kHkeyLocalMachine};
  }
  switch (CurrentOsFamily()) {
    case OsFamily::Nt:
      return {platform::kHkeyCurrentUser};
    case OsFamily::Older:
      return {platform::kHkeyLocalMachine};
    case OsFamily::Unknown:
      break;
  }
  // An unknown family gives both hives, the user's first.
  return {platform::kHkeyCurrentUser, platform::kHkeyLocalMachine};
}

std::vector<std::uint32_t> PowerPointRemovalHives(int versionNumber) {
  const auto& s = GlobalSettings;
  // This applies only to 2000 and later. For PowerPoint 97, an unattended removal still clears the
  // machine's hive.
  if (versionNumber >= kPowerPoint2000 && !s.PowerPointInstallInfo.empty() && s.CmdLineMode) {
    return {platform::kHkeyCurrentUser};
  }
  return PowerPointFindingHives(versionNumber);
}

bool FindPowerPointAddinRegistration(std::string& version) {
  const auto found = FindRegistration();
  // The output is overwritten even on a miss, so the caller never keeps a stale version.
  version = found ? found->version : "";
  return found.has_value();
}

std::int16_t RemovePowerPointAddinRegistration() {
  const auto found = FindRegistration();
  if (!found) return 0;
  return DeletePowerPointRegistration(found->hive, PowerPointAddInsKey(found->version),
                                      kPowerPointRegistration);
}

std::int16_t DeletePowerPointRegistration(std::uint32_t hive, const std::string& addInsKey,
                                          const std::string& name) {
  const std::string key = addInsKey + "\\" + name;
  std::int16_t failed = 0;
  if (!RegDeleteValue(hive, key, "Path")) failed = -1;
  // Only the first failure is kept: when both "Path" and "AutoLoad" fail, the result stays -1.
  if (!RegDeleteValue(hive, key, "AutoLoad") && failed == 0) failed = -2;
  // The key takes whatever values it still has with it: a registration that
  // lost its "Path" is cleared all the same.
  if (RegDeleteSubKey(hive, addInsKey, name)) return 0;
  // For example, if "Path" is deleted, "AutoLoad" fails and the key stays, the result is -2.
  if (failed != 0) return failed;
  return -3;
}
