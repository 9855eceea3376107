/*
 * Binds the shared install record to Excel's value name "MS-Excel", so each call here reads,
 * writes or deletes only that one value in the current user's INSTALLINFO key.
 */
#include "excel/excel_install_info.h"

#include "office/install_record.h"

namespace {
constexpr const char* kValueName = "MS-Excel";
}

bool SetExcelInstallInfo(const std::string& folder) { return SetInstallInfo(kValueName, folder); }

bool GetExcelInstallInfo(std::string& folder) { return GetInstallInfo(kValueName, folder); }

Presence ExcelInstallInfoPresence(std::string& folder) {
  return InstallInfoPresence(kValueName, folder);
}

bool DeleteExcelInstallInfo() { return DeleteInstallInfo(kValueName); }
