#include "excel/excel_remove_all.h"

#include "core/file_exists.h"
#include "core/global_settings.h"
#include "core/path_text.h"
#include "excel/excel_folders.h"
#include "excel/excel_install_info.h"
#include "excel/excel_profiles.h"
#include "excel/excel_setup.h"
#include "excel/excel_startup.h"
#include "office/remove_everywhere.h"

void RemoveExcelEverywhere(const FailureBox& failed) {
  if (PerUserLayout(GlobalSettings.ExcelVersion)) {
    RemoveExcelAddinFromAllProfiles();
  } else {
    // No XLStart folder known: nothing to look for, least of all at a drive's root.
    const std::string folder = GetExcelStartupPath();
    if (!folder.empty() && FileExists(WithSeparator(folder) + kExcelAddin)) {
      RemoveAndReport(ExcelSetup, failed);
    }
  }
  RemoveRecordedInstallation(GetExcelInstallInfo, GlobalSettings.ExcelInstallInfo, ExcelSetup,
                             failed);
}
