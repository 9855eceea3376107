#include "excel/excel_remove_all.h"

#include "core/global_settings.h"
#include "excel/excel_folders.h"
#include "excel/excel_install_info.h"
#include "excel/excel_profiles.h"
#include "excel/excel_setup.h"
#include "excel/excel_startup.h"
#include "office/remove_everywhere.h"

void RemoveExcelEverywhere(const FailureBox& failed) {
  RemoveAddinFileEverywhere(
      {GlobalSettings.ExcelVersion, RemoveExcelAddinFromAllProfiles, GetExcelStartupPath,
       kExcelAddin, ExcelSetup, GetExcelInstallInfo, GlobalSettings.ExcelInstallInfo},
      failed);
}
