#include "excel/excel_profiles.h"

#include <string>

#include "core/user_folders.h"
#include "excel/excel_folders.h"
#include "excel/excel_startup.h"

std::optional<Shortfall> RemoveExcelAddinFromAllProfiles() {
  const auto profiles = UserProfilesFolder();
  if (!profiles) return UnnamedShortfall();
  // No XLStart folder known: neither a copy of this user's nor a place in the profiles.
  const std::string ownFolder = GetExcelStartupPath();
  if (ownFolder.empty()) return UnnamedShortfall();
  std::optional<Shortfall> shortfall;
  if (!DeleteAddinIfPresent(ownFolder + "\\" + kExcelAddin, kExcelAddin)) {
    shortfall = ShortfallIn(ownFolder);
  }
  const auto swept = SweepUserProfiles(*profiles, ownFolder, kExcelAddin);
  return shortfall ? shortfall : swept;
}
