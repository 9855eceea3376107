/*
 * Derives Excel's XLStart folders and the shipped add-in's path from GlobalSettings, chooses
 * between the per-user and the machine-wide folder, and yields nullopt wherever a needed folder is
 * unknown.
 */
#include "excel/excel_folders.h"

#include "core/global_settings.h"
#include "core/shipped_files.h"
#include "core/user_folders.h"
#include "office/office_keys.h"

int ExcelVersionNumber() { return OfficeVersionNumber(GlobalSettings.ExcelVersion); }

// InstType 1 always means the machine-wide folder; so does an Excel version of 8 or lower.
bool IsExcelAddinPerUser() { return GlobalSettings.InstType != 1 && ExcelVersionNumber() > 8; }

std::optional<std::string> UserXlStartFolder() {
  const auto appData = ApplicationDataFolder();
  if (!appData) return std::nullopt;
  return *appData + "\\Microsoft\\Excel\\XLStart";
}

std::optional<std::string> ExcelInstallFolder() {
  return InstallRootFolder(GlobalSettings.ExcelVersion, "Excel");
}

std::optional<std::string> MachineXlStartFolder() {
  const auto folder = ExcelInstallFolder();
  if (!folder) return std::nullopt;
  // No separator is added here: the installation folder already ends in "\".
  return *folder + "XLStart";
}

std::string ShippedExcelAddin() { return ShippedFile(kExcelAddin); }

bool IsShippedExcelAddin(const std::string& path) { return IsShippedFile(path, kExcelAddin); }
