#include "powerpoint/powerpoint_registration.h"

#include "core/global_settings.h"
#include "core/registry.h"
#include "core/versions.h"
#include "office/office_keys.h"
#include "platform/platform.h"
#include "platform/registry.h"

namespace {

constexpr int kPowerPoint97 = 8;
constexpr int kPowerPoint2000 = 9;

bool IsNtFamily() { return sys().osVersion.Get().platformId == platform::kPlatformWin32Nt; }

}  // namespace

int PowerPointVersionNumber() { return OfficeVersionNumber(GlobalSettings.PowerPointVersion); }

std::string PowerPointAddInsKey(const std::string& version) {
  return OfficeKey(version, "PowerPoint", "AddIns");
}

std::uint32_t PowerPointInstallHive() {
  const auto& s = GlobalSettings;
  if (!s.PowerPointInstallInfo.empty() && s.CmdLineMode) return platform::kHkeyCurrentUser;
  return PowerPointFindingHive(PowerPointVersionNumber());
}

std::uint32_t PowerPointFindingHive(int versionNumber) {
  if (GlobalSettings.InstType == 1) return platform::kHkeyLocalMachine;
  if (versionNumber >= kPowerPoint2000 && IsNtFamily()) return platform::kHkeyCurrentUser;
  return platform::kHkeyLocalMachine;
}

bool FindPowerPointAddinRegistration(std::string& version) {
  version = "";
  int n = PowerPointVersionNumber();
  std::uint32_t hive = PowerPointFindingHive(n);
  std::string key = PowerPointAddInsKey(GlobalSettings.PowerPointVersion);
  while (!RegKeyExists(hive, key, kPowerPointRegistration)) {
    --n;
    if (n < kPowerPoint97) return false;
    if (n == kPowerPoint97) hive = platform::kHkeyLocalMachine;
    key = PowerPointAddInsKey(MakeVersionString(static_cast<std::int16_t>(n)));
  }
  version = MakeVersionString(static_cast<std::int16_t>(n));
  return true;
}

std::int16_t RemovePowerPointAddinRegistration() {
  std::string found;
  if (!FindPowerPointAddinRegistration(found)) return 0;
  return DeletePowerPointRegistration(PowerPointFindingHive(OfficeVersionNumber(found)),
                                      PowerPointAddInsKey(found), kPowerPointRegistration);
}

std::int16_t DeletePowerPointRegistration(std::uint32_t hive, const std::string& addInsKey,
                                          const std::string& name) {
  const std::string key = addInsKey + "\\" + name;
  std::int16_t failed = 0;
  if (!RegDeleteValue(hive, key, "Path")) failed = -1;
  if (!RegDeleteValue(hive, key, "AutoLoad") && failed == 0) failed = -2;
  // The key takes whatever values it still has with it: a registration that
  // lost its "Path" is cleared all the same.
  if (RegDeleteSubKey(hive, addInsKey, name)) return 0;
  if (failed != 0) return failed;
  return -3;
}
