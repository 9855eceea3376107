#include "excel/excel_remove_all.h"

#include "core/global_settings.h"
#include "excel/excel_folders.h"
#include "excel/excel_install_info.h"
#include "excel/excel_profiles.h"
#include "excel/excel_setup.h"
#include "excel/excel_startup.h"
#include "excel/excel_uninstall_messages.h"
#include "office/remove_everywhere.h"
#include "office/write_failure.h"

namespace {

// As the removal itself tells it: the last error's number and description,
// or, for a copy that stays for want of write permission, that folder.
std::string ShortfallMessage(const std::string& folder) {
  if (folder.empty()) return ExcelRemovalFailedMessage(folder);
  return WriteFailureMessage(folder, ExcelNoWritePermissionForRemovalMessage,
                             ExcelRemovalFailedMessage);
}

}  // namespace

void RemoveExcelEverywhere(const FailureBox& failed) {
  RemoveAddinFileEverywhere({GlobalSettings.ExcelVersion, RemoveExcelAddinFromAllProfiles,
                             ShortfallMessage, GetExcelStartupPath, kExcelAddin, ExcelSetup,
                             ExcelInstallInfoPresence, GlobalSettings.ExcelInstallInfo},
                            failed);
}
