#include "excel/excel_profiles.h"

#include <string>

#include "core/user_folders.h"
#include "excel/excel_folders.h"
#include "excel/excel_startup.h"
#include "office/profile_sweep.h"

void RemoveExcelAddinFromAllProfiles() {
  const auto profiles = UserProfilesFolder();
  if (!profiles) return;
  // No XLStart folder known: neither a copy of this user's nor a place in the profiles.
  const std::string ownFolder = GetExcelStartupPath();
  if (ownFolder.empty()) return;
  DeleteAddinIfPresent(ownFolder + "\\" + kExcelAddin, kExcelAddin);
  SweepUserProfiles(*profiles, ownFolder, kExcelAddin);
}
